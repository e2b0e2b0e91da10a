/*
 * Wraps POSIX descriptors so that failures are collected instead of thrown or ending the program:
 * a failing call clears one shared flag, and later successes do not set it again. FileStatusOk
 * reads the flag and resets it, so a caller can create, write and close in a row and ask once at
 * the end. The three open functions pass through Checked, which turns a negative descriptor into
 * NoFile.
 */
#include <intcheck/platform/file.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

namespace {

bool statusOk = true;

FileHandle Checked(int fd) {
  if (fd < 0) {
    statusOk = false;
    return NoFile;
  }
  return fd;
}

}  // namespace

FileHandle FileOpenRead(const char* path) {
  const int fd = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  struct stat info;
  // A read-only open succeeds on a directory, so fstat is needed to refuse one; the descriptor is
  // closed first or it would leak.
  if (fd >= 0 && (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))) {
    close(fd);
    return Checked(-1);
  }
  return Checked(fd);
}

FileHandle FileOpenReadWrite(const char* path) {
  return Checked(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
}

FileHandle FileCreate(const char* path) {
  return Checked(
      open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666));
}

FileHandle FileStandardInput() { return STDIN_FILENO; }

FileHandle FileStandardOutput() { return STDOUT_FILENO; }

FileHandle FileStandardError() { return STDERR_FILENO; }

int64_t FileLength(FileHandle file) {
  struct stat info;
  if (fstat(file, &info) != 0) {
    statusOk = false;
    return 0;
  }
  return info.st_size;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  for (;;) {
    const ssize_t got = read(file, buffer, static_cast<size_t>(capacity));
    if (got >= 0) {
      return static_cast<int>(got);
    }
    if (errno != EINTR) {
      statusOk = false;
      // A failure returns 0 just as the end of the file does; only the status tells them apart.
      return 0;
    }
  }
}

void FileWrite(FileHandle file, const char* bytes, int count) {
  while (count > 0) {
    const ssize_t written = write(file, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      statusOk = false;
      return;
    }
    // After a short write the loop goes on with the rest: 4 of 10 bytes written leaves 6 to send.
    bytes += written;
    count -= static_cast<int>(written);
  }
}

void FileClose(FileHandle file) {
  if (close(file) != 0) {
    statusOk = false;
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
