#include <intcheck/platform/process.h>

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <intcheck/platform/console_sink.h>

namespace intcheck {

namespace {

int parameterCount = 0;
char** givenParameters = nullptr;
void (*otherEnd)() = nullptr;
void (*volatile endingRequest)() = nullptr;

void RunEndingRequest() {
  void (*const handler)() = endingRequest;
  if (handler != nullptr) {
    handler();
  }
}

void RunOtherEnd() {
  if (otherEnd != nullptr) {
    otherEnd();
  }
}

void OnInterrupt(int) {
  RunEndingRequest();
  SpeakerRestore();
  ConsoleRestore();
  _exit(255);
}

// A judge host's time limit (SIGTERM) or a terminal that closed (SIGHUP):
// the console is put back, then the signal ends the process as it would
// have, so the caller sees the status it caused.
void OnEndingSignal(int number) {
  RunEndingRequest();
  SpeakerRestore();
  ConsoleRestore();
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  raise(number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  // Not reached: the signal, unblocked, has ended the process.
  _exit(128 + number);
}

// The signals that end a check early, each with what it does first.
constexpr struct {
  int number;
  void (*handler)(int);
} Endings[] = {
    {SIGINT, OnInterrupt},
    {SIGTERM, OnEndingSignal},
    {SIGHUP, OnEndingSignal},
};

}  // namespace

void ProcessStart(int argc, char** argv) {
  parameterCount = argc > 0 ? argc - 1 : 0;
  givenParameters = argv;
  struct sigaction ending = {};
  sigfillset(&ending.sa_mask);
  for (const auto& signalEnding : Endings) {
    // A signal ignored when the process started stays ignored, by the POSIX
    // rule: a shell starts background jobs so, nohup ignores SIGHUP.
    struct sigaction was = {};
    sigaction(signalEnding.number, nullptr, &was);
    if (was.sa_handler != SIG_IGN) {
      ending.sa_handler = signalEnding.handler;
      sigaction(signalEnding.number, &ending, nullptr);
    }
  }
  // A parent may hand the interruption down blocked; it must work.
  sigset_t interruptOnly;
  sigemptyset(&interruptOnly);
  sigaddset(&interruptOnly, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interruptOnly, nullptr);
  // A console that went away must not end the check, and a file-size limit
  // makes the write of the result file fail instead of ending it.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

int ProcessParameterCount() { return parameterCount; }

const char* ProcessParameter(int index) {
  if (index < 0 || index > parameterCount || givenParameters == nullptr ||
      givenParameters[index] == nullptr) {
    return "";
  }
  return givenParameters[index];
}

void ProcessExit(uint8_t code) {
  SpeakerRestore();
  ConsoleRestore();
  // Nothing is buffered and nothing needs tearing down: leave at once.
  _exit(code);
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
  _exit(128 + SIGABRT);  // not reached: the handler ends the process
}

}  // namespace

void ProcessOnAbort(void (*handler)()) {
  onAbort = handler;
  struct sigaction aborting = {};
  sigfillset(&aborting.sa_mask);
  aborting.sa_handler = OnAbortSignal;
  sigaction(SIGABRT, &aborting, nullptr);
}

void ProcessOnEndingRequest(void (*handler)()) { endingRequest = handler; }

uint64_t ProcessIdentifier() { return static_cast<uint64_t>(getpid()); }

const char* ProcessEnvironmentVariable(const char* name) {
  return getenv(name);
}

}  // namespace intcheck
