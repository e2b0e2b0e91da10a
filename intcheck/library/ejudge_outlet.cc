// The way out of the ejudge convention: the exit code ejudge reads, one line
// of safe UTF-8 on standard error for the check log that judges read, and
// for a problem with scoring_checker the points on standard output.

#include <intcheck/library/outlet.h>

#include <intcheck/library/phrases.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>
#include <intcheck/text/utf8.h>

namespace intcheck {

FileHandle ejudgeOutputFile = NoFile;

namespace {

// The exit code of each verdict code, 0 to 5: ejudge reads 0 as OK, 4 as a
// presentation error, 5 as a wrong answer and 6 as a check failure.
constexpr uint8_t EjudgeExit[] = {0, 5, 4, 6, 6, 6};
constexpr uint8_t EjudgeCheckerError = 6;

// The largest EJUDGE_MAX_SCORE taken: 18 digits, so points always fit.
constexpr int MaxScoreDigits = 18;

// The name of a verdict that is not a checker error.
Phrase NameOf(VerdictCode code) {
  return code == VerdictOk            ? PhraseAccepted
         : code == VerdictWrongAnswer ? PhraseWrongAnswer
                                      : PhraseFormatError;
}

[[noreturn]] void Fail(const ShortText& reason);

// A plain acceptance, without a comment or a score, writes no line to the
// log: exit 0 says it whole. An interactor's output file gets the line
// whatever it is, for the checker that reads it.
[[noreturn]] void End(uint8_t exitCode, const ShortText& name,
                      const ShortText& comment, bool plain = false) {
  messageLine.Compose({}, name, comment);
  if (ejudgeOutputFile != NoFile) {
    const FileHandle file = ejudgeOutputFile;
    ejudgeOutputFile = NoFile;
    FileStatusOk();
    FileWrite(file, messageLine.bytes, messageLine.count);
    FileClose(file);
    if (!FileStatusOk() && exitCode != EjudgeCheckerError) {
      Fail(Text(u8"cannot write the output file for ejudge's checker"));
    }
  }
  if (!plain || comment.length > 0) {
    FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
    // Nobody may be reading the log; the verdict stands.
    FileStatusOk();
  }
  ProcessExit(exitCode);
}

[[noreturn]] void Fail(const ShortText& reason) {
  End(EjudgeCheckerError, Say(PhraseCheckerError), reason);
}

// floor(a * b / c) exactly, for a at most c and c above 0: the 128-bit
// product divided bit by bit, so no point is lost to rounding.
uint64_t MultiplyDivide(uint64_t a, uint64_t b, uint64_t c) {
  const uint64_t half = 0xffffffffu;
  const uint64_t lowLow = (a & half) * (b & half);
  const uint64_t lowHigh = (a & half) * (b >> 32);
  const uint64_t highLow = (a >> 32) * (b & half);
  const uint64_t highHigh = (a >> 32) * (b >> 32);
  const uint64_t middle = (lowLow >> 32) + (lowHigh & half) + (highLow & half);
  const uint64_t low = (middle << 32) | (lowLow & half);
  const uint64_t high =
      highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  uint64_t quotient = 0;
  uint64_t remainder = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    const uint64_t next = bit >= 64 ? high >> (bit - 64) : low >> bit;
    remainder = (remainder << 1) | (next & 1);
    quotient <<= 1;
    if (carry || remainder >= c) {
      remainder -= c;
      quotient |= 1;
    }
  }
  return quotient;
}

// EJUDGE_MAX_SCORE: decimal digits alone; false when missing or otherwise.
bool ReadMaxScore(uint64_t* max) {
  const char* text = ProcessEnvironmentVariable("EJUDGE_MAX_SCORE");
  if (text == nullptr || text[0] == '\0') {
    return false;
  }
  *max = 0;
  for (int i = 0; text[i] != '\0'; ++i) {
    if (i == MaxScoreDigits || text[i] < '0' || text[i] > '9') {
      return false;
    }
    *max = *max * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  return true;
}

// The points a scoring checker prints: the whole maximum for an accepted
// verdict, none for a rejected one, and of a score its fraction of the
// maximum or its points, rounded down.
[[noreturn, gnu::noinline]] void FinishScoring(const FinalVerdict& verdict) {
  uint64_t max = 0;
  if (!ReadMaxScore(&max)) {
    Fail(
        Text(u8"EJUDGE_MAX_SCORE is missing or not a whole number of "
             u8"points from 0 up"));
  }
  uint64_t points = verdict.code == VerdictOk ? max : 0;
  if (verdict.scored) {
    const auto numerator = static_cast<uint64_t>(verdict.score.numerator);
    const auto denominator = static_cast<uint64_t>(verdict.score.denominator);
    points = verdict.scorePoints ? numerator / denominator
                                 : MultiplyDivide(numerator, max, denominator);
    if (points > max) {
      Fail(DecimalText(static_cast<int64_t>(points)) +
           Text(u8" points are more than EJUDGE_MAX_SCORE, ") +
           DecimalText(static_cast<int64_t>(max)));
    }
  }
  const ShortText printed =
      DecimalText(static_cast<int64_t>(points)) + Text(u8"\n");
  FileWrite(FileStandardOutput(), printed.bytes, printed.length);
  if (!FileStatusOk()) {
    Fail(Text(u8"cannot write the points to standard output"));
  }
  const ShortText name =
      verdict.scored
          ? Text(u8"score ") + DecimalText(static_cast<int64_t>(points)) +
                Text(u8" of ") + DecimalText(static_cast<int64_t>(max))
          : Say(NameOf(verdict.code));
  End(EjudgeExit[verdict.code], name, verdict.comment,
      !verdict.scored && verdict.code == VerdictOk);
}

}  // namespace

void FinishEjudge(const FinalVerdict& verdict) {
  const VerdictCode code =
      verdict.code >= 0 && verdict.code <= VerdictCheckerError
          ? verdict.code
          : VerdictCheckerError;
  if (code == VerdictCheckerError) {
    Fail(verdict.comment);
  }
  if (ejudgeOutputFile != NoFile && verdict.scored) {
    Fail(
        Text(u8"an ejudge interactor gives no score: ejudge takes a test's "
             u8"points from its checker"));
  }
  const char* scoring = ProcessEnvironmentVariable("EJUDGE_SCORING_CHECKER");
  if (ejudgeOutputFile == NoFile && scoring != nullptr && scoring[0] != '\0') {
    FinishScoring(verdict);
  }
  if (verdict.scored) {
    Fail(
        Text(u8"the checker gives a score, and the problem is not scored "
             u8"by its checker: EJUDGE_SCORING_CHECKER is not set"));
  }
  End(EjudgeExit[code], Say(NameOf(code)), verdict.comment, code == VerdictOk);
}

}  // namespace intcheck
