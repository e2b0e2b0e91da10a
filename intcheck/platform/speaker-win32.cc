#include <intcheck/platform/speaker.h>

#include <windows.h>

#include <intcheck/platform/console_sink.h>

namespace intcheck {

namespace {

int toneHertz = 0;

int64_t Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

// The system's tone call takes its length and waits it out, so a tone that
// is started is played by the wait that follows it.
void SpeakerSound(int hertz) { toneHertz = hertz; }

void SpeakerSilence() { toneHertz = 0; }

// Beep returns only once its tone has ended: nothing is left sounding.
void SpeakerRestore() {}

void Delay(int milliseconds) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  const int64_t end = Ticks() + frequency.QuadPart * milliseconds / 1000;
  // Beep plays a tone and waits for its length; where it cannot play, it
  // may come back early, so the rest of the wait follows in any case.
  if (toneHertz != 0 && ConsoleKind() != SinkPlain) {
    Beep(static_cast<DWORD>(toneHertz), static_cast<DWORD>(milliseconds));
  }
  for (int64_t left = end - Ticks(); left > 0; left = end - Ticks()) {
    Sleep(static_cast<DWORD>(left * 1000 / frequency.QuadPart + 1));
  }
}

}  // namespace intcheck
