#pragma once

// Child processes joined by pipes, as a judge runs an interactor and a
// contestant's program: started with chosen standard input and output,
// watched until they end or a limit passes, killed. Used by the local
// runner; no checker needs it.

#include <cstdint>

#include <intcheck/platform/file.h>

namespace intcheck {

// How a child ended.
enum ChildEndKind : uint8_t {
  ChildRunning,   // not ended yet
  ChildExited,    // it exited; code is its exit code
  ChildSignaled,  // a signal ended it; code is the signal's number
};

struct ChildEnd {
  ChildEndKind kind = ChildRunning;
  int code = 0;
  // When the end was seen, in microseconds of ClockMicroseconds; ends seen
  // together have the same time. A process is seen ending a moment after
  // its files are closed.
  int64_t at = 0;
};

// The most children watched at once.
inline constexpr int ChildCapacity = 4;

// Makes a pipe; ends[0] is read, ends[1] written. Neither end is inherited
// by a child unless given to it as its standard input or output. False when
// the system refuses (no descriptors left).
bool PipeCreate(FileHandle ends[2]);

// Starts arguments[0] (looked up on the PATH when it holds no separator)
// with arguments as its command line (ending with nullptr), input and
// output as its standard input and output and the caller's standard error,
// in a process group of its own, with the signals' default actions and none
// blocked. Returns the child's number, from 0, for the calls below; -1 when
// it cannot be started (ChildStartError says why), or when ChildCapacity
// children are watched already.
int ChildStart(const char* const* arguments, FileHandle input,
               FileHandle output);

// The system's text for why the last ChildStart failed.
const char* ChildStartError();

// How child has ended, ChildRunning while it runs. Seen as soon as it ends,
// without a call to wait for it.
ChildEnd ChildState(int child);

// Kills child and its process group at once (a kill that cannot be caught),
// if it still runs.
void ChildKill(int child);

// Kills every child that still runs and forgets them all. Safe in a handler
// of ProcessOnEndingRequest.
void ChildKillAll();

// A monotonic clock, in microseconds.
int64_t ClockMicroseconds();

// What WaitForEvent watches of a handle.
struct WaitItem {
  FileHandle file = NoFile;
  bool read = false;   // ready when there are bytes or the end to read
  bool write = false;  // ready when a write would take bytes
  // Set by WaitForEvent: ready as asked, or the other end closed.
  bool ready = false;
  bool closed = false;  // a write end whose reader has gone
};

// Waits until a watched child ends, an item is ready (or, for every item,
// its other end has closed) or timeoutMicroseconds pass (a negative
// timeout waits without a limit). Items with NoFile are skipped.
void WaitForEvent(WaitItem* items, int count, int64_t timeoutMicroseconds);

// Makes reads and writes of file return at once: FileReadSome and
// FileWriteSome below.
void FileSetNonBlocking(FileHandle file);

// What FileReadSome and FileWriteSome return besides a count of bytes.
inline constexpr int FileWouldWait = -1;  // nothing now; try again later
inline constexpr int FileBroken = -2;     // an error, or the reader has gone

// Reads what is there, up to capacity bytes, of a non-blocking file: the
// count, 0 at its end, FileWouldWait or FileBroken.
int FileReadSome(FileHandle file, uint8_t* buffer, int capacity);

// Writes what the file takes now, up to count bytes: the count written,
// FileWouldWait or FileBroken (the reader has gone). Never a signal.
int FileWriteSome(FileHandle file, const uint8_t* bytes, int count);

// The name of a signal ("SIGSEGV"), or nullptr for a number it does not
// know.
const char* SignalName(int number);

// Whether the signal is the one a write to a pipe without a reader raises.
bool SignalIsBrokenPipe(int number);

}  // namespace intcheck
