#pragma once

// Files, addressed by the whole path as given on the command line. No
// operation ends the program: each leaves its outcome in the status that
// FileStatus reports.

#include <cstdint>

namespace intcheck {

using FileHandle = int;
inline constexpr FileHandle NoFile = -1;

// Why the last open or create failed. The first three are what a name given
// by a testing system meets when a program left no usable file there; the
// last is the system's own trouble (no descriptor or memory left, an I/O
// error, a name longer than the system allows).
enum FileOpenFault : uint8_t {
  OpenFaultNone,      // the last open succeeded
  OpenFaultAbsent,    // no file by that name, or a path through a non-folder
                      // or a loop of links
  OpenFaultNotAFile,  // a folder
  OpenFaultDenied,    // the user may not open it so
  OpenFaultSystem,    // anything else
};

// What tells files apart: two names of one file on disk have the same.
struct FileIdentity {
  bool known = false;  // false for a device, a pipe, a folder or no file
  uint64_t volume = 0;
  uint64_t index = 0;
};

// Opens an existing file for reading only. Fails for a missing file, a
// directory and a file the user may not read.
FileHandle FileOpenRead(const char* path);

// Opens an existing file for reading and writing without creating,
// truncating or changing it. Fails where the user may not write the file.
FileHandle FileOpenReadWrite(const char* path);

// Creates a file for writing, or truncates it if it exists. Never waits: a
// named pipe that nobody reads refuses it.
FileHandle FileCreate(const char* path);

// Why the last FileOpenRead, FileOpenReadWrite or FileCreate failed.
FileOpenFault FileLastOpenFault();

// The identity of the regular file open as file, or named by path. Neither
// changes the status.
FileIdentity FileIdentityOf(FileHandle file);
FileIdentity FileIdentityAt(const char* path);
// The process's standard input, output and error as it was started with
// them: a file, a pipe or a terminal, open already; NoFile on Windows when
// the process has none.
FileHandle FileStandardInput();
FileHandle FileStandardOutput();
FileHandle FileStandardError();

// The length of an open file in bytes.
int64_t FileLength(FileHandle file);

// Reads up to capacity bytes; returns how many were read, 0 at the end.
int FileRead(FileHandle file, uint8_t* buffer, int capacity);

// Writes all count bytes; a short write is a failure.
void FileWrite(FileHandle file, const char* bytes, int count);

void FileClose(FileHandle file);

// True when every file operation since the last call succeeded. Consulting
// the status clears it.
bool FileStatusOk();

}  // namespace intcheck
