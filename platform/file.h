#pragma once

// Files, addressed by the whole path as given on the command line. No
// operation ends the program: each leaves its outcome in the status that
// FileStatus reports.

#include <cstdint>

namespace intcheck {

using FileHandle = int;
inline constexpr FileHandle NoFile = -1;

// Opens an existing file for reading only. Fails for a missing file, a
// directory and a file the user may not read.
FileHandle FileOpenRead(const char* path);

// Opens an existing file for reading and writing without creating,
// truncating or changing it. Fails where the user may not write the file.
FileHandle FileOpenReadWrite(const char* path);

// Creates a file for writing, or truncates it if it exists.
FileHandle FileCreate(const char* path);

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
