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
    {PhraseAccepted, 42, Text(u8"1.0"), Text(u8"translate:success")},
    {PhraseWrongAnswer, 43, Text(u8"0.0"), Text(u8"translate:wrong")},
    {PhraseFormatError, 43, Text(u8"0.0"), Text(u8"translate:wrong")},
    {PhraseCheckerError, 1, {}, {}},  // 3 and 4 never reach an outlet
    {PhraseCheckerError, 1, {}, {}},
    {PhraseCheckerError, 1, {}, {}},
};

const JudgeVerdict& JudgeVerdictOf(VerdictCode code) {
  return JudgeVerdicts[code >= 0 && code <= VerdictCheckerError
                           ? code
                           : VerdictCheckerError];
}

constexpr uint8_t JudgingErrorExit = 1;

// A Windows path has at most 32767 UTF-16 units, each at most three bytes of
// UTF-8; a longer folder name cannot be opened anywhere. Room is kept for
// the longest name joined to the folder, a temporary file's.
constexpr int PathCapacity = 3 * 32768;
constexpr int JoinedNameCapacity = 48;

// The folder, whether it was found ready at start-up (a folder the process
// may create files in, and no judgemessage.txt there that must not be
// written), and the paths of the input and the answer. Together, and in
// initialized storage (the name starts set), so that start-up writes them
// on a page the process has written already.
struct {
  const char* name = "";
  int length = 0;
  bool ready = false;
  const char* inputPath = nullptr;
  const char* answerPath = nullptr;
  bool checkFilesKnown = false;
} feedbackFolder;

// What the files of the check are, looked up only when a feedback file's
// name is found taken by a plain file (never on a plain acceptance into an
// empty folder).
struct CheckFile {
  FileIdentity identity;
  ShortText role;
} checkFiles[3];

void KnowCheckFiles() {
  if (feedbackFolder.checkFilesKnown) {
    return;
  }
  checkFiles[0] = {FileIdentityAt(feedbackFolder.inputPath),
                   Text(u8"the input file")};
  checkFiles[1] = {FileIdentityAt(feedbackFolder.answerPath),
                   Text(u8"the answer file")};
  checkFiles[2] = {FileIdentityOf(FileStandardInput()),
                   Text(u8"the contestant's output on standard input")};
  feedbackFolder.checkFilesKnown = true;
}

// A file of the feedback folder, written whole or not at all, and only when
// there is something to write: its bytes go to a temporary file created
// afresh beside it at the end, which then takes its name in one step, or
// are added in one write to the file of that name that an earlier pass
// left. Two validators in one folder each write their own temporary file,
// named by their process and a count so that names never run out; one
// killed while writing leaves at most that behind, and none when it was
// asked to end (SIGTERM).
// The paths are kept apart from the rest, in storage that starts zeroed:
// they need no bytes in the program's file.
struct FeedbackPaths {
  char path[PathCapacity];
  char temporaryPath[PathCapacity];
} feedbackPaths[5];

struct FeedbackFile {
  const char* name;
  char* path;
  char* temporaryPath;
  FileHandle temporary = NoFile;
  volatile bool temporaryExists = false;
};

FeedbackFile messageFile = {"judgemessage.txt", feedbackPaths[0].path,
                            feedbackPaths[0].temporaryPath};
FeedbackFile teamFile = {"teammessage.txt", feedbackPaths[1].path,
                         feedbackPaths[1].temporaryPath};
FeedbackFile scoreFile = {"", feedbackPaths[2].path,
                          feedbackPaths[2].temporaryPath};

// An interaction's files: one written whole at a time, and the one that
// grows as the interactor gives its bytes.
FeedbackFile otherFile = {"", feedbackPaths[3].path,
                          feedbackPaths[3].temporaryPath};
FeedbackFile growingFile = {"", feedbackPaths[4].path,
                            feedbackPaths[4].temporaryPath};

FeedbackFile* const FeedbackFiles[] = {&messageFile, &teamFile, &scoreFile,
                                       &otherFile, &growingFile};

// What a request to end the process does first: its temporary files go.
void RemoveTemporaryFiles() {
  for (FeedbackFile* file : FeedbackFiles) {
    if (file->temporaryExists) {
      FileRemove(file->temporaryPath);
    }
  }
}

// Writes folder/name (name at most JoinedNameCapacity bytes with its NUL)
// into path.
void JoinPath(const char* name, char* path) {
  for (int i = 0; i < feedbackFolder.length; ++i) {
    path[i] = feedbackFolder.name[i];
  }
  int at = feedbackFolder.length;
  path[at++] = '/';
  for (int i = 0; name[i] != '\0'; ++i) {
    path[at++] = name[i];
  }
  path[at] = '\0';
}

