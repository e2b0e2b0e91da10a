#pragma once

// The text console: where verdicts are shown. Never the standard output, so
// redirecting that does not capture them.

#include <cstdint>

namespace intcheck {

// The 16 colours of the PC text palette, in its order.
enum ConsoleColor : uint8_t {
  ColorBlack,
  ColorBlue,
  ColorGreen,
  ColorCyan,
  ColorRed,
  ColorMagenta,
  ColorBrown,
  ColorLightGray,
  ColorDarkGray,
  ColorLightBlue,
  ColorLightGreen,
  ColorLightCyan,
  ColorLightRed,
  ColorLightMagenta,
  ColorYellow,
  ColorWhite,
};

// Binds the console for coloured output; called once at start-up.
void ConsoleBind();

// Writes CP866 bytes of a text at the cursor in the current colour, every
// byte as its glyph, CR and LF too: a text cannot end a line or go back
// over one.
void ConsoleWrite(const char* bytes, int count);

// Writes the checker's own line end, as ConsoleWrite does but with CR and
// LF acting as controls.
void ConsoleWriteLineEnd(const char* bytes, int count);

// Sets the foreground colour and keeps the background.
void ConsoleSetColor(ConsoleColor color);

}  // namespace intcheck
