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
FileError lastError = FileErrorNone;
int offsets[FuzzWorld::MaxFiles];

void Fail(FileError error) {
  statusOk = false;
  lastError = error;
}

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
    Fail(FileErrorAbsent);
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
    Fail(FileErrorInputOutput);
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

// Copies a path into dest with its closing NUL, cut to fit; returns its
// length.
int CopyPath(const char* path, char* dest) {
  int length = 0;
  while (path[length] != '\0' && length < FuzzWorld::PathCapacity - 1) {
    dest[length] = path[length];
    ++length;
  }
  dest[length] = '\0';
  return length;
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
    Fail(FileErrorDenied);
    lastOpenFault = OpenFaultDenied;
    return NoFile;
  }
  // A second handle of the same file: only its length is ever taken.
  return file;
}

// The created file is the one file written: a later one takes the place of
// the last.
FileHandle FileCreate(const char* path) {
  if (fuzzWorld.createFails || path[0] == '\0') {
    Fail(FileErrorDenied);
    lastOpenFault = OpenFaultSystem;
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  fuzzWorld.created = true;
  fuzzWorld.createdPathLength = CopyPath(path, fuzzWorld.createdPath);
  fuzzWorld.written.count = 0;
  return WriteHandle;
}

FileHandle FileCreateNew(const char* path) {
  if (Index(path) >= 0) {
    Fail(FileErrorExists);
    lastOpenFault = OpenFaultSystem;
    return NoFile;
  }
  return FileCreate(path);
}

// Only the created file moves.
void FileReplace(const char* from, const char* to) {
  if (fuzzWorld.replaceFails || !fuzzWorld.created ||
      !SamePath(from, fuzzWorld.createdPath)) {
    Fail(FileErrorDenied);
    return;
  }
  fuzzWorld.replaced = true;
  fuzzWorld.replacedPathLength = CopyPath(to, fuzzWorld.replacedPath);
}

// As FileReplace, where no file of the world has the name.
void FileRenameNew(const char* from, const char* to) {
  if (Index(to) >= 0) {
    Fail(FileErrorExists);
    return;
  }
  FileReplace(from, to);
}

// The files of the world are only read: none opens to be added to.
FileHandle FileOpenAppend(const char*) {
  Fail(FileErrorDenied);
  lastOpenFault = OpenFaultDenied;
  return NoFile;
}

void FileAppendWhole(FileHandle, const char*, int) { Fail(FileErrorDenied); }

// The fuzzed checks have no named pipes.
FileHandle FileOpenPipeForWriting(const char*) {
  Fail(FileErrorAbsent);
  lastOpenFault = OpenFaultAbsent;
  return NoFile;
}

FileHandle FileOpenPipeForReading(const char*) {
  Fail(FileErrorAbsent);
  lastOpenFault = OpenFaultAbsent;
  return NoFile;
}

void FileRemove(const char* path) {
  if (!fuzzWorld.created || !SamePath(path, fuzzWorld.createdPath)) {
    Fail(FileErrorAbsent);
    return;
  }
  fuzzWorld.removed = true;
}

FileError FileLastError() { return lastError; }

// The files of the world are regular, with one name each.
FileEntry FileEntryAt(const char* path) {
  FileEntry entry;
  if (Index(path) >= 0) {
    entry.kind = EntryRegular;
    entry.links = 1;
  }
  return entry;
}

// Every folder of the world takes files: the create itself may fail.
void FileCheckWritableFolder(const char*) {}

// Nobody reads the fuzzing platform's streams at a terminal.
bool FileIsTerminal(FileHandle) { return false; }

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

// The fuzzed world's standard error is its own already.
void FileSilenceStandardError() {}

int64_t FileLength(FileHandle file) {
  if (file < 0 || file >= fuzzWorld.fileCount) {
    Fail(FileErrorOther);
    return 0;
  }
  return fuzzWorld.files[file].length;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  const bool byPath = file >= 0 && file < fuzzWorld.fileCount;
  const bool standard = file == InputHandle && fuzzWorld.standardInput >= 0;
  if ((!byPath && !standard) || capacity <= 0) {
    Fail(FileErrorOther);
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
  Fail(FileErrorNoSpace);
}

void FileClose(FileHandle file) {
  if (file < 0 || file > ErrorHandle ||
      (file == WriteHandle && fuzzWorld.closeFails)) {
    Fail(FileErrorInputOutput);
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
