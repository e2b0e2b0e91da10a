// A checker built on the installed checking library alone, the way another
// problem's checker would be: it accepts when the contestant's first word is
// the jury's first word.

#include "library/check_stream.h"
#include "library/command_line.h"
#include "library/verdict.h"
#include "platform/console.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  ProcessStart(argc, argv);
  ConsoleBind();
  BindCommandLine();
  const ShortText word = outputStream.ReadToken(BlankChars, BlankChars);
  const ShortText expected = answerStream.ReadToken(BlankChars, BlankChars);
  if (!(word == expected)) {
    Finish(VerdictWrongAnswer, Text(u8"Не то слово"));
  }
  Finish(VerdictOk, Text(u8""));
}
