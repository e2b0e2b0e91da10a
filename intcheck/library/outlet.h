#pragma once

// The ways a verdict leaves the check, one a convention; Finish decides the
// verdict and hands it to the active convention's outlet. Internal to the
// library.

#include <intcheck/library/verdict.h>
#include <intcheck/platform/file.h>
#include <intcheck/text/short_text.h>
#include <intcheck/text/utf8.h>

namespace intcheck {

// A verdict as Finish has decided it: a code of 0, 1, 2 or 5, or partial
// credit where the convention has it.
struct FinalVerdict {
  VerdictCode code;
  ShortText comment;
  bool surplus;  // an accepted value followed by more than blanks
  // The check ended with a score: code is VerdictOk, or VerdictWrongAnswer
  // for a score of 0. A fraction of the test's score from 0 to 1, or, when
  // scorePoints is set, a number of points of no set maximum (the package
  // format's score.txt).
  bool scored;
  bool scorePoints;
  Score score;
  const ShortText* teamMessage;  // SetTeamMessage's, nullptr when none
};

// A prefix, the verdict's name, then ": " and the comment when there is
// one, ended by a line feed, all made safe UTF-8.
struct MessageLine {
  char bytes[3 * (3 * ShortText::Capacity) + 3];
  int count = 0;

  void Compose(const ShortText& prefix, const ShortText& name,
               const ShortText& comment) {
    count = 0;
    Add(prefix);
    Add(name);
    if (comment.length > 0) {
      Add(Text(u8": "));
      Add(comment);
    }
    bytes[count++] = '\n';
  }

  void Add(const ShortText& text) {
    count += EncodeSafeUtf8(text.bytes, text.length, bytes + count);
  }
};

// The line an outlet writes, 2.3 KB: static, so that a check ends on a
// small stack. Each Compose replaces the last.
extern MessageLine messageLine;

// The console or the result file, and the exit code.
[[noreturn]] void FinishClassic(const FinalVerdict& verdict);

// judgemessage.txt in the feedback folder, once that is ready (its line
// added after an earlier pass's), teammessage.txt when the checker gave a
// team message, and a score file for a score between the plain verdicts,
// each written whole at the end and never through a link or over a file of
// the check; no judgemessage.txt for a plain acceptance (no comment, no
// score), which exit 42 tells whole. Standard error for a person at a
// terminal, and always for a judging error; exit 42, 43 or 1.
[[noreturn]] void FinishValidator(const FinalVerdict& verdict);

// The outcome on standard output; on standard error the message for the
// contestant (the team message, or CMS's stock text), then "ADMIN_MESSAGE: "
// and the verdict's line, which a plain acceptance leaves out; exit 0, or 1
// for a checker error, whose line alone goes to standard error.
[[noreturn]] void FinishCms(const FinalVerdict& verdict);

// The message on standard error, none for a plain acceptance; exit 0
// accepted, 4 format error, 5 wrong answer, 6 checker error. Under
// EJUDGE_SCORING_CHECKER the points on standard output as well. For an
// interactor, the line also goes to its output file (ejudgeOutputFile),
// even for a plain acceptance, and it gives no points: ejudge's checker
// does.
[[noreturn]] void FinishEjudge(const FinalVerdict& verdict);

// The output file of an ejudge interactor, open for writing, where its
// verdict's line goes for ejudge's checker; NoFile for a checker.
extern FileHandle ejudgeOutputFile;

// Whether Finish has begun to end the check: after that a new StartCheck
// is no slip, where the process goes on (the fuzz targets' stand-in of the
// platform ends a check by returning to the fuzzer).
bool CheckEnding();

// The validators of data: the judged stream must be at its very end for a
// valid verdict; the constraints file when asked for; the line on standard
// error unless valid without a comment; exit 42, 43 or 1 (input and answer
// validators) or 0, 1 or 2 (plain).
[[noreturn]] void FinishDataValidator(const FinalVerdict& verdict);

// What StartCheck has the process do when it ends without Finish: a
// checker error that says no verdict was given.
void FinishWithoutVerdict();

// Makes the feedback folder named by its whole path ready before any
// verdict: notes which files the input and answer paths and standard input
// are, refuses a judgemessage.txt there that is a link or one of them, and
// asks whether the folder takes files, creating none. A missing folder, one
// the process may not write, or a refused judgemessage.txt is a checker
// error that says why.
void OpenFeedbackFolder(const char* folder, const char* inputPath,
                        const char* answerPath);

// The feedback folder's other files, for an interaction: its transcript,
// the next pass's input and the number of its pass. Each is written under
// judgemessage.txt's rules: whole or not at all, never through a link or
// over a file of the check.
//
// The whole path of name in the feedback folder, in static storage valid
// until the next call; empty before OpenFeedbackFolder.
const char* FeedbackFilePath(const char* name);
// Writes count bytes as the folder's file name: in place of a plain file of
// that name, or when appending, added after what an earlier pass left there.
// Empty when done, else why not.
ShortText WriteFeedbackFile(const char* name, const char* bytes, int count,
                            bool appending);
// A file of the folder written as it grows, one at a time: begun as a
// temporary file beside its name, added to, then given the name in one step
// or dropped. Empty when done, else why not; a failed step drops the file.
ShortText BeginGrowingFile(const char* name);
ShortText AddToGrowingFile(const char* bytes, int count);
ShortText PublishGrowingFile();
void DropGrowingFile();

// What Finish asks of an interaction, set by StartInteraction; nullptr for a
// checker.
struct InteractionEnd {
  // Closes the channel to the contestant, first of all: a contestant that
  // reads to the end is never left waiting.
  void (*closeChannel)();
  // For an acceptance: whether the contestant wrote more than whitespace
  // after the end, read to its end; false without a read where the
  // interactor allows it. The message says so.
  bool (*trailingOutput)();
  ShortText trailingMessage;
  // Once the verdict is decided, before the outlet: the interaction's files,
  // and a checker error where they cannot be written or a rejection came
  // with the next pass's input.
  void (*conclude)(FinalVerdict& verdict);
};
extern const InteractionEnd* interactionEnd;

// A score's number as a decimal with a point and at least one digit after
// it: exact when it has at most 15 significant digits, else rounded half up
// to 15 of them (an integer part of more digits kept whole, rounded to the
// unit). numerator >= 0, denominator > 0.
ShortText DecimalScore(int64_t numerator, int64_t denominator);

}  // namespace intcheck
