// The ways out of the validator and CMS conventions: one line of safe UTF-8
// for people, and an exit code (and for CMS an outcome) for the judge.

#include <intcheck/library/outlet.h>

#include <intcheck/library/phrases.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

// What each verdict code (0 to 5) becomes.
struct JudgeVerdict {
  Phrase name;
  uint8_t validatorExit;
  ShortText cmsOutcome;  // empty: none, a checker failure that exits with 1
  ShortText cmsMessage;  // for the contestant, translated by CMS
};

constexpr JudgeVerdict JudgeVerdicts[] = {
    {PhraseAccepted, 42, Text(u8"1.0\n"), Text(u8"translate:success")},
    {PhraseWrongAnswer, 43, Text(u8"0.0\n"), Text(u8"translate:wrong")},
    {PhraseFormatError, 43, Text(u8"0.0\n"), Text(u8"translate:wrong")},
    {PhraseCheckerError, 1, {}, {}},  // 3 and 4 never reach an outlet
    {PhraseCheckerError, 1, {}, {}},
    {PhraseCheckerError, 1, {}, {}},
};

const JudgeVerdict& JudgeVerdictOf(VerdictCode code) {
  return JudgeVerdicts[code >= 0 && code <= VerdictCheckerError
                           ? code
                           : VerdictCheckerError];
}

constexpr char MessageFileName[] = "/judgemessage.txt";
// A Windows path has at most 32767 UTF-16 units, each at most three bytes of
// UTF-8; a longer folder name cannot be opened anywhere.
constexpr int PathCapacity = 3 * 32768;
char messagePath[PathCapacity];
FileHandle messageFile = NoFile;

// The verdict's name, then ": " and the comment when there is one, ended by
// a line feed: contestant's bytes in it are made safe UTF-8.
struct Line {
  char bytes[3 * (2 * ShortText::Capacity) + 3];
  int count = 0;

  Line(const ShortText& name, const ShortText& comment) {
    count = EncodeSafeUtf8(name.bytes, name.length, bytes);
    if (comment.length > 0) {
      bytes[count++] = ':';
      bytes[count++] = ' ';
      count += EncodeSafeUtf8(comment.bytes, comment.length, bytes + count);
    }
    bytes[count++] = '\n';
  }
};

void WriteToStandardError(const Line& line) {
  FileWrite(FileStandardError(), line.bytes, line.count);
  // Nobody may be reading; the verdict stands.
  FileStatusOk();
}

}  // namespace

void OpenFeedbackFolder(const char* folder) {
  int length = 0;
  while (folder[length] != '\0') {
    ++length;
  }
  if (length == 0) {
    Finish(VerdictCheckerError, Text(u8"the feedback folder is an empty "
                                     u8"parameter"));
  }
  if (length > PathCapacity - static_cast<int>(sizeof MessageFileName)) {
    Finish(VerdictCheckerError,
           Text(u8"the name of the feedback folder is too long"));
  }
  for (int i = 0; i < length; ++i) {
    messagePath[i] = folder[i];
  }
  for (int i = 0; i < static_cast<int>(sizeof MessageFileName); ++i) {
    messagePath[length + i] = MessageFileName[i];
  }
  messageFile = FileCreate(messagePath);
  if (!FileStatusOk()) {
    messageFile = NoFile;
    Finish(VerdictCheckerError,
           Text(u8"cannot create judgemessage.txt in the feedback folder \"") +
               RawText(folder) + Text(u8"\": it is missing or not writable"));
  }
}

void FinishValidator(const FinalVerdict& verdict) {
  const JudgeVerdict& judged = JudgeVerdictOf(verdict.code);
  uint8_t exitCode = judged.validatorExit;
  Line line(Say(judged.name), verdict.comment);
  if (messageFile != NoFile) {
    FileWrite(messageFile, line.bytes, line.count);
    FileClose(messageFile);
    if (!FileStatusOk()) {
      exitCode = JudgeVerdictOf(VerdictCheckerError).validatorExit;
      line = Line(Say(PhraseCheckerError),
                  Text(u8"cannot write ") + RawText(messagePath));
    }
  }
  WriteToStandardError(line);
  ProcessExit(exitCode);
}

void FinishCms(const FinalVerdict& verdict) {
  const JudgeVerdict& judged = JudgeVerdictOf(verdict.code);
  ShortText comment = verdict.comment;
  if (judged.cmsOutcome.length > 0) {
    FileWrite(FileStandardOutput(), judged.cmsOutcome.bytes,
              judged.cmsOutcome.length);
    if (FileStatusOk()) {
      WriteToStandardError(Line(judged.cmsMessage, {}));
      ProcessExit(0);
    }
    comment = Text(u8"cannot write the outcome to standard output");
  }
  WriteToStandardError(Line(Say(PhraseCheckerError), comment));
  ProcessExit(1);
}

}  // namespace intcheck