// What the platform says of the last failure, for a message.
ShortText ReasonOf(FileError error) {
  constexpr const char8_t* Reasons[] = {
      u8"the system refused it",
      u8"no such folder",
      u8"not a folder",
      u8"permission denied",
      u8"a read-only file system",
      u8"a folder is in the way",
      u8"the name is taken",
      u8"no space left",
      u8"the file size limit is reached",
      u8"no file descriptors left",
      u8"a name too long for the system",
      u8"an input/output error",
      u8"the system refused it",
  };
  static_assert(sizeof Reasons / sizeof Reasons[0] == FileErrorOther + 1);
  return RawText(reinterpret_cast<const char*>(Reasons[error]));
}

// Why the name of a feedback file must not be written, or empty: a link, or
// anything but a regular file that no file of the check is, is never
// replaced, so a judge's mistake destroys nothing.
ShortText Refusal(const char* path) {
  const FileEntry entry = FileEntryAt(path);
  switch (entry.kind) {
    case EntryAbsent:
      return {};
    case EntryLink:
      return Text(u8"it is a symbolic link");
    case EntryFolder:
      return Text(u8"it is a folder");
    case EntryOther:
      return Text(u8"it is not a regular file");
    case EntryRegular:
      break;
  }
  if (entry.links > 1) {
    return Text(u8"it has more than one name (a hard link)");
  }
  const FileIdentity identity = FileIdentityAt(path);
  KnowCheckFiles();
  for (const CheckFile& check : checkFiles) {
    if (identity.known && check.identity.known &&
        identity.volume == check.identity.volume &&
        identity.index == check.identity.index) {
      return Text(u8"it is ") + check.role;
    }
  }
  return {};
}

ShortText CannotWrite(const char* path, const ShortText& reason) {
  return Text(u8"cannot write ") + RawText(path) + Text(u8": ") + reason;
}

// Appends value in decimal to name at *at.
void AppendNumber(char* name, int* at, uint64_t value) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) {
    name[(*at)++] = reversed[--count];
  }
}

// Creates the temporary file of file.name exclusively, as
// .NAME.PROCESS.COUNT.tmp: no running process has another's number, so a
// name is taken only by what a killed process of the same number left;
// empty when it was created, else why not.
ShortText Prepare(FeedbackFile& file) {
  JoinPath(file.name, file.path);
  char temporaryName[JoinedNameCapacity];
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int at = 0;
    temporaryName[at++] = '.';
    for (int i = 0; file.name[i] != '\0'; ++i) {
      temporaryName[at++] = file.name[i];
    }
    temporaryName[at++] = '.';
    AppendNumber(temporaryName, &at, ProcessIdentifier() & 0xFFFFFFFF);
    temporaryName[at++] = '.';
    AppendNumber(temporaryName, &at, static_cast<uint64_t>(attempt));
    const char suffix[] = ".tmp";
    for (const char c : suffix) {
      temporaryName[at++] = c;
    }
    JoinPath(temporaryName, file.temporaryPath);
    file.temporary = FileCreateNew(file.temporaryPath);
    if (FileStatusOk()) {
      file.temporaryExists = true;
      return {};
    }
    if (FileLastError() != FileErrorExists) {
      break;
    }
  }
  file.temporary = NoFile;
  return ReasonOf(FileLastError());
}

// Drops a temporary file that will not take its name.
void Discard(FeedbackFile& file) {
  if (file.temporary != NoFile) {
    FileClose(file.temporary);
  }
  if (file.temporaryExists) {
    FileRemove(file.temporaryPath);
  }
  FileStatusOk();
  file.temporary = NoFile;
  file.temporaryExists = false;
}

// Writes bytes to a prepared file and gives it its name, replacing a plain
// file of that name; empty when done, else the reason for a judging error.
ShortText Publish(FeedbackFile& file, const char* bytes, int count) {
  const ShortText refused = Refusal(file.path);
  if (refused.length > 0) {
    Discard(file);
    return CannotWrite(file.path, refused);
  }
  FileWrite(file.temporary, bytes, count);
  FileClose(file.temporary);
  file.temporary = NoFile;
  if (FileStatusOk()) {
    FileReplace(file.temporaryPath, file.path);
    if (FileStatusOk()) {
      file.temporaryExists = false;
      return {};
    }
  }
  const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
  Discard(file);
  return failed;
}

