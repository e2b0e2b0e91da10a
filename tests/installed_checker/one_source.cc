// One checker source for every judge: the build chooses the calling
// convention (intcheck::classic, intcheck::validator, intcheck::cms,
// intcheck::ejudge, or the pkg-config modules of the same names), and the
// same code runs under each. It accepts when the contestant's first word is
// the jury's.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);  // in the convention the build chose
  const ShortText word = ReadWord(outputStream, "the word");
  const ShortText expected = ReadWord(answerStream, "the word");
  if (!(word == expected)) {
    Finish(VerdictWrongAnswer, "not the jury's word");
  }
  Finish(VerdictOk, "");
}
