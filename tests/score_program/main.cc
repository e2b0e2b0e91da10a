// A checker of the test suite that ends every check with the score its
// command line gives, through a judge's outlet: "score_program validator
// NUMERATOR DENOMINATOR KIND input answer feedback_dir < output" or
// "score_program cms NUMERATOR DENOMINATOR KIND input answer output", KIND
// being "fraction" or "points". The files are started as the convention
// does, then the outlet gets the score with the comment "scored".

#include <cstdlib>
#include <cstring>

#include <intcheck/library/command_line.h>
#include <intcheck/library/outlet.h>

using namespace intcheck;

int main(int argc, char** argv) {
  if (argc < 5) {
    return 2;
  }
  const bool cms = strcmp(argv[1], "cms") == 0;
  FinalVerdict verdict = {};
  verdict.scored = true;
  verdict.scorePoints = strcmp(argv[4], "points") == 0;
  verdict.score = {strtoll(argv[2], nullptr, 10),
                   strtoll(argv[3], nullptr, 10)};
  verdict.code = verdict.score.numerator == 0 && !verdict.scorePoints
                     ? VerdictWrongAnswer
                     : VerdictOk;
  verdict.comment = Text(u8"scored");
  argv[4] = argv[0];
  StartCheck(argc - 4, argv + 4, cms ? ConventionCms : ConventionValidator);
  if (cms) {
    FinishCms(verdict);
  }
  FinishValidator(verdict);
}
