#include "platform/console.h"

#include <windows.h>

#include "platform/console-win32.h"
#include "platform/cp866.h"
#include "platform/speaker.h"

namespace {

HANDLE sink = INVALID_HANDLE_VALUE;
// True when the sink is a console: text goes through the console API as
// UTF-16 and colours are text attributes. Otherwise it is UTF-8 bytes.
bool sinkIsConsole = false;
WORD originalAttribute = 0;
// Set once a colour has been set, so the original attribute goes back.
volatile LONG colorChanged = 0;
int toneHertz = 0;

constexpr wchar_t GlyphOf(uint8_t b) {
  return static_cast<wchar_t>(ConsoleGlyph(b));
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr &&
         GetConsoleMode(handle, &mode) != 0;
}

// Writes all bytes, giving up silently when the sink refuses them: a closed
// console must not change the verdict.
void WriteAll(const char* bytes, int count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteFile(sink, bytes, static_cast<DWORD>(count), &written, nullptr) ==
            0 ||
        written == 0) {
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

void WriteAllWide(const wchar_t* text, int count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteConsoleW(sink, text, static_cast<DWORD>(count), &written,
                      nullptr) == 0 ||
        written == 0) {
      return;
    }
    text += written;
    count -= static_cast<int>(written);
  }
}

void WriteConsoleText(const char* bytes, int count) {
  wchar_t text[512];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    if (used == static_cast<int>(sizeof text / sizeof text[0])) {
      WriteAllWide(text, used);
      used = 0;
    }
    text[used++] = GlyphOf(static_cast<uint8_t>(bytes[i]));
  }
  WriteAllWide(text, used);
}

void WritePlainText(const char* bytes, int count) {
  char encoded[1024];
  for (int next = 0; next < count;) {
    WriteAll(encoded, EncodeConsoleText(bytes, count, &next, encoded,
                                        sizeof encoded));
  }
}

int64_t Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace

void ConsoleBind() {
  // The process's console first, as a testing system that redirects
  // standard error still leaves the verdict on the screen; then standard
  // error, which may be a console of its own or a file or pipe.
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  sink = IsConsole(console) ? console : GetStdHandle(STD_ERROR_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (IsConsole(sink) && GetConsoleScreenBufferInfo(sink, &info) != 0) {
    sinkIsConsole = true;
    originalAttribute = info.wAttributes;
  }
}

void ConsoleWrite(const char* bytes, int count) {
  if (sinkIsConsole) {
    WriteConsoleText(bytes, count);
  } else {
    WritePlainText(bytes, count);
  }
}

void ConsoleSetColor(ConsoleColor color) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!sinkIsConsole || GetConsoleScreenBufferInfo(sink, &info) == 0) {
    return;
  }
  // The PC rule, which the console attribute shares: background kept, its
  // intensity (the PC's blink) cleared, the colour in the low four bits.
  const WORD attribute =
      static_cast<WORD>((info.wAttributes & ~0x8F) | (color & 0x0F));
  InterlockedExchange(&colorChanged, 1);
  SetConsoleTextAttribute(sink, attribute);
}

void ConsoleRestore() {
  if (InterlockedExchange(&colorChanged, 0) != 0) {
    SetConsoleTextAttribute(sink, originalAttribute);
  }
}

// The system's tone call takes its length and waits it out, so a tone that
// is started is played by the wait that follows it.
void SpeakerSound(int hertz) { toneHertz = hertz; }

void SpeakerSilence() { toneHertz = 0; }

void Delay(int milliseconds) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  const int64_t end = Ticks() + frequency.QuadPart * milliseconds / 1000;
  // Beep plays a tone and waits for its length; where it cannot play, it
  // may come back early, so the rest of the wait follows in any case.
  if (toneHertz != 0 && sinkIsConsole) {
    Beep(static_cast<DWORD>(toneHertz), static_cast<DWORD>(milliseconds));
  }
  for (int64_t left = end - Ticks(); left > 0; left = end - Ticks()) {
    Sleep(static_cast<DWORD>(left * 1000 / frequency.QuadPart + 1));
  }
}
