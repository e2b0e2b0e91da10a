#include <intcheck/platform/process.h>

#include <signal.h>
#include <unistd.h>

#include <intcheck/platform/console_sink.h>

namespace intcheck {

namespace {

int parameterCount = 0;
char** parameters = nullptr;

void OnInterrupt(int) {
  SpeakerRestore();
  ConsoleRestore();
  _exit(255);
}

}  // namespace

void ProcessStart(int argc, char** argv) {
  parameterCount = argc > 0 ? argc - 1 : 0;
  parameters = argv;
  struct sigaction interrupt = {};
  interrupt.sa_handler = OnInterrupt;
  sigfillset(&interrupt.sa_mask);
  sigaction(SIGINT, &interrupt, nullptr);
  // A parent may hand the signal down blocked; the interruption must work.
  sigset_t interruptOnly;
  sigemptyset(&interruptOnly);
  sigaddset(&interruptOnly, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interruptOnly, nullptr);
  // A console that went away must not end the check.
  signal(SIGPIPE, SIG_IGN);
}

int ProcessParameterCount() { return parameterCount; }

const char* ProcessParameter(int index) {
  if (index < 0 || index > parameterCount || parameters == nullptr ||
      parameters[index] == nullptr) {
    return "";
  }
  return parameters[index];
}

void ProcessExit(uint8_t code) {
  SpeakerRestore();
  ConsoleRestore();
  // Nothing is buffered and nothing needs tearing down: leave at once.
  _exit(code);
}

}  // namespace intcheck
