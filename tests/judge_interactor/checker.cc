// ejudge's checker of the guessing game: the verdict the interactor left in
// its output file.

#include <intcheck/library/interaction.h>

int main(int argc, char** argv) {
  intcheck::CheckInteractionVerdict(argc, argv);
}