// Adds bytes to a prepared file's name: the temporary file takes the name
// where none is there, or they go in one write to the end of the plain file
// an earlier pass left (a multi-pass problem's judgemessage.txt is appended
// to), never through a link or into a file of the check. Empty when done,
// else the reason for a judging error.
ShortText AddToFile(FeedbackFile& file, const char* bytes, int count) {
  FileWrite(file.temporary, bytes, count);
  FileClose(file.temporary);
  file.temporary = NoFile;
  if (!FileStatusOk()) {
    const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
    Discard(file);
    return failed;
  }
  // Another writer may make or remove the name between the steps: each
  // step that finds it changed looks again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const ShortText refused = Refusal(file.path);
    if (refused.length > 0) {
      Discard(file);
      return CannotWrite(file.path, refused);
    }
    if (FileEntryAt(file.path).kind == EntryAbsent) {
      FileRenameNew(file.temporaryPath, file.path);
      if (FileStatusOk()) {
        file.temporaryExists = false;
        return {};
      }
      if (FileLastError() == FileErrorExists) {
        continue;
      }
      break;
    }
    const FileIdentity named = FileIdentityAt(file.path);
    const FileHandle existing = FileOpenAppend(file.path);
    if (!FileStatusOk()) {
      if (FileLastOpenFault() == OpenFaultAbsent) {
        continue;
      }
      break;
    }
    const FileIdentity opened = FileIdentityOf(existing);
    if (!named.known || !opened.known || named.volume != opened.volume ||
        named.index != opened.index || Refusal(file.path).length > 0) {
      FileClose(existing);
      FileStatusOk();
      continue;
    }
    FileAppendWhole(existing, bytes, count);
    FileClose(existing);
    if (FileStatusOk()) {
      Discard(file);
      return {};
    }
    break;
  }
  const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
  Discard(file);
  return failed;
}

void WriteToStandardError() {
  FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
  // Nobody may be reading; the verdict stands.
  FileStatusOk();
}

// What a verdict comes to in both conventions: its score's decimal, and
// whether it is a whole acceptance, a rejection or something between.
struct Judgement {
  VerdictCode code = VerdictCheckerError;
  ShortText name;
  ShortText comment;
  ShortText number;      // the score's decimal when it is scored
  bool partial = false;  // an acceptance with a score file
  bool points = false;
};

// The judgement of the check's end, static as the message line is.
constinit Judgement judged = {};

// The judgement's name, said out of line: each step of the way out holds
// its texts on the stack only while it runs.
[[gnu::noinline]] void NameJudgement(Phrase phrase) {
  judged.name = Say(phrase);
}

[[gnu::noinline]] void JudgeScore(const FinalVerdict& verdict);

void Judge(const FinalVerdict& verdict) {
  judged.code = verdict.code;
  judged.number.length = 0;
  judged.partial = false;
  judged.points = false;
  NameJudgement(JudgeVerdictOf(verdict.code).name);
  judged.comment = verdict.comment;
  if (verdict.scored && verdict.code != VerdictCheckerError) {
    JudgeScore(verdict);
  }
}

void JudgeScore(const FinalVerdict& verdict) {
  const Score& score = verdict.score;
  if (score.numerator < 0 || score.denominator <= 0 ||
      (!verdict.scorePoints && score.numerator > score.denominator)) {
    judged.code = VerdictCheckerError;
    judged.name = Say(PhraseCheckerError);
    judged.comment = Text(
        u8"the score is not a number from 0 to 1, or "
        u8"points below 0");
    return;
  }
  judged.number = DecimalScore(score.numerator, score.denominator);
  judged.points = verdict.scorePoints;
  // No point and no part of the test is a wrong answer, as Finish decided;
  // the whole test a plain acceptance.
  const bool whole = !judged.points && score.numerator == score.denominator;
  if (score.numerator == 0 || whole) {
    judged.code = whole ? VerdictOk : VerdictWrongAnswer;
    judged.name = Say(JudgeVerdictOf(judged.code).name);
    return;
  }
  judged.code = VerdictOk;
  judged.partial = true;
  judged.name = Say(PhraseAccepted) + Text(u8", score ") + judged.number;
  return;
}

// Whether the judgement is a plain acceptance, without a comment or a score
// between the verdicts: all of it is in the exit code or the outcome, and
// a line for the judges would only repeat it. A team message goes to the
// team's place all the same.
bool Plain() {
  return judged.code == VerdictOk && !judged.partial &&
         judged.comment.length == 0;
}

