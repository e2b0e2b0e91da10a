#include <intcheck/library/verdict.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/phrases.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>
#include <intcheck/platform/speaker.h>

namespace intcheck {

const char* resultPath = "";

const InteractionEnd* interactionEnd = nullptr;

namespace {

bool ResultRequested() { return resultPath[0] != '\0'; }

bool StartsWith(const ShortText& text, const ShortText& head) {
  if (text.length < head.length) {
    return false;
  }
  for (int i = 0; i < head.length; ++i) {
    if (text.bytes[i] != head.bytes[i]) {
      return false;
    }
  }
  return true;
}

bool IsPartialCredit(VerdictCode code) {
  return code < 0 || code >= VerdictPartialBase;
}

// Whether surplus output turns the verdict into a format error: an
// acceptance, a whole score or points, which have no maximum to fall short
// of. Partial credit and a fraction below 1 stand, as in the classic rule.
bool ChecksSurplus(const FinalVerdict& verdict) {
  return verdict.code == VerdictOk &&
         (!verdict.scored || verdict.scorePoints ||
          verdict.score.numerator == verdict.score.denominator);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.volume == b.volume && a.index == b.index;
}

// Whether the result file is one of the check's files by any of its names,
// which creating the result file would destroy: each stream by the file it
// has open, or else by its path.
bool ResultIsACheckFile() {
  const FileIdentity result = FileIdentityAt(resultPath);
  const CheckStream* const streams[] = {&inputStream, &outputStream,
                                        &answerStream};
  for (const CheckStream* stream : streams) {
    FileIdentity identity;
    if (stream->isOpen) {
      identity = FileIdentityOf(stream->file);
    } else if (stream->path != nullptr) {
      identity = FileIdentityAt(stream->path);
    }
    if (SameFile(result, identity)) {
      return true;
    }
  }
  return false;
}

constexpr ShortText ResultNumberKey = Text(u8".Result Number = ");
constexpr ShortText ResultDescriptionKey = Text(u8".Result Description = ");
constexpr ShortText ResultCommentKey = Text(u8".Check Comments = ");

ShortText CannotCreateResult() {
  return Text(u8"Невозможно создать файл с результатом проверки ") +
         TextFromUtf8(resultPath);
}

// The working state of the classic way out.
struct Ending {
  FinalVerdict verdict;
  ShortText description;
  ConsoleColor color;

  // The verdict's text and colour on the console and in the result file.
  void Describe() {
    switch (verdict.code) {
      case VerdictOk:
        Set(ColorLightGreen, Say(PhraseAccepted));
        break;
      case VerdictWrongAnswer:
        Set(ColorLightRed, Say(PhraseWrongAnswer));
        break;
      case VerdictFormatError:
        Set(verdict.surplus ? ColorLightCyan : ColorLightRed,
            Say(PhraseFormatError));
        break;
      case VerdictCheckerError:
        Set(ColorLightRed, Say(PhraseCheckerError));
        break;
      default: {
        ShortText text = Text(u8"PC");
        if (verdict.code != VerdictPartialBase) {
          text.Append(DecimalText(verdict.code - VerdictPartialBase));
        }
        Set(ColorYellow, text + Text(u8" Частично верный ответ"));
        break;
      }
    }
  }

  void Set(ConsoleColor textColor, const ShortText& text) {
    color = textColor;
    description = text;
  }

  // Turns the verdict into a checker error, which is never written to a
  // result file.
  void FailCheck(const ShortText& reason) {
    resultPath = "";
    verdict.code = VerdictCheckerError;
    verdict.comment = reason;
    Describe();
  }

