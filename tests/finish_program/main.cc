// A checker of the test suite that ends every check with the verdict its
// input file asks for: the first integer is the verdict code, and after one
// separating byte the rest of that line is the comment. It reaches the
// verdicts that the integer comparison never gives (3, 4, partial credit)
// and comments of any length, through the real start-up and Finish.

#include "library/check_stream.h"
#include "library/command_line.h"
#include "library/verdict.h"
#include "platform/console.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  ProcessStart(argc, argv);
  ConsoleBind();
  BindCommandLine();
  const int32_t code = inputStream.ReadNumber();
  if (!inputStream.AtEnd()) {
    inputStream.TakeChar();
  }
  const ShortText comment = inputStream.ReadToken(NoChars, CharSet::Of("\n"));
  Finish(static_cast<VerdictCode>(code), comment);
}