// Turns the judgement into a judging error for reason.
void FailJudgement(const ShortText& reason) {
  judged.code = VerdictCheckerError;
  judged.name = Say(PhraseCheckerError);
  judged.comment = reason;
  judged.partial = false;
}

}  // namespace

constinit MessageLine messageLine = {};

ShortText DecimalScore(int64_t numerator, int64_t denominator) {
  constexpr int Significant = 15;
  const uint64_t d = static_cast<uint64_t>(denominator);
  uint64_t whole = static_cast<uint64_t>(numerator) / d;
  uint64_t rest = static_cast<uint64_t>(numerator) % d;
  // The integer part's digits, then the fraction's: at most 19 and 18
  // leading zeros and 15 more.
  char digits[64];
  char reversed[20];
  int integerDigits = 0;
  do {
    reversed[integerDigits++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  int count = 0;
  for (int i = integerDigits - 1; i >= 0; --i) {
    digits[count++] = reversed[i];
  }
  int significant = digits[0] == '0' ? 0 : integerDigits;
  while (rest != 0 && significant < Significant) {
    // rest * 10 may not fit in 64 bits; ten additions of rest < d do.
    uint64_t next = 0;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
      next += rest;
      if (next >= d) {
        next -= d;
        ++digit;
      }
    }
    rest = next;
    digits[count++] = static_cast<char>('0' + digit);
    if (significant > 0 || digit != 0) {
      ++significant;
    }
  }
  if (rest != 0 && rest >= d - rest) {  // half or more: round up
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i--] = '0';
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      for (int j = count; j > 0; --j) {
        digits[j] = digits[j - 1];
      }
      digits[0] = '1';
      ++count;
      ++integerDigits;
    }
  }
  while (count > integerDigits + 1 && digits[count - 1] == '0') {
    --count;
  }
  ShortText text;
  for (int i = 0; i < integerDigits; ++i) {
    text.Append(digits[i]);
  }
  text.Append('.');
  for (int i = integerDigits; i < count; ++i) {
    text.Append(digits[i]);
  }
  if (count == integerDigits) {
    text.Append('0');
  }
  return text;
}

void OpenFeedbackFolder(const char* folder, const char* inputPath,
                        const char* answerPath) {
  feedbackFolder.ready = false;
  int length = 0;
  while (folder[length] != '\0') {
    ++length;
  }
  if (length == 0) {
    FinishEncoded(VerdictCheckerError, Text(u8"the feedback folder is an empty "
                                            u8"parameter"));
  }
  if (length > PathCapacity - JoinedNameCapacity - 1) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"the name of the feedback folder is too long"));
  }
  feedbackFolder.name = folder;
  feedbackFolder.length = length;
  feedbackFolder.inputPath = inputPath;
  feedbackFolder.answerPath = answerPath;
  feedbackFolder.checkFilesKnown = false;
  ProcessOnEndingRequest(RemoveTemporaryFiles);
  // The name looked at here, joined on the stack where it fits (as it
  // nearly always does): the paths' storage is first touched by a write.
  char shortPath[256];
  char* const path =
      length + JoinedNameCapacity < static_cast<int>(sizeof shortPath)
          ? shortPath
          : messageFile.path;
  JoinPath(messageFile.name, path);
  const ShortText refused = Refusal(path);
  if (refused.length > 0) {
    FinishEncoded(VerdictCheckerError, CannotWrite(path, refused));
  }
  // Asked, not tried: a plain acceptance writes nothing, so no file is
  // created before there is something to write.
  FileCheckWritableFolder(folder);
  if (!FileStatusOk()) {
    FinishEncoded(
        VerdictCheckerError,
        Text(u8"cannot create judgemessage.txt in the feedback folder \"") +
            RawText(folder) + Text(u8"\": ") + ReasonOf(FileLastError()));
  }
  feedbackFolder.ready = true;
}

const char* FeedbackFilePath(const char* name) {
  static char path[PathCapacity];
  path[0] = '\0';
  if (feedbackFolder.length > 0) {
    JoinPath(name, path);
  }
  return path;
}

ShortText WriteFeedbackFile(const char* name, const char* bytes, int count,
                            bool appending) {
  otherFile.name = name;
  const ShortText failed = Prepare(otherFile);
  if (failed.length > 0) {
    return CannotWrite(otherFile.path, failed);
  }
  return appending ? AddToFile(otherFile, bytes, count)
                   : Publish(otherFile, bytes, count);
}

