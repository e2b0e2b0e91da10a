#include <intcheck/compare/compare.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/long_integer.h>

namespace intcheck {

int32_t contestantValue;
int32_t juryValue;

// Both read the contestant's value first: a malformed output is reported
// before anything is read from the answer.
void CompareIntegers() {
  contestantValue = outputStream.ReadNumber();
  juryValue = answerStream.ReadNumber();
  const int order =
      (contestantValue > juryValue) - (contestantValue < juryValue);
  FinishComparison(order, DecimalText(contestantValue), DecimalText(juryValue));
}

void CompareIntegersOfAnySize() {
  const LongInteger contestant = outputStream.ReadLongInteger();
  const LongInteger jury = answerStream.ReadLongInteger();
  FinishComparison(CompareLongIntegers(contestant, jury),
                   LongIntegerText(contestant), LongIntegerText(jury));
}

}  // namespace intcheck
