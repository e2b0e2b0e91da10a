#include <intcheck/platform/file.h>

#include <intcheck/fuzz/fuzz_platform.h>

namespace intcheck {

namespace {

// Handles 0 to MaxFiles - 1 read files; WriteHandle is the created file.
constexpr FileHandle WriteHandle = FuzzWorld::MaxFiles;

bool statusOk = true;
int offsets[FuzzWorld::MaxFiles];

bool SamePath(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a, ++b;
  }
  return *a == *b;
}

FileHandle Find(const char* path) {
  for (int i = 0; i < fuzzWorld.fileCount; ++i) {
    if (SamePath(fuzzWorld.files[i].path, path)) {
      return i;
    }
  }
  statusOk = false;
  return NoFile;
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
    return NoFile;
  }
  // A second handle of the same file: only its length is ever taken.
  return file;
}

FileHandle FileCreate(const char* path) {
  if (fuzzWorld.createFails || path[0] == '\0') {
    statusOk = false;
    return NoFile;
  }
  fuzzWorld.created = true;
  fuzzWorld.writtenCount = 0;
  return WriteHandle;
}

// No fuzz target reads or writes the standard handles: each is no file, on
// which every operation fails.
FileHandle FileStandardInput() { return NoFile; }

FileHandle FileStandardOutput() { return NoFile; }

FileHandle FileStandardError() { return NoFile; }

int64_t FileLength(FileHandle file) {
  if (file < 0 || file >= fuzzWorld.fileCount) {
    statusOk = false;
    return 0;
  }
  return fuzzWorld.files[file].length;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  if (file < 0 || file >= fuzzWorld.fileCount || capacity <= 0) {
    statusOk = false;
    return 0;
  }
  const FuzzFile& f = fuzzWorld.files[file];
  int& offset = offsets[file];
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

void FileWrite(FileHandle file, const char* bytes, int count) {
  if (file != WriteHandle || fuzzWorld.writeFails) {
    statusOk = false;
    return;
  }
  for (int i = 0; i < count && fuzzWorld.writtenCount < FuzzWorld::Capacity;
       ++i) {
    fuzzWorld.written[fuzzWorld.writtenCount++] = bytes[i];
  }
}

void FileClose(FileHandle file) {
  if (file < 0 || file > WriteHandle ||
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
