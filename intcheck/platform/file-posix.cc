#include <intcheck/platform/file.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

namespace {

// Stays false through later successes until FileStatusOk reads it.
bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;
// Neither a later success nor FileStatusOk resets this, so it tells something only after a
// failure.
FileError lastError = FileErrorNone;

constexpr struct {
  int error;
  FileError meaning;
} Errors[] = {
    {ENOENT, FileErrorAbsent},        {ENOTDIR, FileErrorNotAFolder},
    {EACCES, FileErrorDenied},        {EPERM, FileErrorDenied},
    {EROFS, FileErrorReadOnly},       {EISDIR, FileErrorFolder},
    {EEXIST, FileErrorExists},        {ENOTEMPTY, FileErrorFolder},
    {ENOSPC, FileErrorNoSpace},       {EDQUOT, FileErrorNoSpace},
    {EFBIG, FileErrorTooLarge},       {EMFILE, FileErrorNoDescriptors},
    {ENFILE, FileErrorNoDescriptors}, {ENAMETOOLONG, FileErrorNameTooLong},
    {EIO, FileErrorInputOutput},
};

// Records a failure, and why, from errno.
void Fail() {
  // errno must still be that of the failed call, so nothing that may change it can come between
  // the two.
  statusOk = false;
  lastError = FileErrorOther;
  for (const auto& known : Errors) {
    if (known.error == errno) {
      lastError = known.meaning;
    }
  }
}

// Waits until file can be read or written, as events asks; false when the
// wait itself fails.
bool AwaitReady(FileHandle file, short events) {
  pollfd watched = {file, events, 0};
  for (;;) {
    // The wait has no time limit. An error or hang-up on the file ends it too, and the repeated
    // read or write then meets that condition itself.
    if (poll(&watched, 1, -1) >= 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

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
    // Both records are made from the same errno, the fault for the open alone and the error for
    // the general status.
    lastOpenFault = FaultOf(errno);
    Fail();
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return fd;
}

FileIdentity IdentityOf(int result, const struct stat& info) {
  FileIdentity identity;
  // Device and inode are needed together, as inode numbers repeat across devices. A failed call's
  // info is not looked at, and anything but a regular file gets no identity.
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
    // Opening a folder for reading succeeds, so it is found here and reported as EISDIR, which
    // becomes OpenFaultNotAFile.
    const int error = fstat(fd, &info) != 0   ? errno
                      : S_ISDIR(info.st_mode) ? EISDIR
                                              : 0;
    if (error != 0) {
      close(fd);
      // Put back after close, which may change errno, so that Checked sees the real cause.
      errno = error;
      return Checked(-1);
    }
  }
  return Checked(fd);
}

FileHandle FileOpenReadWrite(const char* path) {
  // No folder check is needed: the system itself refuses to open one for writing, with EISDIR.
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
    // F_SETFL leaves the access mode and close-on-exec alone, so 0 clears O_NONBLOCK and the file
    // stays open for writing.
    fcntl(fd, F_SETFL, 0);
  }
  return Checked(fd);
}

// O_EXCL refuses any name that is taken, a symbolic link included, and
// O_NOFOLLOW says so again; O_NONBLOCK keeps a named pipe (which O_EXCL
// refuses anyway) from waiting.
FileHandle FileCreateNew(const char* path) {
  const int fd = open(path,
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                          O_CLOEXEC | O_NONBLOCK,
                      0666);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, 0);
  }
  return Checked(fd);
}

void FileReplace(const char* from, const char* to) {
  // Within one file system the new name changes over in a single step, so others see the old file
  // or the new one. Across file systems rename fails with EXDEV, recorded as FileErrorOther.
  if (rename(from, to) != 0) {
    Fail();
  }
}

// Linux renames without replacing in one step, so that the file never has
// two names, which another validator would refuse as a hard link. Elsewhere,
// and on a file system that cannot, a hard link is made only where the name
// is free, and the old name then goes; without hard links, a rename after a
// look that the name is free.
void FileRenameNew(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    Fail();
    return;
  }
#endif
  if (link(from, to) == 0) {
    unlink(from);
    return;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
    Fail();
    return;
  }
  struct stat info;
  if (lstat(to, &info) == 0) {
    errno = EEXIST;
    Fail();
    return;
  }
  if (rename(from, to) != 0) {
    Fail();
  }
}

void FileRemove(const char* path) {
  // A name that is already absent counts as a failure too, recorded as FileErrorAbsent.
  if (unlink(path) != 0) {
    Fail();
  }
}

// O_NOFOLLOW refuses a symbolic link at the end; O_NONBLOCK keeps a named
// pipe from waiting, and is then cleared, O_APPEND kept.
FileHandle FileOpenAppend(const char* path) {
  const int fd = open(path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY |
                                O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, O_APPEND);
  }
  return Checked(fd);
}

