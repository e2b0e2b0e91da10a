#include <intcheck/library/command_line.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

bool started = false;

// The program's file name: its path after the last backslash.
ShortText ProgramName() {
  const ShortText path = TextFromUtf8(ProcessParameter(0));
  int start = 0;
  for (int i = 0; i < path.length; ++i) {
    if (path.bytes[i] == '\\') {
      start = i + 1;
    }
  }
  ShortText name;
  for (int i = start; i < path.length; ++i) {
    name.Append(path.bytes[i]);
  }
  return name;
}

}  // namespace

void StartCheck(int argc, char** argv) {
  ProcessStart(argc, argv);
  ConsoleBind();
  started = true;
  BindCommandLine();
}

bool CheckStarted() { return started; }

void BindCommandLine() {
  const int count = ProcessParameterCount();
  if (count != 3 && count != 4) {
    Finish(VerdictCheckerError,
           Text(u8"Тестирующая программа должна вызываться со следующими "
                u8"параметрами:\r\n") +
               ProgramName() +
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

}  // namespace intcheck
