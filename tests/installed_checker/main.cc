// A checker built on the installed checking library alone, the way another
// problem's checker would be: it accepts when the contestant's first word is
// the jury's first word.

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/comment.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);  // checks the call, opens input, output and answer
  const ShortText word = outputStream.ReadToken(BlankChars, BlankChars);
  const ShortText expected = answerStream.ReadToken(BlankChars, BlankChars);
  if (!(word == expected)) {
    Comment comment = u8"Не то слово: ";
    comment.Append(word);  // its bytes, in the convention's encoding
    Finish(VerdictWrongAnswer, comment);
  }
  Finish(VerdictOk, u8"");  // a format error if more than blanks follow
}
