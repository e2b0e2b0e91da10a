#include <intcheck/platform/file.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

namespace {

bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;

// The open failures a name can meet without the system being at fault;
// every other errno is OpenFaultSystem.
constexpr struct {
  int error;
  FileOpenFault fault;
} OpenFaults[] = {
    {ENOENT, OpenFaultAbsent}, {ENOTDIR, OpenFaultAbsent},
    {ELOOP, OpenFaultAbsent},  {EISDIR, OpenFaultNotAFile},
    {EACCES, OpenFaultDenied}, {EPERM, OpenFaultDenied},
};

FileOpenFault FaultOf(int error) {
  for (const auto& known : OpenFaults) {
    if (known.error == error) {
      return known.fault;
    }
  }
  return OpenFaultSystem;
}

FileHandle Checked(int fd) {
  if (fd < 0) {
    statusOk = false;
    lastOpenFault = FaultOf(errno);
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return fd;
}

FileIdentity IdentityOf(int result, const struct stat& info) {
  FileIdentity identity;
  if (result == 0 && S_ISREG(info.st_mode)) {
    identity.known = true;
    identity.volume = static_cast<uint64_t>(info.st_dev);
    identity.index = static_cast<uint64_t>(info.st_ino);
  }
  return identity;
}

}  // namespace

FileHandle FileOpenRead(const char* path) {
  const int fd = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  struct stat info;
  if (fd >= 0) {
    const int error = fstat(fd, &info) != 0   ? errno
                      : S_ISDIR(info.st_mode) ? EISDIR
                                              : 0;
    if (error != 0) {
      close(fd);
      errno = error;
      return Checked(-1);
    }
  }
  return Checked(fd);
}

FileHandle FileOpenReadWrite(const char* path) {
  return Checked(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
}

// Opened without waiting, so that a named pipe with no reader fails (ENXIO)
// instead of blocking; then waiting again, so that a reader that is slow to
// empty the pipe still gets every byte. No other status flag is set.
FileHandle FileCreate(const char* path) {
  const int fd = open(
      path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK,
      0666);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, 0);
  }
  return Checked(fd);
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

FileIdentity FileIdentityOf(FileHandle file) {
  struct stat info = {};
  const int result = fstat(file, &info);
  return IdentityOf(result, info);
}

FileIdentity FileIdentityAt(const char* path) {
  struct stat info = {};
  const int result = stat(path, &info);
  return IdentityOf(result, info);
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
