#include <intcheck/library/command_line.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/flags.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/verdict.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/process.h>

namespace intcheck {

Convention activeConvention = ConventionClassic;

namespace {

bool started = false;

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
  inputStream.Open(inputStream.path, RoleInput);
  outputStream.Open(outputStream.path, RoleOutput);
  answerStream.Open(answerStream.path, RoleAnswer);
}

// The feedback folder is made ready first, so that every later fault of
// the call reaches the judges' message.
void BindValidator() {
  const int count = ProcessParameterCount();
  if (count < 3) {
    WrongCount(
        Text(u8" input_file answer_file feedback_dir < "
             u8"contestant_output"));
  }
  OpenFeedbackFolder(ProcessParameter(3), ProcessParameter(1),
                     ProcessParameter(2));
  BindFlags(4);
  inputStream.Open(ProcessParameter(1), RoleInput);
  answerStream.Open(ProcessParameter(2), RoleAnswer);
  outputStream.OpenStandardInput(RoleOutput);
}

void BindCms() {
  if (ProcessParameterCount() != 3) {
    WrongCount(Text(u8" input correct_output contestant_output"));
  }
  inputStream.Open(ProcessParameter(1), RoleInput);
  outputStream.Open(ProcessParameter(3), RoleOutput);
  answerStream.Open(ProcessParameter(2), RoleAnswer);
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
  inputStream.Open(ProcessParameter(1), RoleInput);
  outputStream.Open(ProcessParameter(2), RoleOutput);
  answerStream.Open(ProcessParameter(3), RoleAnswer);
}

// One a convention, in the order of Convention.
constexpr void (*const Binders[])() = {BindClassic, BindValidator, BindCms,
                                       BindEjudge};

}  // namespace

void StartCheck(int argc, char** argv, Convention convention) {
  ProcessStart(argc, argv);
  activeConvention = convention;
  if (ActiveRules().usesConsole) {
    ConsoleBind();
  }
  started = true;
  ProcessOnOtherEnd(FinishWithoutVerdict);
  BindCommandLine();
}

bool CheckStarted() { return started; }

void BindCommandLine() { Binders[activeConvention](); }

}  // namespace intcheck
