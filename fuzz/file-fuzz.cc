#include <intcheck/platform/file.h>

#include "fuzz/fuzz_platform.h"

namespace intcheck {

namespace {

// Handles 0 to MaxFiles - 1 are files opened by path; then the created file
// and the three standard handles.
constexpr FileHandle WriteHandle = FuzzWorld::MaxFiles;
constexpr FileHandle InputHandle = WriteHandle + 1;
constexpr FileHandle OutputHandle = WriteHandle + 2;
constexpr FileHandle ErrorHandle = WriteHandle + 3;

bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;
int offsets[FuzzWorld::MaxFiles];

bool SamePath(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a, ++b;
  }
  return *a == *b;
}

int Index(const char* path) {
  for (int i = 0; i < fuzzWorld.fileCount; ++i) {
    if (SamePath(fuzzWorld.files[i].path, path)) {
      return i;
    }
  }
  return -1;
}

FileHandle Find(const char* path) {
  const int index = Index(path);
  if (index < 0) {
    statusOk = false;
    lastOpenFault =
        fuzzWorld.absentBySystem ? OpenFaultSystem : OpenFaultAbsent;
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return index;
}

// Reads from f at offset, at most the world's chunk, stopping short of the
// offset that fails.
int ReadAt(const FuzzFile& f, int& offset, uint8_t* buffer, int capacity) {
  if (f.failAt >= 0 && offset >= f.failAt) {
    statusOk = false;
    return 0;
  }
  int count = f.length - offset;
  if (f.failAt >= 0 && f.failAt - offset < count) {
    count = f.failAt - offset;
  }
  count = count < capacity ? count : capacity;
  count = count < fuzzWorld.chunk ? count : fuzzWorld.chunk;
  for (int i = 0; i < count; ++i) {
    buffer[i] = f.bytes[offset + i];
  }
  offset += count;
  return count;
}

}  // namespace

FileHandle FileOpenRead(const char* path) {
  const FileHandle file = Find(path);
  if (file != NoFile) {
    offsets[file] = 0;
  }
  return file;
}

FileHandle FileOpenReadWrite(const char* path) {
  const FileHandle file = Find(path);
  if (file != NoFile && !fuzzWorld.files[file].writable) {
    statusOk = false;
    lastOpenFault = OpenFaultDenied;
    return NoFile;
  }
  // A second handle of the same file: only its length is ever taken.
  return file;
}

FileHandle FileCreate(const char* path) {
  if (fuzzWorld.createFails || path[0] == '\0') {
    statusOk = false;
    lastOpenFault = OpenFaultSystem;
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  fuzzWorld.created = true;
  int length = 0;
  while (path[length] != '\0' && length < FuzzWorld::PathCapacity) {
    fuzzWorld.createdPath[length] = path[length];
    ++length;
  }
  fuzzWorld.createdPathLength = length;
  fuzzWorld.written.count = 0;
  return WriteHandle;
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

// A read file's identity is its place in the world; the created file and
// the standard handles have none, as none is yet any path's.
FileIdentity FileIdentityOf(FileHandle file) {
  FileIdentity identity;
  if (file >= 0 && file < fuzzWorld.fileCount) {
    identity.known = true;
    identity.index = static_cast<uint64_t>(file);
  }
  return identity;
}

FileIdentity FileIdentityAt(const char* path) {
  const int index = Index(path);
  return index < 0 ? FileIdentity{} : FileIdentityOf(index);
}

// Without a standard input every operation on it fails, as on NoFile.
FileHandle FileStandardInput() {
  return fuzzWorld.standardInput >= 0 ? InputHandle : NoFile;
}

FileHandle FileStandardOutput() { return OutputHandle; }

FileHandle FileStandardError() { return ErrorHandle; }

int64_t FileLength(FileHandle file) {
  if (file < 0 || file >= fuzzWorld.fileCount) {
    statusOk = false;
    return 0;
  }
  return fuzzWorld.files[file].length;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  const bool byPath = file >= 0 && file < fuzzWorld.fileCount;
  const bool standard = file == InputHandle && fuzzWorld.standardInput >= 0;
  if ((!byPath && !standard) || capacity <= 0) {
    statusOk = false;
    return 0;
  }
  if (standard) {
    return ReadAt(fuzzWorld.files[fuzzWorld.standardInput],
                  fuzzWorld.standardInputOffset, buffer, capacity);
  }
  return ReadAt(fuzzWorld.files[file], offsets[file], buffer, capacity);
}

void FileWrite(FileHandle file, const char* bytes, int count) {
  struct Sink {
    FileHandle handle;
    bool fails;
    FuzzCapture* capture;
  };
  const Sink sinks[] = {
      {WriteHandle, fuzzWorld.writeFails, &fuzzWorld.written},
      {OutputHandle, fuzzWorld.standardOutputFails, &fuzzWorld.standardOutput},
      {ErrorHandle, fuzzWorld.standardErrorFails, &fuzzWorld.standardError},
  };
  for (const Sink& sink : sinks) {
    if (sink.handle == file && !sink.fails) {
      sink.capture->Add(bytes, count);
      return;
    }
  }
  statusOk = false;
}

void FileClose(FileHandle file) {
  if (file < 0 || file > ErrorHandle ||
      (file == WriteHandle && fuzzWorld.closeFails)) {
    statusOk = false;
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
