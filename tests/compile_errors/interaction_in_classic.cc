// Must not compile: an interactor built for the classic convention, whose
// call has no interactor.
#include <intcheck/library/interaction.h>

int main(int argc, char** argv) { intcheck::StartInteraction(argc, argv); }
