#include <intcheck/library/interaction.h>

#include <intcheck/library/command_line.h>
#include <intcheck/library/judge_interaction.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/uncaught.h>
#include <intcheck/platform/channel.h>
#include <intcheck/platform/file.h>

#include <cstring>

namespace intcheck {

namespace {

// How long a channel may stay full, its reader neither taking bytes nor
// gone, before the contestant counts as stopped reading.
constexpr int StallMilliseconds = 1000;

struct Interaction {
  bool started = false;
  bool trailingAllowed = false;
  VerdictCode stoppedVerdict = VerdictWrongAnswer;
  int pass = 1;
  int contestants = 0;
  FileHandle channels[ContestantCapacity] = {};
  CheckStream* streams[ContestantCapacity] = {};
  bool nextPassGiven = false;  // a nextpass.in is growing
  bool channelsClosed = false;
} interaction;

// The library's own record of the passes, in the feedback folder: the
// number of the pass that asked for the next one.
constexpr const char* PassFileName = ".intcheck-pass";
constexpr const char* NextPassFileName = "nextpass.in";
constexpr const char* TranscriptFileName = "transcript.interaction";

// The interaction as the package format's .interaction files show one: a
// line "<..." for each line sent, ">..." for each line the contestant's
// stream took, kept in static storage up to a cap; past it, bytes are only
// counted, and the last line says how many were left out.
struct Transcript {
  static constexpr int Capacity = 64 * 1024;
  // Room kept for the line that ends a cut transcript, and for the line
  // feed that ends the last line.
  static constexpr int EndRoom = 160;

  char bytes[Capacity] = {};
  int length = 0;
  char side = 0;  // '<' or '>' while its line is open, else 0
  bool cut = false;
  int64_t sentLeftOut = 0;
  int64_t takenLeftOut = 0;

  void Add(char mark, const uint8_t* data, int count) {
    int i = 0;
    for (; i < count && !cut; ++i) {
      if (side != 0 && side != mark) {
        bytes[length++] = '\n';
        side = 0;
      }
      if (length + 3 > Capacity - EndRoom) {
        cut = true;
        break;
      }
      if (side == 0) {
        bytes[length++] = mark;
        side = mark;
      }
      bytes[length++] = static_cast<char>(data[i]);
      if (data[i] == '\n') {
        side = 0;
      }
    }
    (mark == '<' ? sentLeftOut : takenLeftOut) += count - i;
  }

  void AddText(const char* text) {
    for (; *text != '\0'; ++text) {
      bytes[length++] = *text;
    }
  }

  void AddNumber(int64_t value) {
    char reversed[20];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count > 0) {
      bytes[length++] = reversed[--count];
    }
  }

