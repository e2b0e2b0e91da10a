#include <intcheck/platform/console.h>

#include <windows.h>

#include <intcheck/platform/console_sink.h>
#include <intcheck/text/cp866.h>

namespace intcheck {

namespace {

HANDLE sink = INVALID_HANDLE_VALUE;
// True when the sink is a console: text goes through the console API as
// UTF-16 and colours are text attributes. Otherwise it is UTF-8 bytes.
bool sinkIsConsole = false;
WORD originalAttribute = 0;
// Set once a colour has been set, so the original attribute goes back.
volatile LONG colorChanged = 0;

constexpr wchar_t GlyphOf(uint8_t b, bool lineEnd) {
  return static_cast<wchar_t>(ConsoleGlyph(b, lineEnd));
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr &&
         GetConsoleMode(handle, &mode) != 0;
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

void WriteConsoleText(const char* bytes, int count, bool lineEnd) {
  wchar_t text[512];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    if (used == static_cast<int>(sizeof text / sizeof text[0])) {
      WriteAllWide(text, used);
      used = 0;
    }
    text[used++] = GlyphOf(static_cast<uint8_t>(bytes[i]), lineEnd);
  }
  WriteAllWide(text, used);
}

void WritePlainText(const char* bytes, int count, bool lineEnd) {
  char encoded[1024];
  for (int next = 0; next < count;) {
    ConsoleWriteRaw(encoded, EncodeConsoleText(bytes, count, &next, encoded,
                                               sizeof encoded, lineEnd));
  }
}

void WriteShown(const char* bytes, int count, bool lineEnd) {
  if (sinkIsConsole) {
    WriteConsoleText(bytes, count, lineEnd);
  } else {
    WritePlainText(bytes, count, lineEnd);
  }
}

}  // namespace

// Writes all bytes, giving up silently when the sink refuses them: a closed
// console must not change the verdict.
void ConsoleWriteRaw(const char* bytes, int count) {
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

ConsoleSinkKind ConsoleKind() {
  return sinkIsConsole ? SinkTerminal : SinkPlain;
}

// Windows has no console descriptor; its speaker needs none.
int ConsoleDescriptor() { return -1; }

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
  WriteShown(bytes, count, false);
}

void ConsoleWriteLineEnd(const char* bytes, int count) {
  WriteShown(bytes, count, true);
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

}  // namespace intcheck
