#include <intcheck/platform/process.h>

#include <signal.h>
#include <stdlib.h>
#include <windows.h>

#include <intcheck/platform/console_sink.h>
#include <intcheck/text/command_line_split.h>

namespace intcheck {

namespace {

// The command line holds at most 32767 UTF-16 units. Each becomes at most
// three bytes of UTF-8 (a pair of them four), and each parameter needs a
// separator in the line and a NUL here.
constexpr int MaxParameters = 16384;
constexpr int StorageCapacity = 4 * 32768;

char storage[StorageCapacity];
const char* parameters[MaxParameters];
int parameterCount = 0;
void (*otherEnd)() = nullptr;
void (*volatile endingRequest)() = nullptr;

void RunOtherEnd() {
  if (otherEnd != nullptr) {
    otherEnd();
  }
}

// An environment variable holds at most 32767 UTF-16 units, each at most
// three bytes of UTF-8.
wchar_t wideName[256];
wchar_t wideValue[32768];
char value[3 * 32768];

// Ctrl-C and Ctrl-Break end the check with 255. The console closing, the
// user logging off and the system shutting down put the console back, then
// go on to the system's own handling, which ends the process as it would
// have.
BOOL WINAPI OnControl(DWORD event) {
  void (*const handler)() = endingRequest;
  if (handler != nullptr) {
    handler();
  }
  SpeakerRestore();
  ConsoleRestore();
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    ExitProcess(255);
  }
  return FALSE;
}

// Takes the parameters from the wide command line, each converted to
// UTF-8, splitting it where it lies: the system's own splitter allocates.
void TakeCommandLine() {
  parameterCount = SplitCommandLine(GetCommandLineW(), storage, StorageCapacity,
                                    parameters, MaxParameters) -
                   1;
}

}  // namespace

// The C runtime's arguments come from the ANSI code page, which loses every
// character outside it; the wide command line has them all.
void ProcessStart(int, char**) {
  TakeCommandLine();
  // A parent may have turned the interruption off for its children; the
  // checker always honours it.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

int ProcessParameterCount() { return parameterCount; }

const char* ProcessParameter(int index) {
  if (index < 0 || index > parameterCount || index >= MaxParameters ||
      parameters[index] == nullptr) {
    return "";
  }
  return parameters[index];
}

void ProcessExit(uint8_t code) {
  SpeakerRestore();
  ConsoleRestore();
  ExitProcess(code);
}

void ProcessOnOtherEnd(void (*handler)()) {
  if (otherEnd == nullptr) {
    atexit(RunOtherEnd);
  }
  otherEnd = handler;
}

namespace {

void (*onAbort)() = nullptr;

void OnAbortSignal(int) {
  onAbort();
  ExitProcess(3);  // not reached: the handler ends the process
}

}  // namespace

void ProcessOnAbort(void (*handler)()) {
  onAbort = handler;
  signal(SIGABRT, OnAbortSignal);
}

void ProcessOnEndingRequest(void (*handler)()) { endingRequest = handler; }

uint64_t ProcessIdentifier() { return GetCurrentProcessId(); }

const char* ProcessEnvironmentVariable(const char* name) {
  if (MultiByteToWideChar(CP_UTF8, 0, name, -1, wideName, 256) == 0) {
    return nullptr;
  }
  const DWORD length = GetEnvironmentVariableW(wideName, wideValue, 32768);
  if (length == 0) {
    return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? nullptr : "";
  }
  if (length >= 32768 ||
      WideCharToMultiByte(CP_UTF8, 0, wideValue, -1, value, sizeof value,
                          nullptr, nullptr) == 0) {
    return nullptr;
  }
  return value;
}

}  // namespace intcheck