  // Ends the last line, and a cut transcript with the line that says so.
  void Close() {
    if (side != 0) {
      bytes[length++] = '\n';
      side = 0;
    }
    if (cut) {
      AddText("[transcript cut at 64 KiB: ");
      AddNumber(sentLeftOut);
      AddText(" more bytes sent and ");
      AddNumber(takenLeftOut);
      AddText(" more taken are not shown]\n");
    }
  }
};

constinit Transcript transcript;

void RecordTaken(const uint8_t* bytes, int count) {
  transcript.Add('>', bytes, count);
}

[[noreturn]] void FailInteractionCall(const char* what) {
  FinishEncoded(VerdictCheckerError, RawText(what));
}

void RequireStarted(const char* function) {
  if (!interaction.started) {
    FinishEncoded(
        VerdictCheckerError,
        RawText(function) + Text(u8" was called before StartInteraction"));
  }
}

// Multi-pass belongs to the package format alone.
void RequirePackageFormat(const char* function) {
  RequireStarted(function);
  if (activeConvention != ConventionValidator) {
    FinishEncoded(
        VerdictCheckerError,
        RawText(function) + Text(u8": only the problem package format (the "
                                 u8"validator convention) has passes and a "
                                 u8"feedback folder"));
  }
}

void CloseChannels() {
  if (interaction.channelsClosed) {
    return;
  }
  interaction.channelsClosed = true;
  for (int i = 0; i < interaction.contestants; ++i) {
    if (interaction.channels[i] == FileStandardOutput()) {
      ChannelCloseStandardOutput();
    } else {
      FileClose(interaction.channels[i]);
    }
  }
  FileStatusOk();
}

bool TrailingOutput();
void Conclude(FinalVerdict& verdict);

// What Finish asks of the interaction; the message on trailing output names
// the process when there are several.
constinit InteractionEnd interactionEnding = {
    CloseChannels, TrailingOutput,
    Text(u8"output after the end of the interaction"), Conclude};

bool TrailingOutput() {
  if (interaction.trailingAllowed) {
    return false;
  }
  for (int i = 0; i < interaction.contestants; ++i) {
    if (!interaction.streams[i]->RestIsBlank()) {
      if (interaction.contestants > 1) {
        interactionEnding.trailingMessage =
            Text(
                u8"output after the end of the interaction from contestant "
                u8"process ") +
            DecimalText(i);
      }
      return true;
    }
  }
  return false;
}

// The number of the pass that asked for this one, from the library's file;
// none: this is the first.
int ReadPassFile() {
  const char* const path = FeedbackFilePath(PassFileName);
  if (FileEntryAt(path).kind == EntryAbsent) {
    return 0;
  }
  const FileHandle file = FileOpenRead(path);
  uint8_t bytes[16];
  int count = 0;
  if (FileStatusOk()) {
    count = FileRead(file, bytes, sizeof bytes);
    FileClose(file);
  }
  int number = 0;
  int digits = 0;
  while (digits < count && digits < 6 && bytes[digits] >= '0' &&
         bytes[digits] <= '9') {
    number = number * 10 + (bytes[digits++] - '0');
  }
  if (!FileStatusOk() || digits == 0 || number == 0 || digits + 1 != count ||
      bytes[digits] != '\n') {
    FinishEncoded(
        VerdictCheckerError,
        RawText(path) + Text(u8": the library's record of the passes is not "
                             u8"a pass number"));
  }
  return number;
}

void FailConclusion(FinalVerdict& verdict, const ShortText& reason) {
  verdict.code = VerdictCheckerError;
  verdict.comment = reason;
  verdict.scored = false;
  verdict.surplus = false;
}

// The transcript, then for an acceptance the next pass's input and the
// record of the pass; a rejection given with that input is the
// interactor's fault.
void Conclude(FinalVerdict& verdict) {
  const bool accepted = verdict.code == VerdictOk;
  if (interaction.nextPassGiven && !accepted) {
    DropGrowingFile();
    interaction.nextPassGiven = false;
    if (verdict.code != VerdictCheckerError && !verdict.surplus) {
      FailConclusion(
          verdict,
          Text(u8"the next pass's input was given (WriteNextPassInput), but "
               u8"the verdict rejects: ") +
              verdict.comment);
    }
  }
  if (activeConvention != ConventionValidator) {
    return;
  }
  transcript.Close();
  static char separated[Transcript::Capacity + 4];
  int count = 0;
  if (interaction.pass > 1) {
    std::memcpy(separated, "---\n", 4);
    count = 4;
  }
  std::memcpy(separated + count, transcript.bytes, transcript.length);
  count += transcript.length;
  ShortText failed = WriteFeedbackFile(TranscriptFileName, separated, count,
                                       interaction.pass > 1);
  if (failed.length > 0 && verdict.code != VerdictCheckerError) {
    FailConclusion(verdict, failed);
  }
  if (!interaction.nextPassGiven) {
    return;
  }
  interaction.nextPassGiven = false;
  if (verdict.code != VerdictOk) {
    DropGrowingFile();
    return;
  }
  ShortText number = DecimalText(interaction.pass);
  number.Append('\n');
  failed = WriteFeedbackFile(PassFileName, number.bytes, number.length, false);
  if (failed.length == 0) {
    failed = PublishGrowingFile();
  } else {
    DropGrowingFile();
  }
  if (failed.length > 0) {
    FailConclusion(verdict, failed);
  }
}

constexpr PhraseForms NoInteractorForms = {
    Text(u8"Классический вызов не знает интерактора: соберите его для "
         u8"формата пакета задачи (intcheck::validator), CMS или ejudge"),
    Text(u8"this convention has no interactor: build it for the problem "
         u8"package format (intcheck::validator), CMS (intcheck::cms) or "
         u8"ejudge (intcheck::ejudge)")};

// The package format: the validator's call, the contestant on standard
// input and output.
void BindPackageFormat() {
  BindValidatorInteraction();
  interaction.contestants = 1;
  interaction.channels[0] = FileStandardOutput();
  interaction.streams[0] = &outputStream;
  interaction.pass = ReadPassFile() + 1;
}

// Whether standard output is open as the channel; asked before any file is
// opened, which would take its place if it were closed, and told once the
// feedback folder is ready for the message.
void RequireChannel(bool writable) {
  if (!writable) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"no channel to the contestant: the interactor's "
                       u8"standard output is closed"));
  }
}