namespace {

// Opens without O_NONBLOCK, so that a named pipe's open waits for its other
// end; a signal handled meanwhile does not end the wait.
FileHandle OpenWaiting(const char* path, int flags) {
  int fd = -1;
  do {
    fd = open(path, flags | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return Checked(fd);
}

}  // namespace

FileHandle FileOpenPipeForWriting(const char* path) {
  return OpenWaiting(path, O_WRONLY);
}

FileHandle FileOpenPipeForReading(const char* path) {
  return OpenWaiting(path, O_RDONLY);
}

// O_APPEND places each write at the end as it happens; a regular file takes
// one write whole before another's.
void FileAppendWhole(FileHandle file, const char* bytes, int count) {
  ssize_t written = 0;
  do {
    written = write(file, bytes, static_cast<size_t>(count));
  } while (written < 0 && errno == EINTR);
  if (written == count) {
    return;
  }
  if (written > 0) {
    const off_t end = lseek(file, 0, SEEK_CUR);
    if (end >= written) {
      const int error = ftruncate(file, end - written);
      (void)error;
    }
    errno = ENOSPC;
  } else if (written == 0) {
    errno = EIO;
  }
  Fail();
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

FileError FileLastError() { return lastError; }

FileEntry FileEntryAt(const char* path) {
  struct stat info = {};
  FileEntry entry;
  // lstat describes a symbolic link itself and not its target; otherwise EntryLink could not come
  // up.
  if (lstat(path, &info) != 0) {
    return entry;
  }
  entry.kind = S_ISREG(info.st_mode)   ? EntryRegular
               : S_ISLNK(info.st_mode) ? EntryLink
               : S_ISDIR(info.st_mode) ? EntryFolder
                                       : EntryOther;
  entry.links = static_cast<uint32_t>(info.st_nlink);
  return entry;
}

void FileCheckWritableFolder(const char* path) {
  struct stat info = {};
  if (stat(path, &info) != 0) {
    Fail();
    return;
  }
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    Fail();
    return;
  }
  // By the effective user's rights, which the creation would meet.
  if (faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) != 0) {
    Fail();
  }
}

bool FileIsTerminal(FileHandle file) { return isatty(file) == 1; }

FileIdentity FileIdentityOf(FileHandle file) {
  struct stat info = {};
  const int result = fstat(file, &info);
  return IdentityOf(result, info);
}

FileIdentity FileIdentityAt(const char* path) {
  struct stat info = {};
  // stat follows links, so a path through a link has the same identity as the file opened by it.
  const int result = stat(path, &info);
  return IdentityOf(result, info);
}

FileHandle FileStandardInput() { return STDIN_FILENO; }

FileHandle FileStandardOutput() { return STDOUT_FILENO; }

namespace {

// Standard error as the process was started with it; another descriptor
// once FileSilenceStandardError has kept it.
int standardError = STDERR_FILENO;

}  // namespace

FileHandle FileStandardError() { return standardError; }

void FileSilenceStandardError() {
  const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (kept < 0) {
    return;
  }
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0 || dup2(null, STDERR_FILENO) < 0) {
    close(kept);
  } else {
    standardError = kept;
  }
  if (null >= 0) {
    close(null);
  }
}

int64_t FileLength(FileHandle file) {
  struct stat info;
  if (fstat(file, &info) != 0) {
    Fail();
    // An empty file gives 0 as well; only the status tells the two apart.
    return 0;
  }
  return info.st_size;
}

// Returns what a single read delivers, which may be less than capacity. 0 is the end of the file
// or a failure, told apart by the status.
int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  for (;;) {
    const ssize_t got = read(file, buffer, static_cast<size_t>(capacity));
    if (got >= 0) {
      return static_cast<int>(got);
    }
    const bool wait = errno == EAGAIN || errno == EWOULDBLOCK;
    // An interrupted read is repeated at once, and one on a non-blocking descriptor after waiting
    // for data. When the wait fails, errno is that of poll, and Fail records it.
    if (errno != EINTR && !(wait && AwaitReady(file, POLLIN))) {
      Fail();
      return 0;
    }
  }
}

// Goes on after partial writes until all bytes are out. After a failure the file may hold the
// first part of them.
void FileWrite(FileHandle file, const char* bytes, int count) {
  while (count > 0) {
    const ssize_t written = write(file, bytes, static_cast<size_t>(count));
    const bool wait = written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if ((written < 0 && errno == EINTR) ||
        (wait && AwaitReady(file, POLLOUT))) {
      continue;
    }
    if (written <= 0) {
      // A write that returns 0 sets no errno, so one is supplied; otherwise Fail would record
      // whatever an earlier call left there.
      if (written == 0) {
        errno = EIO;
      }
      Fail();
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

void FileClose(FileHandle file) {
  // Closing can report a write error that the system held back, so its result counts like that of
  // a write. It is not repeated on failure.
  if (close(file) != 0) {
    Fail();
  }
}

bool FileStatusOk() {
  // Reading clears the flag, so a second call straight after gives true: keep the answer if it is
  // needed twice.
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
