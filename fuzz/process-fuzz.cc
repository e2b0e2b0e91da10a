#include <intcheck/platform/process.h>

#include <setjmp.h>
#include <stdlib.h>

#include "fuzz/fuzz_platform.h"
#include <intcheck/platform/file.h>

namespace intcheck {

namespace {

int parameterCount = 0;
char** parameters = nullptr;
jmp_buf processEnd;

}  // namespace

void ProcessStart(int argc, char** argv) {
  parameterCount = argc > 0 ? argc - 1 : 0;
  parameters = argv;
}

int ProcessParameterCount() { return parameterCount; }

const char* ProcessParameter(int index) {
  if (index < 0 || index > parameterCount || parameters == nullptr ||
      parameters[index] == nullptr) {
    return "";
  }
  return parameters[index];
}

// Returns to FuzzRunProcess; the code travels shifted by one, since setjmp
// returns 0 only on its first pass.
void ProcessExit(uint8_t code) { longjmp(processEnd, code + 1); }

// A fuzzed check ends by ProcessExit or not at all: a return from its main
// aborts below, so no handler is needed.
void ProcessOnOtherEnd(void (*)()) {}

// Nothing aborts in a fuzzed check but the fuzzer's own findings.
void ProcessOnAbort(void (*)()) {}

// Nothing asks a fuzzed check to end.
void ProcessOnEndingRequest(void (*)()) {}

uint64_t ProcessIdentifier() { return 1; }

// The fuzzed process sees the environment the world sets for it.
const char* ProcessEnvironmentVariable(const char* name) {
  for (int i = 0; i < fuzzWorld.environmentCount; ++i) {
    const char* variable = fuzzWorld.environment[i];
    int at = 0;
    while (name[at] != '\0' && variable[at] == name[at]) {
      ++at;
    }
    if (name[at] == '\0' && variable[at] == '=') {
      return variable + at + 1;
    }
  }
  return nullptr;
}

int FuzzRunProcess(int (*main)(int, char**), int argc, char** argv) {
  fuzzWorld.created = false;
  fuzzWorld.createdPathLength = 0;
  fuzzWorld.written.count = 0;
  fuzzWorld.replaced = false;
  fuzzWorld.replacedPathLength = 0;
  fuzzWorld.removed = false;
  fuzzWorld.console.count = 0;
  fuzzWorld.standardOutput.count = 0;
  fuzzWorld.standardError.count = 0;
  fuzzWorld.standardInputOffset = 0;
  FileStatusOk();
  const int ended = setjmp(processEnd);
  if (ended != 0) {
    return ended - 1;
  }
  main(argc, argv);
  // A program whose main returns has skipped its one way out.
  abort();
}

}  // namespace intcheck
