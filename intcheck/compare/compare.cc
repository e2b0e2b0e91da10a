#include <intcheck/compare/compare.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/token_comparison.h>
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
  FinishComparison(order, Message(contestantValue), Message(juryValue));
}

namespace {

// A comparison of tokens of any length, whose comment shows both values as
// IntegerTokenComparison::Shown does.
IntegerTokenComparison comparison;

}  // namespace

void CompareIntegersOfAnySize(bool spaceChangeSensitive) {
  if (!ActiveRules().packageTokens) {
    const LongInteger contestant = outputStream.ReadLongInteger();
    const LongInteger jury = answerStream.ReadLongInteger();
    FinishComparison(CompareLongIntegers(contestant, jury), Message(contestant),
                     Message(jury));
  }
  // Leading whitespace that differs rejects the output only once both
  // values are known to be integers: a fault of either token comes first.
  const bool sameBefore =
      !spaceChangeSensitive || SameWhitespace(outputStream, answerStream);
  comparison = {};
  const int order =
      CompareIntegerTokens(outputStream, answerStream, &comparison);
  if (order != 0) {
    FinishEncoded(VerdictWrongAnswer,
                  Say(order < 0 ? PhraseLess : PhraseGreater,
                      comparison.Shown(0), comparison.Shown(1)));
  }
  if (!sameBefore) {
    FinishEncoded(VerdictFormatError, Say(PhraseWhitespaceBefore));
  }
  if (spaceChangeSensitive && !SameWhitespace(outputStream, answerStream)) {
    FinishEncoded(VerdictFormatError, Say(PhraseWhitespaceAfter));
  }
  FinishEncoded(VerdictOk, ShortText{});
}

}  // namespace intcheck
