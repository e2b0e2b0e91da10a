// A checker built on the installed checking library alone, the way another
// problem's checker would be: it accepts when the contestant's first word is
// the jury's first word.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);  // checks the call, opens input, output and answer
  const ShortText word = ReadWord(outputStream, "the word");
  const ShortText expected = ReadWord(answerStream, "the word");
  if (!(word == expected)) {
    Finish(VerdictWrongAnswer, Message("Не то слово: ", word));
  }
  Finish(VerdictOk, "");  // a format error if more than blanks follow
}
