#pragma once

// The fuzzing platform: a stand-in for the console, speaker, file and process
// operations, linked into the fuzz targets in place of the real ones. Files
// live in memory and fail where the fuzzer says, the console and the standard
// output and error are buffers, and ending the process returns to the fuzzer,
// so one process runs many checks.

#include <cstdint>

namespace intcheck {

// One file of the in-memory file system.
struct FuzzFile {
  const char* path = nullptr;  // matched against the whole path
  const uint8_t* bytes = nullptr;
  int length = 0;
  bool writable = true;  // the read-and-write open succeeds
  int failAt = -1;       // a read at this offset or beyond fails
};

// Bytes a check left in one place, the first Capacity of them.
struct FuzzCapture {
  static constexpr int Capacity = 4096;
  int count = 0;
  char bytes[Capacity];

  void Add(const char* data, int length) {
    for (int i = 0; i < length && count < Capacity; ++i) {
      bytes[count++] = data[i];
    }
  }
};

// What one check may meet, set before it runs, and what it left behind.
struct FuzzWorld {
  static constexpr int MaxFiles = 3;
  static constexpr int MaxVariables = 4;
  // Room for the longest path created: a Windows path's 32767 UTF-16 units
  // at up to three bytes each, and its closing NUL.
  static constexpr int PathCapacity = 3 * 32768;

  FuzzFile files[MaxFiles];
  int fileCount = 0;
  // The file read as standard input, its own offset and the files' chunk and
  // failure; none, where every read fails, when negative.
  int standardInput = -1;
  int chunk = 1;             // the most bytes one read returns
  bool createFails = false;  // of the file created for writing
  bool writeFails = false;
  bool closeFails = false;
  bool replaceFails = false;         // of the created file, given its name
  bool standardOutputFails = false;  // every write to it fails
  bool standardErrorFails = false;
  bool absentBySystem = false;  // opening a missing file fails by the system
  // The environment, each variable as NAME=VALUE; none unless set.
  const char* environment[MaxVariables] = {};
  int environmentCount = 0;

  // A file created for writing, by FileCreate or FileCreateNew.
  bool created = false;
  int createdPathLength = 0;
  char createdPath[PathCapacity];  // the path it was created at
  FuzzCapture written;             // the bytes written to it
  bool replaced = false;           // it took another name
  int replacedPathLength = 0;
  char replacedPath[PathCapacity];  // that name
  bool removed = false;             // it was removed
  FuzzCapture console;              // a beep shows as BEL
  FuzzCapture standardOutput;
  FuzzCapture standardError;
  int standardInputOffset = 0;  // how far standard input is read
};

extern FuzzWorld fuzzWorld;

// Runs a program's main as a whole process: returns the exit code once the
// process ends. Clears what the last process left behind first.
int FuzzRunProcess(int (*main)(int, char**), int argc, char** argv);

}  // namespace intcheck
