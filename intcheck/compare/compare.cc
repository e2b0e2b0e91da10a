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

namespace {

// The verdicts with their messages, out of line: their comments take
// kilobytes, which the reading of the values need not carry on the stack.
// The two values' texts: static, as a comment takes 1 KB.
Comment contestantText;
Comment juryText;

[[noreturn, gnu::noinline]] void FinishNumbers(int order) {
  contestantText.Append(contestantValue);
  juryText.Append(juryValue);
  FinishComparison(order, contestantText, juryText);
}

[[noreturn, gnu::noinline]] void FinishLongIntegers(
    const LongInteger& contestant, const LongInteger& jury) {
  contestantText.Append(contestant);
  juryText.Append(jury);
  FinishComparison(CompareLongIntegers(contestant, jury), contestantText,
                   juryText);
}

[[noreturn, gnu::noinline]] void FinishTokens(
    int order, const IntegerTokenComparison& compared) {
  FinishEncoded(VerdictWrongAnswer, Say(order < 0 ? PhraseLess : PhraseGreater,
                                        compared.Shown(0), compared.Shown(1)));
}

}  // namespace

// Both read the contestant's value first: a malformed output is reported
// before anything is read from the answer.
void CompareIntegers() {
  contestantValue = outputStream.ReadNumber();
  juryValue = answerStream.ReadNumber();
  const int order =
      (contestantValue > juryValue) - (contestantValue < juryValue);
  FinishNumbers(order);
}

namespace {

// A comparison of tokens of any length, whose comment shows both values as
// IntegerTokenComparison::Shown does.
IntegerTokenComparison comparison;

}  // namespace

void CompareIntegersOfAnySize(bool spaceChangeSensitive) {
  if (!ActiveRules().packageTokens) {
    static LongInteger contestant;
    static LongInteger jury;
    contestant = outputStream.ReadLongInteger();
    jury = answerStream.ReadLongInteger();
    FinishLongIntegers(contestant, jury);
  }
  // Leading whitespace that differs rejects the output only once both
  // values are known to be integers: a fault of either token comes first.
  const bool sameBefore =
      !spaceChangeSensitive || SameWhitespace(outputStream, answerStream);
  comparison = {};
  const int order =
      CompareIntegerTokens(outputStream, answerStream, &comparison);
  if (order != 0) {
    FinishTokens(order, comparison);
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
