#include <intcheck/platform/console.h>

#include <intcheck/fuzz/fuzz_platform.h>
#include <intcheck/platform/speaker.h>

namespace intcheck {

FuzzWorld fuzzWorld;

namespace {

void Capture(char b) {
  if (fuzzWorld.consoleCount < FuzzWorld::Capacity) {
    fuzzWorld.console[fuzzWorld.consoleCount++] = b;
  }
}

}  // namespace

void ConsoleBind() {}

void ConsoleWrite(const char* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    Capture(bytes[i]);
  }
}

// Colours are not captured: the console is taken to be no terminal.
void ConsoleSetColor(ConsoleColor) {}

void SpeakerSound(int hertz) {
  if (hertz > 0) {
    Capture('\a');
  }
}

void SpeakerSilence() {}

// No real wait: a check runs in microseconds here.
void Delay(int) {}

}  // namespace intcheck
