#pragma once

// What a platform's console, speaker and process files share: where the
// console writes and how to put it back. Not part of the interface.

#include <cstdint>

namespace intcheck {

// What ConsoleBind found to write to.
enum ConsoleSinkKind : uint8_t {
  SinkPlain,           // a file or a pipe: no colour, no sound
  SinkTerminal,        // a terminal or a Windows console: colours, a beep
  SinkVirtualConsole,  // a Linux virtual console: colours, a tone of its own
};

ConsoleSinkKind ConsoleKind();

// The console's descriptor, for the speaker's device calls on POSIX.
int ConsoleDescriptor();

// Writes bytes to the console as they are, without showing them as glyphs.
void ConsoleWriteRaw(const char* bytes, int count);

// Puts the console's colours back, before the process ends. Safe in a
// signal handler and in the thread Windows runs a console handler on.
void ConsoleRestore();

// Silences a tone still sounding, before the process ends; as safe.
void SpeakerRestore();

}  // namespace intcheck