ShortText BeginGrowingFile(const char* name) {
  growingFile.name = name;
  const ShortText failed = Prepare(growingFile);
  return failed.length > 0 ? CannotWrite(growingFile.path, failed) : failed;
}

ShortText AddToGrowingFile(const char* bytes, int count) {
  FileWrite(growingFile.temporary, bytes, count);
  if (FileStatusOk()) {
    return {};
  }
  const ShortText failed =
      CannotWrite(growingFile.path, ReasonOf(FileLastError()));
  Discard(growingFile);
  return failed;
}

ShortText PublishGrowingFile() { return Publish(growingFile, nullptr, 0); }

void DropGrowingFile() { Discard(growingFile); }

constexpr ShortText NoText = {};

// The score file of a partial score; out of line, as the other steps of the
// way out, so that each step's texts are on the stack only while it runs.
[[gnu::noinline]] void WriteScoreFile() {
  scoreFile.name = judged.points ? "score.txt" : "score_multiplier.txt";
  ShortText failed = Prepare(scoreFile);
  if (failed.length > 0) {
    failed = CannotWrite(scoreFile.path, failed);
  } else {
    const ShortText line = judged.number + Text(u8"\n");
    failed = Publish(scoreFile, line.bytes, line.length);
  }
  if (failed.length > 0) {
    FailJudgement(failed);
  }
}

// The line of a file the message line is added to; false, and the
// judgement a judging error, when it cannot be. A judging error leaves no
// score: one published goes again. One that was a judging error already
// keeps its own reason, which standard error then tells.
[[gnu::noinline]] bool AddLine(FeedbackFile& file) {
  static ShortText failed;
  failed = Prepare(file);
  if (failed.length > 0) {
    failed = CannotWrite(file.path, failed);
  } else {
    failed = AddToFile(file, messageLine.bytes, messageLine.count);
  }
  if (failed.length == 0) {
    return true;
  }
  if (judged.partial) {
    FileRemove(scoreFile.path);
    FileStatusOk();
  }
  if (judged.code != VerdictCheckerError) {
    FailJudgement(failed);
  }
  return false;
}

void FinishValidator(const FinalVerdict& verdict) {
  Judge(verdict);
  if (judged.partial && feedbackFolder.ready) {
    WriteScoreFile();
  }
  if (verdict.teamMessage != nullptr && feedbackFolder.ready &&
      judged.code != VerdictCheckerError) {
    messageLine.Compose(*verdict.teamMessage, NoText, NoText);
    AddLine(teamFile);
  }
  // A plain acceptance writes no judgemessage.txt.
  messageLine.Compose(NoText, judged.name, judged.comment);
  if (feedbackFolder.ready && !Plain() && !AddLine(messageFile)) {
    messageLine.Compose(NoText, judged.name, judged.comment);
  }
  // DOMjudge appends standard error to judgemessage.txt: a verdict's line
  // goes there only for a person at a terminal, a judging error's always.
  if (judged.code == VerdictCheckerError ||
      FileIsTerminal(FileStandardError())) {
    WriteToStandardError();
  }
  ProcessExit(judged.code == VerdictCheckerError
                  ? JudgingErrorExit
                  : JudgeVerdictOf(judged.code).validatorExit);
}

constexpr ShortText Partial = Text(u8"translate:partial");

void FinishCms(const FinalVerdict& verdict) {
  Judge(verdict);
  if (judged.code != VerdictCheckerError) {
    const JudgeVerdict& plain = JudgeVerdictOf(judged.code);
    const ShortText outcome =
        (judged.number.length > 0 ? judged.number : plain.cmsOutcome) +
        Text(u8"\n");
    FileWrite(FileStandardOutput(), outcome.bytes, outcome.length);
    if (FileStatusOk()) {
      const ShortText& message = verdict.teamMessage != nullptr
                                     ? *verdict.teamMessage
                                 : judged.partial ? Partial
                                                  : plain.cmsMessage;
      messageLine.Compose(message, NoText, NoText);
      WriteToStandardError();
      if (!Plain()) {
        messageLine.Compose(Text(u8"ADMIN_MESSAGE: "), judged.name,
                            judged.comment);
        WriteToStandardError();
      }
      ProcessExit(0);
    }
    FailJudgement(Text(u8"cannot write the outcome to standard output"));
  }
  messageLine.Compose(NoText, judged.name, judged.comment);
  WriteToStandardError();
  ProcessExit(JudgingErrorExit);
}

}  // namespace intcheck
