/*
 * Connects an interactor's streams to the command line that CMS or ejudge gives it, and, when run
 * as ejudge's checker, turns the line left in the interactor's output file back into a verdict.
 * Both binding functions check the parameter count before they open anything, and a bad call ends
 * the process through FinishEncoded. They fill the library's shared inputStream, answerStream and
 * outputStream. Under CMS the links also point to streams in static storage, so they stay valid
 * after the call.
 */
#include <intcheck/library/judge_interaction.h>

#include <intcheck/library/command_line.h>
#include <intcheck/library/interaction.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/uncaught.h>
#include <intcheck/library/verdict.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

// The contestant processes after the first, whose stream is outputStream:
// static, as the three streams are.
constinit CheckStream moreStreams[ContestantCapacity - 1] = {};

constexpr ShortText AnswerName = Text(u8"answer");
constexpr ShortText NoAnswerUnderCms = Text(
    u8"CMS gives a Communication manager no answer file: what the "
    u8"interactor needs of the jury belongs in the input, which it reads on "
    u8"standard input");
constexpr ShortText NoAnswerUnderEjudge = Text(
    u8"no correct answer file: ejudge passes it to an interactor only when "
    u8"the problem sets use_corr");

[[noreturn]] void WrongCall(const ShortText& usage) {
  FinishEncoded(VerdictCheckerError, Text(u8"wrong number of parameters: ") +
                                         DecimalText(ProcessParameterCount()) +
                                         Text(u8" given; usage: ") + usage);
}

// The contestant's pid, which ejudge may pass in place of the answer: all
// digits, and no file by that name.
bool IsProcessNumber(const char* parameter) {
  // An empty parameter has no byte for the loop to reject, so without this test it could pass as a
  // number.
  if (parameter[0] == '\0') {
    return false;
  }
  for (const char* c = parameter; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') {
      return false;
    }
  }
  // "4711" counts as a pid only while nothing has that name; an entry of any kind there makes it a
  // path again.
  return FileEntryAt(parameter).kind == EntryAbsent;
}

// Opens at once, unlike the contestant's streams, so an unreadable jury file is reported before
// the interaction starts.
void OpenGivenJuryFile(CheckStream& stream, const char* path, StreamRole role) {
  stream.Open(path, role);
  if (!stream.isOpen) {
    stream.ReportOpenFault();
  }
}

}  // namespace

// links needs room for ContestantCapacity entries; those past the returned number are left
// untouched.
int BindCmsManager(ContestantLink* links) {
  const int count = ProcessParameterCount();
  // Zero needs its own test because it is even. With a capacity of 16, 4 parameters give 2
  // processes, 3 are refused as odd, and 34 as 17 pairs.
  if (count == 0 || count % 2 != 0 || count / 2 > ContestantCapacity) {
    WrongCall(Text(u8"manager u0_to_m m_to_u0 [u1_to_m m_to_u1 ...] < input, a "
                   u8"pair of named pipes for each of at most ") +
              DecimalText(ContestantCapacity) + Text(u8" processes"));
  }
  inputStream.OpenStandardInput(RoleInput);
  answerStream.SetAbsent(AnswerName, RoleAnswer, &NoAnswerUnderCms);
  for (int i = 0; i < count / 2; ++i) {
    const char* const toManager = ProcessParameter(2 * i + 1);
    const char* const fromManager = ProcessParameter(2 * i + 2);
    // On POSIX, opening a named pipe ordinarily waits for the other end, so an order unlike the
    // contestant's could leave both sides waiting.
    links[i].channel = FileOpenPipeForWriting(fromManager);
    if (!FileStatusOk()) {
      FinishEncoded(VerdictCheckerError,
                    Say(PhraseCannotOpen, RawText(fromManager)));
    }
    // Process 0 takes outputStream and process 1 takes moreStreams[0], which is why that array is
    // one shorter than the capacity.
    links[i].stream = i == 0 ? &outputStream : &moreStreams[i - 1];
    links[i].stream->OpenPipeLazily(toManager, RoleOutput);
  }
  return count / 2;
}

