// A checker of the test suite written once and built for every convention
// (INTCHECK_CONVENTION, from the build): it ends the check as its input file
// asks, so that each way of ending can be seen in each convention.
//   word                the check itself: accepted when the contestant's
//                       first word is the jury's
//   number, int64       the same with ReadNumber, or the reader ReadInt64
//   verdict CODE        Finish with that code
//   score N D           FinishWithScore(N/D), points N D FinishWithPoints
//   big                 FinishWithScore of a fraction beyond 32 bits
//   half, whole         after the output's first word, half the points
//                       (partial credit 50 in the classic convention) or
//                       all of them (a score of 1 outside it)
//   return, exit        main returns, or calls exit(0), without a verdict
//   message HOW         reads an integer of any size and a word from the
//                       output and ends with one composed message, the
//                       jury's Russian around them, through HOW: finish,
//                       problem, token, value (FinishWrongValue of a
//                       composed name), comparison (the two as the values),
//                       text (a Text(u8"...") and the word) or name
//                       (ReadInt64 of a composed name at the end)
// and the setter's slips:
//   twice               StartCheck a second time
//   problem CODE        ReportProblem on the output with that code
//   token-problem CODE  ReportTokenProblem the same
//   throw, throw-int    an exception nothing catches: a std::runtime_error,
//                       or an int
//   abort               abort()
//   stderr              a line of its own on standard error, then word
//   team MODE           a team message (SetTeamMessage), then MODE

#include <stdio.h>
#include <stdlib.h>

#include <stdexcept>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

// Gives half the points, or all of them, the way the convention has.
[[noreturn]] void FinishWithShare(bool whole) {
  if constexpr (BuiltConvention == ConventionClassic) {
    Finish(whole ? VerdictOk : PartialVerdict(50), u8"as asked");
  } else {
    FinishWithScore({whole ? 2 : 1, 2}, u8"as asked");
  }
}

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  ShortText mode = inputStream.ReadToken(BlankChars, BlankChars);
  if (mode == Text(u8"team")) {
    SetTeamMessage(u8"Ответ команды №1 проверен");
    mode = inputStream.ReadToken(BlankChars, BlankChars);
  }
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
    if (how == Text(u8"text")) {  // CP866 beside a token of the output
      Finish(VerdictWrongAnswer, Message(Text(u8"Текст жюри, "), word));
    }
    if (how == Text(u8"comparison")) {
      FinishComparison(-1, Message("№", number), Message(word));
    }
    ReadInt64(outputStream, Message("точка ", int64_t{-3}, ", y"));
    Finish(VerdictOk, "read past the end");
  }
  if (mode == Text(u8"twice")) {
    StartCheck(argc, argv);
  }
  const bool tokenProblem = mode == Text(u8"token-problem");
  if (tokenProblem || mode == Text(u8"problem")) {
    const auto code = static_cast<VerdictCode>(inputStream.ReadNumber());
    if (tokenProblem) {
      outputStream.ReportTokenProblem(code, "as asked");
    }
    outputStream.ReportProblem(code, "as asked");
  }
  if (mode == Text(u8"throw")) {
    throw std::runtime_error("no such vertex 7");
  }
  if (mode == Text(u8"throw-int")) {
    throw 7;
  }
  if (mode == Text(u8"abort")) {
    abort();
  }
  if (mode == Text(u8"stderr")) {
    fprintf(stderr, "debug: reading\n");
  }
  if (mode == Text(u8"half") || mode == Text(u8"whole")) {
    outputStream.ReadToken(BlankChars, BlankChars);
    FinishWithShare(mode == Text(u8"whole"));
  }
  if (mode == Text(u8"number")) {
    const int32_t output = outputStream.ReadNumber();
    const int32_t answer = answerStream.ReadNumber();
    FinishComparison((output > answer) - (output < answer), Message(output),
                     Message(answer));
  }
  if (mode == Text(u8"int64")) {
    const int64_t output = ReadInt64(outputStream, "the value");
    const int64_t answer = ReadInt64(answerStream, "the value");
    FinishComparison((output > answer) - (output < answer), Message(output),
                     Message(answer));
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
