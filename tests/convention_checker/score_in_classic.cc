// A checker built for a convention with scores but started in the classic
// one, which has none: its score is refused when the check ends.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv, ConventionClassic);
  FinishWithScore({1, 2}, u8"");
}
