#pragma once

// Verdicts and the one way a check ends.

#include <cstdint>

#include <intcheck/library/comment.h>
#include <intcheck/library/convention.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

// The outcome of a check. 3 and 4 are not valid; 6 to 127 and every
// negative code are partial credit, numbered from VerdictPartialBase.
using VerdictCode = int8_t;

inline constexpr VerdictCode VerdictOk = 0;
inline constexpr VerdictCode VerdictWrongAnswer = 1;
inline constexpr VerdictCode VerdictFormatError = 2;
inline constexpr VerdictCode VerdictCheckerError = 5;
inline constexpr VerdictCode VerdictPartialBase = 6;

// The verdict code of partial credit number n: VerdictPartialBase + n where
// that is a partial-credit code (n from -134 to -7 or from 0 to 121);
// otherwise 3, which Finish refuses as an invalid code.
constexpr VerdictCode PartialVerdict(int n) {
  const int code = VerdictPartialBase + n;
  const bool partial =
      (code >= VerdictPartialBase && code <= 127) || (code >= -128 && code < 0);
  return static_cast<VerdictCode>(partial ? code : 3);
}

// A fraction of the test's score, numerator / denominator, from 0 to 1; as
// points of no set maximum (FinishWithPoints), any number from 0 up.
struct Score {
  int64_t numerator;
  int64_t denominator;
};

// The whole path of the result file to write; empty when none was asked for.
// Emptied when the verdict becomes a checker error, which is never written
// to a file.
extern const char* resultPath;

// Ends the check with a verdict: lets it out the way the convention chosen at
// start-up does (the console or the result file, and the exit code, in the
// classic one) and ends the process. An accepted verdict becomes a format
// error when the contestant's output holds more than blanks; codes 3 and 4,
// and partial credit in a convention without it, are checker errors. A
// result file that cannot be written, or that is one of the three files of
// the check, is a checker error. A check started by StartCheck that ends any
// other way (a return from main, a call of exit) ends here as a checker
// error that says the checker gave no verdict.
[[noreturn]] void Finish(VerdictCode code, const ShortText& comment);
// A code computed as an int would be narrowed without notice: build it with
// PartialVerdict.
void Finish(int code, const ShortText& comment) = delete;
// The same with a comment written for every convention, in the active one's
// encoding (CommentText): Finish(VerdictWrongAnswer, u8"Не то слово").
[[noreturn]] void Finish(VerdictCode code, const Comment& comment);
void Finish(int code, const Comment& comment) = delete;

// Ends the check with a score, as Finish ends it with a verdict: the
// fraction score of the test's points (FinishWithScore), or points of no set
// maximum (FinishWithPoints, the problem package format's score.txt). A
// positive score is accepted, a score of 0 a wrong answer; more than blanks
// after the contestant's answer make either a format error. A score below 0,
// above 1 (for a fraction) or with a denominator below 1 is a checker error.
// What FinishWithScore and FinishWithPoints call; in the classic convention,
// which has partial-credit codes in place of scores, a checker error.
[[noreturn]] void FinishScored(Score score, bool points,
                               const ShortText& comment);

// The classic convention has no scores: called in a checker built for it
// (BuiltConvention), these stop the build; started in it otherwise, they end
// the check with a checker error.
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithScore(Score score, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(score, false, CommentText(comment));
}
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithPoints(Score points, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(points, true, CommentText(comment));
}

// Ends a comparison by its order, below, at or above zero as the
// contestant's value is less than, equal to or greater than the jury's:
// accepted when equal, else a wrong answer that says which. The English
// comment also shows both values (given in their decimal form), each cut to
// a readable length; the Russian one shows neither.
[[noreturn]] void FinishComparison(int order, const ShortText& contestant,
                                   const ShortText& jury);

}  // namespace intcheck
