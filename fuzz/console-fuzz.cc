#include <intcheck/platform/console.h>

#include "fuzz/fuzz_platform.h"
#include <intcheck/platform/speaker.h>

namespace intcheck {

FuzzWorld fuzzWorld;

void ConsoleBind() {}

// The console is kept as CP866 bytes: glyphs are the real platform's.
void ConsoleWrite(const char* bytes, int count) {
  fuzzWorld.console.Add(bytes, count);
}

void ConsoleWriteLineEnd(const char* bytes, int count) {
  fuzzWorld.console.Add(bytes, count);
}

// Colours are not captured: the console is taken to be no terminal.
void ConsoleSetColor(ConsoleColor) {}

void SpeakerSound(int hertz) {
  if (hertz > 0) {
    fuzzWorld.console.Add("\a", 1);
  }
}

void SpeakerSilence() {}

// No real wait: a check runs in microseconds here.
void Delay(int) {}

}  // namespace intcheck
