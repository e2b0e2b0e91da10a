#include <intcheck/library/command_line.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/flags.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/uncaught.h>
#include <intcheck/library/verdict.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>

namespace intcheck {

Convention activeConvention = ConventionClassic;

namespace {

bool started = false;
JuryFileCheck juryFileCheck = JuryFilesCheckedAtStart;

constexpr PhraseForms AbortForms = {
    Text(u8"Программа проверки завершилась аварийно (abort или нарушенный "
         u8"assert)"),
    Text(u8"the checker aborted (abort, or an assert that failed)")};

void OnAbort() { FinishEncoded(VerdictCheckerError, Fill(AbortForms)); }

constexpr PhraseForms StartedTwiceForms = {
    Text(u8"StartCheck вызвана второй раз: проверка уже начата"),
    Text(u8"StartCheck was called a second time: the check has started "
         u8"already")};

// Opens a jury's file; one that cannot be opened ends the check here unless
// the program notices it when read.
void OpenJuryFile(CheckStream& stream, const char* path, StreamRole role) {
  stream.Open(path, role);
  if (juryFileCheck == JuryFilesCheckedAtStart && !stream.isOpen) {
    stream.ReportOpenFault();
  }
}

// The output and the answer from their files: the answer first, so that a
// jury's fault is never told as the contestant's, unless the program
// notices it when read, in the order of the call.
void OpenOutputAndAnswer(const char* outputPath, const char* answerPath) {
  if (juryFileCheck == JuryFilesCheckedAtStart) {
    OpenJuryFile(answerStream, answerPath, RoleAnswer);
    outputStream.Open(outputPath, RoleOutput);
    return;
  }
  outputStream.Open(outputPath, RoleOutput);
  answerStream.Open(answerPath, RoleAnswer);
}

// The program's file name: its path after the last backslash, or in English
// after the last slash or backslash.
ShortText ProgramName() {
  const bool english = ActiveRules().english;
  const char* path = ProcessParameter(0);
  const ShortText whole = english ? RawText(path) : TextFromUtf8(path);
  int start = 0;
  for (int i = 0; i < whole.length; ++i) {
    if (whole.bytes[i] == '\\' || (english && whole.bytes[i] == '/')) {
      start = i + 1;
    }
  }
  ShortText name;
  for (int i = start; i < whole.length; ++i) {
    name.Append(whole.bytes[i]);
  }
  return name;
}

// A parameter count the call does not have, with the call it needs.
[[noreturn]] void WrongCount(const ShortText& parameters) {
  FinishEncoded(VerdictCheckerError, Text(u8"wrong number of parameters: ") +
                                         DecimalText(ProcessParameterCount()) +
                                         Text(u8" given; usage: ") +
                                         MessageValue(ProgramName()) +
                                         parameters);
}

void BindClassic() {
  const int count = ProcessParameterCount();
  if (count != 3 && count != 4) {
    FinishEncoded(VerdictCheckerError,
                  UsageHead + ProgramName() +
                      Text(u8" <input file> <output file> <answer file> "
                           u8"[<result file>]"));
  }
  resultPath = count == 4 ? ProcessParameter(4) : "";
  // Every path is known before the first open: a check that ends at the
  // output's open must still not write its result over the answer.
  inputStream.path = ProcessParameter(1);
  outputStream.path = ProcessParameter(2);
  answerStream.path = ProcessParameter(3);
  OpenJuryFile(inputStream, inputStream.path, RoleInput);
  OpenOutputAndAnswer(outputStream.path, answerStream.path);
}

// The feedback folder is made ready first, so that every later fault of
// the call reaches the judges' message. An interactor reads the contestant
// lazily.
void BindValidatorReading(bool lazily) {
  const int count = ProcessParameterCount();
  if (count < 3) {
    WrongCount(
        Text(u8" input_file answer_file feedback_dir < "
             u8"contestant_output"));
  }
  OpenFeedbackFolder(ProcessParameter(3), ProcessParameter(1),
                     ProcessParameter(2));
  BindFlags(4);
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  OpenJuryFile(answerStream, ProcessParameter(2), RoleAnswer);
  if (lazily) {
    outputStream.OpenLazily(RoleOutput);
  } else {
    outputStream.OpenStandardInput(RoleOutput);
  }
}

void BindValidator() { BindValidatorReading(false); }

// An empty parameter where the contestant's output belongs is the call's
// fault, not a missing output: nobody could have written that file.
void RefuseEmptyOutput(const char* path) {
  if (path[0] == '\0') {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"the contestant's output is an empty parameter"));
  }
}

void BindCms() {
  if (ProcessParameterCount() != 3) {
    WrongCount(Text(u8" input correct_output contestant_output"));
  }
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  RefuseEmptyOutput(ProcessParameter(3));
  OpenOutputAndAnswer(ProcessParameter(3), ProcessParameter(2));
}

// ejudge passes the answer only for a problem with use_corr; then perhaps
// an info file and two folders, which this library does not use.
void BindEjudge() {
  if (ProcessParameterCount() < 3) {
    FinishEncoded(
        VerdictCheckerError,
        Text(u8"no correct answer file: ") +
            DecimalText(ProcessParameterCount()) +
            Text(u8" parameters given, and ejudge passes the answer only "
                 u8"when the problem sets use_corr; usage: ") +
            MessageValue(ProgramName()) +
            Text(u8" input output correct [info...]"));
  }
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  RefuseEmptyOutput(ProcessParameter(2));
  OpenOutputAndAnswer(ProcessParameter(2), ProcessParameter(3));
}

// The validators of data read one stream, the judged one; the others are
// at their end, so that nothing is left over in them.
void BindDataValidator() {
  BindValidatorArguments(1);
  outputStream.SetAtEnd(true);
  answerStream.SetAtEnd(true);
  inputStream.OpenStandardInput(RoleOutput);
}

void BindAnswerValidator() {
  if (ProcessParameterCount() < 1) {
    WrongCount(Text(u8" input_file [arguments] < answer"));
  }
  BindValidatorArguments(2);
  outputStream.SetAtEnd(true);
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  answerStream.OpenStandardInput(RoleOutput);
}

// One a convention, in the order of Convention.
constexpr void (*const Binders[])() = {
    BindClassic,       BindValidator,       BindCms,          BindEjudge,
    BindDataValidator, BindAnswerValidator, BindDataValidator};

}  // namespace

void CatchAborts() { ProcessOnAbort(OnAbort); }

void StartCheckThrowingNothing(int argc, char** argv, Convention convention,
                               JuryFileCheck juryFiles) {
  BeginCheck(argc, argv, convention, juryFiles);
  BindCommandLine();
}

void BeginCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles) {
  if (started && !CheckEnding()) {
    FinishEncoded(VerdictCheckerError, Fill(StartedTwiceForms));
  }
  ProcessStart(argc, argv);
  activeConvention = convention;
  juryFileCheck = juryFiles;
  if (ActiveRules().usesConsole) {
    ConsoleBind();
  }
  // CMS takes the first line of standard error for the contestant's
  // message: what the setter writes there must not come first.
  if (convention == ConventionCms) {
    FileSilenceStandardError();
  }
  started = true;
  ProcessOnOtherEnd(FinishWithoutVerdict);
  CatchAborts();
}

bool CheckStarted() { return started; }

void BindCommandLine() { Binders[activeConvention](); }

void BindValidatorInteraction() { BindValidatorReading(true); }

}  // namespace intcheck