void BindEjudgeInteractor() {
  const int count = ProcessParameterCount();
  if (count < 2) {
    WrongCall(Text(u8"interactor input output_file [correct] [pid] [info]"));
  }
  const char* const outputPath = ProcessParameter(2);
  const FileHandle output =
      outputPath[0] == '\0' ? NoFile : FileCreate(outputPath);
  // An empty path never reaches FileCreate, so only the comparison with NoFile catches it.
  if (!FileStatusOk() || output == NoFile) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"cannot create the output file for ejudge's "
                       u8"checker, \"") +
                      MessageValue(RawText(outputPath)) + Text(u8"\""));
  }
  // Set before the jury files are opened, so the handle is already in place if one of them ends
  // the run.
  ejudgeOutputFile = output;
  OpenGivenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  if (count >= 3 && !IsProcessNumber(ProcessParameter(3))) {
    OpenGivenJuryFile(answerStream, ProcessParameter(3), RoleAnswer);
  } else {
    answerStream.SetAbsent(AnswerName, RoleAnswer, &NoAnswerUnderEjudge);
  }
  // Nothing is read yet: the contestant may be waiting for the interactor to speak first.
  outputStream.OpenLazily(RoleOutput);
}

namespace {

// The verdicts a line of the interactor's output file may name, by their
// names in the ejudge convention's line.
constexpr struct {
  Phrase name;
  VerdictCode code;
} LineVerdicts[] = {
    {PhraseAccepted, VerdictOk},
    {PhraseWrongAnswer, VerdictWrongAnswer},
    {PhraseFormatError, VerdictFormatError},
};

// Whether line starts with the verdict's name, ended by the line's end or
// ": "; *comment is then what follows.
bool NamesVerdict(const ShortText& line, const ShortText& name,
                  ShortText* comment) {
  if (line.length < name.length) {
    return false;
  }
  for (int i = 0; i < name.length; ++i) {
    if (line.bytes[i] != name.bytes[i]) {
      return false;
    }
  }
  int from = name.length;
  if (from < line.length) {
    // The length test comes first and keeps both reads in range: after a 5-byte name, a 6-byte
    // line is refused, while a 12-byte line with ": " leaves bytes 7 to 11 as the comment.
    if (from + 2 > line.length || line.bytes[from] != ':' ||
        line.bytes[from + 1] != ' ') {
      return false;
    }
    from += 2;
  }
  // The caller's comment is reused between calls, so it is emptied here, and only once the name
  // has matched.
  comment->length = 0;
  for (int i = from; i < line.length; ++i) {
    comment->Append(line.bytes[i]);
  }
  return true;
}

}  // namespace

void CheckInteractionVerdict(int argc, char** argv) {
  BeginCheck(argc, argv, ConventionEjudge, JuryFilesCheckedAtStart);
  CatchUncaughtExceptions();
  if (ProcessParameterCount() < 2) {
    WrongCall(Text(u8"checker input output [correct] [info...]"));
  }
  // The interactor's file is the jury's: a fault there is never the
  // contestant's. Nothing else is read.
  inputStream.SetAtEnd(true);
  outputStream.SetAtEnd(true);
  OpenGivenJuryFile(answerStream, ProcessParameter(2), RoleAnswer);
  static ShortText line;
  while (!answerStream.AtEnd() && answerStream.PeekChar() != '\n' &&
         line.length < ShortText::Capacity) {
    line.Append(static_cast<char>(answerStream.TakeChar()));
  }
  // False when the loop stopped at capacity with more of the line to come: a cut line must not
  // pass for a verdict. A line of exactly Capacity bytes before its newline still counts.
  const bool whole = answerStream.AtEnd() || answerStream.PeekChar() == '\n';
  static ShortText comment;
  for (const auto& known : LineVerdicts) {
    if (whole && NamesVerdict(line, Say(known.name), &comment)) {
      FinishEncoded(known.code, comment);
    }
  }
  // A checker error from the interactor also ends here, since LineVerdicts has no row for it;
  // quoting the line passes its text on.
  FinishEncoded(VerdictCheckerError,
                Text(u8"the interactor's output file \"") +
                    MessageValue(RawText(ProcessParameter(2))) +
                    Text(u8"\" holds no verdict of an interactor on this "
                         u8"library: \"") +
                    MessageValue(line) + Text(u8"\""));
}

}  // namespace intcheck
