#include <intcheck/compare/compare.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

int32_t contestantValue;
int32_t juryValue;

void CompareIntegers() {
  // The contestant's value first: a malformed output is reported before
  // anything is read from the answer.
  contestantValue = outputStream.ReadNumber();
  juryValue = answerStream.ReadNumber();
  if (contestantValue < juryValue) {
    Finish(VerdictWrongAnswer, Text(u8"Меньше, чем у жюри"));
  }
  if (contestantValue > juryValue) {
    Finish(VerdictWrongAnswer, Text(u8"Больше, чем у жюри"));
  }
  Finish(VerdictOk, Text(u8""));
}

}  // namespace intcheck
