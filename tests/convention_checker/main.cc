// A checker of the test suite written once and built for every convention
// (INTCHECK_CONVENTION, from the build): it ends the check as its input file
// asks, so that each way of ending can be seen in each convention.
//   word                the check itself: accepted when the contestant's
//                       first word is the jury's
//   verdict CODE        Finish with that code
//   score N D           FinishWithScore(N/D), points N D FinishWithPoints
//   big                 FinishWithScore of a fraction beyond 32 bits
//   return, exit        main returns, or calls exit(0), without a verdict
//   message HOW         reads an integer of any size and a word from the
//                       output and ends with one composed message, the
//                       jury's Russian around them, through HOW: finish,
//                       problem, token, value (FinishWrongValue of a
//                       composed name), comparison (the two as the values)
//                       or name (ReadInt64 of a composed name at the end)

#include <stdlib.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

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
  if (mode == Text(u8"message")) {
    const ShortText how = inputStream.ReadToken(BlankChars, BlankChars);
    const LongInteger number = outputStream.ReadLongInteger();
    const ShortText word = ReadWord(outputStream, "слово");
    const int8_t seven = 7;
    const Comment message =
        Message("Ответ ", seven, ": ", number, ", слово \"", word, '"');
    if (how == Text(u8"finish")) {
      Finish(VerdictWrongAnswer, message);
    }
    if (how == Text(u8"problem")) {
      outputStream.ReportProblem(VerdictFormatError, message);
    }
    if (how == Text(u8"token")) {
      outputStream.ReportTokenProblem(VerdictFormatError, message);
    }
    if (how == Text(u8"value")) {
      FinishWrongValue(Message("точка ", 3u, ", y"), message);
    }
    if (how == Text(u8"comparison")) {
      FinishComparison(-1, Message("№", number), Message(word));
    }
    ReadInt64(outputStream, Message("точка ", int64_t{-3}, ", y"));
    Finish(VerdictOk, "read past the end");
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
    Finish(VerdictWrongAnswer, "not the word");
  }
  Finish(VerdictOk, "");
}
