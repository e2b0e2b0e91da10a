// The interactor of Guess the number, on the checking library. The judge
// speaks first: it sends the bound n; the contestant then asks "? x" and is
// told "<" (the secret number is less than x), ">" (greater) or "=", at most
// MostQueries times, and ends with "! x". Anything else is the contestant's
// fault, each a verdict that says which: a word other than "?" and "!"
// (garbage), a number that is no integer, a query out of 1 to n, a query
// too many, a wrong answer, an early end, and output after the answer (the
// library's accepting Finish reads the rest and refuses more than
// whitespace). It reads only the input, "n secret", never the answer file,
// so that it runs unchanged where the judge gives none (CMS). The build
// joins it with the library into one source, the package's interactor.
#include <cstdint>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/comment.h>
#include <intcheck/library/interaction.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>
#include <intcheck/text/short_text.h>

using namespace intcheck;

namespace {

// ceil(log2 10^9) + 1: a binary search of the largest n, and one to spare.
constexpr int64_t MostQueries = 31;
constexpr int64_t MostN = 1000000000;

// A number the contestant gives, 1 to n.
int64_t ReadNumber(const ValueName& name, int64_t n) {
  const int64_t x = ReadInt64(outputStream, name);
  if (x < 1 || x > n) {
    FinishWrongValue(name, Message(x, " is not from 1 to n, ", n));
  }
  return x;
}

}  // namespace

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  const int64_t n = ReadInt64(inputStream, "n");
  const int64_t secret = ReadInt64(inputStream, "the secret number");
  if (n < 1 || n > MostN || secret < 1 || secret > n) {
    // A fault of the jury's input: a judging error that names the file.
    inputStream.ReportProblem(
        VerdictWrongAnswer, Message("n ", n, " and the secret number ", secret,
                                    " are not 1 <= secret <= n <= 10^9"));
  }
  SendLine(n);
  for (int64_t asked = 0;;) {
    const ShortText kind =
        ReadWord(outputStream, "the next query or the answer");
    if (kind == RawText("!")) {
      const int64_t answer = ReadNumber("the answer", n);
      if (answer != secret) {
        FinishWrongValue("the answer",
                         Message(answer, " is not the secret number ", secret,
                                 ", after ", asked, " queries"));
      }
      Finish(VerdictOk, Message("found ", secret, " in ", asked, " queries"));
    }
    if (kind != RawText("?")) {
      outputStream.ReportProblem(
          VerdictFormatError, Message("expected \"?\" or \"!\" after ", asked,
                                      " queries, found \"", kind, "\""));
    }
    if (++asked > MostQueries) {
      Finish(VerdictWrongAnswer,
             Message("query ", asked, ": more than ", MostQueries, " queries"));
    }
    const Comment name = Message("query ", asked);
    const int64_t x = ReadNumber(name, n);
    SendLine(secret < x ? "<" : secret > x ? ">" : "=");
  }
}
