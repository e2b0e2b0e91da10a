// A checker of the test suite written once and built for every convention
// (INTCHECK_CONVENTION, from the build): it ends the check as its input file
// asks, so that each way of ending can be seen in each convention.
//   word                the check itself: accepted when the contestant's
//                       first word is the jury's
//   verdict CODE        Finish with that code
//   score N D           FinishWithScore(N/D), points N D FinishWithPoints
//   big                 FinishWithScore of a fraction beyond 32 bits
//   return, exit        main returns, or calls exit(0), without a verdict

#include <stdlib.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const ShortText mode = inputStream.ReadToken(BlankChars, BlankChars);
  if (mode == Text(u8"return")) {
    return 0;
  }
  if (mode == Text(u8"exit")) {
    exit(0);
  }
  if (mode == Text(u8"verdict")) {
    Finish(static_cast<VerdictCode>(inputStream.ReadNumber()), u8"as asked");
  }
  if constexpr (BuiltConvention != ConventionClassic) {
    const bool points = mode == Text(u8"points");
    if (points || mode == Text(u8"score")) {
      const int32_t numerator = inputStream.ReadNumber();
      const Score score = {numerator, inputStream.ReadNumber()};
      if (points) {
        FinishWithPoints(score, u8"as asked");
      }
      FinishWithScore(score, u8"as asked");
    }
    if (mode == Text(u8"big")) {
      FinishWithScore({999999999999, 1000000000000}, u8"as asked");
    }
  }
  const ShortText word = outputStream.ReadToken(BlankChars, BlankChars);
  const ShortText expected = answerStream.ReadToken(BlankChars, BlankChars);
  if (!(word == expected)) {
    Finish(VerdictWrongAnswer, Text(u8"not the word"));
  }
  Finish(VerdictOk, Text(u8""));
}
