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
// error when the contestant's output holds more than blanks after what was
// read; partial credit does not, nor a score below full (FinishScored), in
// every convention alike. Codes 3 and 4, and partial credit in a convention
// without it, are checker errors. A result file that cannot be written, or that
// is one of the three files of the check, is a checker error. A check started
// by StartCheck that ends any other way (a return from main, a call of exit)
// ends here as a checker error that says the checker gave no verdict.
//
// The message is a Comment, in the active convention's encoding when it is
// written (CommentText): Finish(VerdictWrongAnswer, "Не то слово"), or
// composed, Finish(VerdictWrongAnswer, Message("line ", n, ": ", token)).
[[noreturn]] void Finish(VerdictCode code, const Comment& comment);
// A code computed as an int would be narrowed without notice: build it with
// PartialVerdict.
void Finish(int code, const Comment& comment) = delete;
// A ShortText's bytes are one convention's encoding (Text(u8"...") is CP866
// in every one), so it is no message: give a literal or Message(...).
void Finish(VerdictCode code, const ShortText& comment) = delete;
void Finish(int code, const ShortText& comment) = delete;

// Finish with a message whose bytes are already in the active convention's
// encoding, as is written out: the library's own phrases and the classic
// program's texts (historically the classic call's Finish).
[[noreturn]] void FinishEncoded(VerdictCode code, const ShortText& comment);
void FinishEncoded(int code, const ShortText& comment) = delete;

// A message for the team, shown with the verdict where the judge shows the
// team one: the problem package format's teammessage.txt (written as
// judgemessage.txt is, its line added after an earlier pass's), and CMS's
// message for the contestant in place of its stock text. ejudge and the
// classic convention show the team nothing: there it is left out, as it is
// from every judging error. Called before Finish; a later call replaces it.
void SetTeamMessage(const Comment& message);

// Ends the check with a score, as Finish ends it with a verdict: the
// fraction score of the test's points (FinishWithScore), or points of no set
// maximum (FinishWithPoints, the problem package format's score.txt). A
// positive score is accepted, a score of 0 a wrong answer. More than blanks
// after what was read of the contestant's output make a whole score (1) and
// any positive points a format error, as they make an acceptance: points
// have no maximum, so none are known to fall short. A fraction below 1
// stands, as partial credit does. A score below 0, above 1 (for a fraction)
// or with a denominator below 1 is a checker error.
// What FinishWithScore and FinishWithPoints call; in the classic convention,
// which has partial-credit codes in place of scores, a checker error.
//
// The score file each judge of the problem package format reads: the
// 2025-09 format reads score_multiplier.txt (FinishWithScore) for a test
// case of a bounded maximum score and score.txt (FinishWithPoints) for one
// without, a judge error the other way round; the legacy format, which
// problemtools judges, reads score.txt alone, so there only
// FinishWithPoints gives a score (a score_multiplier.txt is ignored and the
// test gets its accept_score). BAPCtools reads the 2025-09 files; DOMjudge
// takes its verdict from the exit code alone.
[[noreturn]] void FinishScored(Score score, bool points,
                               const Comment& comment);

// The classic convention has no scores: called in a checker built for it
// (BuiltConvention), these stop the build; started in it otherwise, they end
// the check with a checker error.
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithScore(Score score, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(score, false, comment);
}
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithPoints(Score points, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(points, true, comment);
}

// Ends a comparison by its order, below, at or above zero as the
// contestant's value is less than, equal to or greater than the jury's:
// accepted when equal, else a wrong answer that says which. The English
// comment also shows both values (given as text, such as Message(value)),
// each cut to a readable length; the Russian one shows neither.
[[noreturn]] void FinishComparison(int order, const Comment& contestant,
                                   const Comment& jury);
// Texts of the library's ShortText (see Finish): give Message(value).
void FinishComparison(int order, const ShortText& contestant,
                      const ShortText& jury) = delete;

}  // namespace intcheck