  // The verdict, the beep of a checker error, then the comment.
  void Show() {
    ConsoleSetColor(color);
    ConsoleWrite(description.bytes, description.length);
    if (verdict.code == VerdictCheckerError) {
      SpeakerSound(100);
      Delay(30);
      SpeakerSilence();
    }
    // Static, and made a byte at a time: the way out takes little stack.
    static ShortText line;
    line.length = 0;
    line.Append(' ');
    line.Append(verdict.comment);
    line.Append(' ');
    line.Append('\r');
    line.Append('\n');
    ConsoleSetColor(ColorLightGray);
    // The comment and the spaces are text, every byte a glyph; what the cut
    // to 255 bytes left of the line end is the checker's own. So is the
    // line end after the head of the usage text.
    int from = 0;
    if (StartsWith(verdict.comment, UsageHead)) {
      from = 1 + UsageHead.length;
      ConsoleWrite(line.bytes, from - 2);
      ConsoleWriteLineEnd(line.bytes + from - 2, 2);
    }
    const int text = line.length < verdict.comment.length + 2
                         ? line.length
                         : verdict.comment.length + 2;
    ConsoleWrite(line.bytes + from, text - from);
    ConsoleWriteLineEnd(line.bytes + text, line.length - text);
  }

  void WriteResultFile() {
    // Each key and its value are written whole: a 255-byte comment is not
    // cut to make room for its key.
    const ShortText number = DecimalText(verdict.code);
    const ShortText* const lines[3][2] = {
        {&ResultNumberKey, &number},
        {&ResultDescriptionKey, &description},
        {&ResultCommentKey, &verdict.comment}};
    static char bytes[3 * (2 * ShortText::Capacity + 2)];
    int count = 0;
    for (const ShortText* const(&line)[2] : lines) {
      for (const ShortText* part : line) {
        for (int i = 0; i < part->length; ++i) {
          bytes[count++] = part->bytes[i];
        }
      }
      bytes[count++] = '\r';
      bytes[count++] = '\n';
    }
    if (ResultIsACheckFile()) {
      FailCheck(CannotCreateResult());
      return;
    }
    const FileHandle file = FileCreate(resultPath);
    if (file != NoFile) {
      FileWrite(file, bytes, count);
      FileClose(file);
    }
    if (!FileStatusOk()) {
      FailCheck(CannotCreateResult());
    }
  }
};

using Outlet = void (*)(const FinalVerdict&);

// One a convention, in the order of Convention.
constexpr Outlet Outlets[] = {
    FinishClassic,       FinishValidator,     FinishCms,          FinishEjudge,
    FinishDataValidator, FinishDataValidator, FinishDataValidator};

}  // namespace

// The classic way out's state, static as the message line is.
constinit Ending ending = {};

void FinishClassic(const FinalVerdict& verdict) {
  if (verdict.code == VerdictCheckerError) {
    resultPath = "";
  }
  ending.verdict = verdict;
  ending.color = ColorLightGray;
  ending.Describe();
  if (ResultRequested()) {
    ending.WriteResultFile();
  }
  if (!ResultRequested()) {
    ending.Show();
  }
  if (ending.verdict.code == VerdictCheckerError) {
    ProcessExit(VerdictCheckerError);
  }
  inputStream.Close();
  outputStream.Close();
  answerStream.Close();
  ProcessExit(ResultRequested() ? 0
                                : static_cast<uint8_t>(ending.verdict.code));
}

namespace {

// Whether the check has come to Finish: an end the process makes after it
// is Finish's own, never a forgotten one.
bool finishing = false;

// The verdict being decided: static, as the outlets' state is.
constinit FinalVerdict verdict = {};

ShortText teamMessage;
bool teamMessageSet = false;

// Where every verdict is decided: the start-up checked, the surplus rule,
// the codes no convention takes; then the active convention's outlet.
constexpr ShortText NotStarted = Text(
    u8"Проверка не начата: программа проверки не вызвала "
    u8"StartCheck");
constexpr ShortText PartialOutsideClassic = Text(
    u8"partial-credit codes are verdicts of the classic convention "
    u8"only: give a score with FinishWithScore");

// Gives the verdict a phrase of the library's for its comment; out of line,
// so that the way out carries no texts on the stack.
[[gnu::noinline]] void SayInVerdict(Phrase phrase) {
  verdict.comment = Say(phrase);
}

[[noreturn]] void FinishVerdict(VerdictCode code, const ShortText& comment,
                                bool scored, bool points, Score score) {
  finishing = true;
  verdict.code = code;
  verdict.comment = comment;
  verdict.surplus = false;
  verdict.scored = scored;
  verdict.scorePoints = points;
  verdict.score = score;
  verdict.teamMessage = teamMessageSet ? &teamMessage : nullptr;
  if (!CheckStarted()) {
    // A checker that skipped its start-up: say so, on a console bound now.
    ConsoleBind();
    resultPath = "";
    verdict.code = VerdictCheckerError;
    verdict.comment = NotStarted;
    verdict.scored = false;
  }
  if (interactionEnd != nullptr) {
    interactionEnd->closeChannel();
  }
  if (ChecksSurplus(verdict) &&
      (interactionEnd != nullptr ? interactionEnd->trailingOutput()
                                 : !outputStream.RestIsBlank())) {
    verdict.code = VerdictFormatError;
    if (interactionEnd != nullptr) {
      verdict.comment = interactionEnd->trailingMessage;
    } else {
      SayInVerdict(PhraseSurplus);
    }
    verdict.surplus = true;
    verdict.scored = false;
    verdict.scorePoints = false;
  } else if (verdict.code == 3 || verdict.code == 4) {
    verdict.code = VerdictCheckerError;
    SayInVerdict(PhraseInvalidCode);
  } else if (IsPartialCredit(verdict.code) && !ActiveRules().partialCredit) {
    verdict.code = VerdictCheckerError;
    verdict.comment = PartialOutsideClassic;
  }
  if (interactionEnd != nullptr) {
    interactionEnd->conclude(verdict);
  }
  Outlets[activeConvention](verdict);
  ProcessExit(VerdictCheckerError);  // not reached: each outlet ends it
}

bool ScoreIsValid(Score score, bool points) {
  return score.denominator > 0 && score.numerator >= 0 &&
         (points || score.numerator <= score.denominator);
}

}  // namespace

void FinishEncoded(VerdictCode code, const ShortText& comment) {
  FinishVerdict(code, comment, false, false, {0, 1});
}

void FinishScored(Score score, bool points, const Comment& comment) {
  // The classic call's own words; a validator of data has no scores either.
  if (CheckStarted() && !ActiveRules().scores) {
    FinishEncoded(VerdictCheckerError,
                  ActiveRules().english
                      ? Text(u8"a validator of data has no scores: its data "
                             u8"is valid or invalid")
                      : Text(u8"Классический вызов не знает оценок: частичный "
                             u8"ответ задаётся PartialVerdict"));
  }
  if (CheckStarted() && !ScoreIsValid(score, points)) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"invalid score ") + DecimalText(score.numerator) +
                      Text(u8"/") + DecimalText(score.denominator) +
                      (points ? Text(u8": points must be 0 or more")
                              : Text(u8": a fraction must be from 0 to 1")));
  }
  const VerdictCode code = score.numerator > 0 ? VerdictOk : VerdictWrongAnswer;
  FinishVerdict(code, CommentText(comment), true, points, score);
}

bool CheckEnding() { return finishing; }

void SetTeamMessage(const Comment& message) {
  teamMessage = CommentText(message);
  teamMessageSet = true;
}

void FinishWithoutVerdict() {
  if (!finishing) {
    FinishEncoded(VerdictCheckerError, Say(PhraseNoVerdict));
  }
}

void Finish(VerdictCode code, const Comment& comment) {
  FinishEncoded(code, CommentText(comment));
}

void FinishComparison(int order, const Comment& contestant,
                      const Comment& jury) {
  if (order == 0) {
    FinishEncoded(VerdictOk, ShortText{});
  }
  FinishEncoded(VerdictWrongAnswer, Say(order < 0 ? PhraseLess : PhraseGreater,
                                        MessageValue(CommentText(contestant)),
                                        MessageValue(CommentText(jury))));
}

}  // namespace intcheck
