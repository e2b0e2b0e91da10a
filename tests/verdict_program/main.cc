// A checker of the test suite that ends every check with the verdict its
// input file asks for: the first integer is the verdict code, and after one
// separating byte the rest of that line is the comment. It reaches the
// verdicts that the integer comparison never gives (3, 4, partial credit)
// and comments of any length, through the real start-up and Finish.

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int32_t code = inputStream.ReadNumber();
  if (!inputStream.AtEnd()) {
    inputStream.TakeChar();
  }
  const ShortText comment =
      inputStream.AtEnd() ? ShortText{}
                          : inputStream.ReadToken(NoChars, CharSet::Of("\n"));
  FinishEncoded(static_cast<VerdictCode>(code), comment);
}
