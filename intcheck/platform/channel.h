#pragma once

// The channel to a program the process talks with while it runs: a write
// that tells a reader that has gone, or stopped reading, from a slow one,
// and never waits without end. A broken pipe is no signal: ProcessStart
// ignores SIGPIPE.

#include <cstdint>

#include <intcheck/platform/file.h>

namespace intcheck {

enum ChannelStatus : uint8_t {
  ChannelWritten,  // every byte was written
  ChannelStopped,  // the reader has closed its end, or stopped taking bytes
  ChannelFailed,   // any other failure
};

// Whether file is open for writing: a channel can be written to.
bool ChannelWritable(FileHandle file);

// Writes all count bytes to file, waiting while the reader takes them:
// ChannelStopped when the reader's end is closed, or when the channel stays
// full for stallMilliseconds with nothing taken.
ChannelStatus ChannelWrite(FileHandle file, const char* bytes, int count,
                           int stallMilliseconds);

// Closes the process's standard output, so that its reader sees the end at
// once, and leaves the null device in its place: nothing opened later takes
// the standard output's number, and a stray write goes nowhere.
void ChannelCloseStandardOutput();

}  // namespace intcheck