// CMS: a FIFO pair for each contestant process.
void BindCmsProcesses() {
  ContestantLink links[ContestantCapacity];
  interaction.contestants = BindCmsManager(links);
  for (int i = 0; i < interaction.contestants; ++i) {
    interaction.channels[i] = links[i].channel;
    interaction.streams[i] = links[i].stream;
  }
}

// ejudge: the contestant on standard input and output.
void BindEjudgeContestant() {
  BindEjudgeInteractor();
  interaction.contestants = 1;
  interaction.channels[0] = FileStandardOutput();
  interaction.streams[0] = &outputStream;
}

}  // namespace

void StartInteraction(int argc, char** argv, Convention convention) {
  BeginCheck(argc, argv, convention, JuryFilesCheckedAtStart);
  CatchUncaughtExceptions();
  const bool writable = ChannelWritable(FileStandardOutput());
  switch (convention) {
    case ConventionValidator:
      BindPackageFormat();
      RequireChannel(writable);
      break;
    case ConventionCms:
      BindCmsProcesses();
      break;
    case ConventionEjudge:
      RequireChannel(writable);
      BindEjudgeContestant();
      break;
    default:
      FinishEncoded(VerdictCheckerError, Fill(NoInteractorForms));
  }
  outputStream.recordFetch = RecordTaken;
  interaction.started = true;
  interactionEnd = &interactionEnding;
}

void SendTo(int index, const Comment& message) {
  RequireStarted("Send");
  if (index < 0 || index >= interaction.contestants) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"SendTo: no contestant ") + DecimalText(index) +
                      Text(u8" among ") + DecimalText(interaction.contestants));
  }
  if (message.Cut()) {
    FailInteractionCall(
        "Send: the message is longer than 1020 bytes; nothing was sent");
  }
  const std::string_view bytes = message.Utf8();
  const int count = static_cast<int>(bytes.size());
  if (index == 0) {
    transcript.Add('<', reinterpret_cast<const uint8_t*>(bytes.data()), count);
  }
  switch (ChannelWrite(interaction.channels[index], bytes.data(), count,
                       StallMilliseconds)) {
    case ChannelWritten:
      return;
    case ChannelStopped:
      if (interaction.contestants > 1) {
        Finish(interaction.stoppedVerdict,
               Message("contestant process ", index, " stopped reading"));
      }
      Finish(interaction.stoppedVerdict, "the contestant stopped reading");
    case ChannelFailed:
      break;
  }
  FailInteractionCall("cannot write to the contestant's input");
}

void Send(const Comment& message) { SendTo(0, message); }

void SetStoppedReadingVerdict(VerdictCode code) {
  if (code != VerdictWrongAnswer && code != VerdictFormatError) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"SetStoppedReadingVerdict takes VerdictWrongAnswer "
                       u8"or VerdictFormatError, not ") +
                      DecimalText(code));
  }
  interaction.stoppedVerdict = code;
}

void AllowTrailingOutput() { interaction.trailingAllowed = true; }

int PassNumber() {
  RequirePackageFormat("PassNumber");
  return interaction.pass;
}

void WriteNextPassInput(const Comment& bytes) {
  RequirePackageFormat("WriteNextPassInput");
  if (bytes.Cut()) {
    FailInteractionCall(
        "WriteNextPassInput: the text is longer than 1020 bytes; give it in "
        "several calls");
  }
  ShortText failed;
  if (!interaction.nextPassGiven) {
    failed = BeginGrowingFile(NextPassFileName);
    interaction.nextPassGiven = failed.length == 0;
  }
  if (failed.length == 0) {
    const std::string_view utf8 = bytes.Utf8();
    failed = AddToGrowingFile(utf8.data(), static_cast<int>(utf8.size()));
    interaction.nextPassGiven = failed.length == 0;
  }
  if (failed.length > 0) {
    FinishEncoded(VerdictCheckerError, failed);
  }
}

const char* FeedbackPath(const char* name) {
  RequirePackageFormat("FeedbackPath");
  return FeedbackFilePath(name);
}

int ContestantCount() {
  RequireStarted("ContestantCount");
  return interaction.contestants;
}

CheckStream& ContestantOutput(int index) {
  RequireStarted("ContestantOutput");
  if (index < 0 || index >= interaction.contestants) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"ContestantOutput: no contestant ") +
                      DecimalText(index) + Text(u8" among ") +
                      DecimalText(interaction.contestants));
  }
  return *interaction.streams[index];
}

}  // namespace intcheck
