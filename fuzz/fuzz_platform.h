#pragma once

// The fuzzing platform: a stand-in for the console, speaker, file and process
// operations, linked into the fuzz targets in place of the real ones. Files
// live in memory and fail where the fuzzer says, the console is a buffer, and
// ending the process returns to the fuzzer, so one process runs many checks.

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

// What one check may meet, set before it runs, and what it left behind.
struct FuzzWorld {
  static constexpr int MaxFiles = 3;
  static constexpr int Capacity = 4096;

  FuzzFile files[MaxFiles];
  int fileCount = 0;
  int chunk = 1;             // the most bytes one read returns
  bool createFails = false;  // of the file created for writing
  bool writeFails = false;
  bool closeFails = false;
  bool absentBySystem = false;  // opening a missing file fails by the system

  bool created = false;  // a file was created for writing
  int writtenCount = 0;
  char written[Capacity];  // the bytes written to it
  int consoleCount = 0;
  char console[Capacity];  // console bytes; a beep shows as BEL
};

extern FuzzWorld fuzzWorld;

// Runs a program's main as a whole process: returns the exit code once the
// process ends. Clears what the last process left behind first.
int FuzzRunProcess(int (*main)(int, char**), int argc, char** argv);

}  // namespace intcheck
