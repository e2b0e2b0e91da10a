// A library for the fault tests to preload into the dynamically linked
// checker: it makes the file operations on one named file fail with EIO.
//   INTCHECK_FAIL_READ=OFFSET:PATH  reads of PATH return its bytes before
//                                   OFFSET, then fail
//   INTCHECK_FAIL_CLOSE=PATH        closing PATH fails (it is closed all the
//                                   same, as the kernel does)
// PATH is absolute, a pattern of the shell's (a temporary file's name holds
// the process's number), matched against the path the descriptor was
// opened by.
// It also sets a limit the process could not start under, as a dynamically
// linked program needs descriptors of its own to load:
//   INTCHECK_DESCRIPTOR_LIMIT=N     RLIMIT_NOFILE is N from main on

#include <dlfcn.h>
#include <errno.h>
#include <fnmatch.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Whether fd was opened by the path in the variable's value after the
// offset's colon (when withOffset) and, if so, the offset.
bool Names(int fd, const char* variable, bool withOffset, long* offset) {
  const char* value = getenv(variable);
  if (value == nullptr) {
    return false;
  }
  if (withOffset) {
    char* end = nullptr;
    *offset = strtol(value, &end, 10);
    if (*end != ':') {
      return false;
    }
    value = end + 1;
  }
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) {
    return false;
  }
  path[length] = '\0';
  return fnmatch(value, path, FNM_PATHNAME) == 0;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Cuts a read of count bytes at the failing offset; false when the read
// starts at or beyond it.
bool Allowed(int fd, size_t* count) {
  long offset = 0;
  if (!Names(fd, "INTCHECK_FAIL_READ", true, &offset)) {
    return true;
  }
  const long at = lseek(fd, 0, SEEK_CUR);
  if (at >= offset) {
    errno = EIO;
    return false;
  }
  if (*count > static_cast<size_t>(offset - at)) {
    *count = static_cast<size_t>(offset - at);
  }
  return true;
}

// Runs once the program is loaded, before its main.
__attribute__((constructor)) void LimitDescriptors() {
  const char* value = getenv("INTCHECK_DESCRIPTOR_LIMIT");
  if (value != nullptr) {
    const rlim_t count = strtoul(value, nullptr, 10);
    const rlimit limit = {count, count};
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, void*, size_t)>("read");
  return Allowed(fd, &count) ? real(fd, buffer, count) : -1;
}

extern "C" ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size) {
  static const auto real =
      Next<ssize_t (*)(int, void*, size_t, size_t)>("__read_chk");
  return Allowed(fd, &count) ? real(fd, buffer, count, size) : -1;
}

extern "C" int close(int fd) {
  static const auto real = Next<int (*)(int)>("close");
  long unused = 0;
  const bool fails = Names(fd, "INTCHECK_FAIL_CLOSE", false, &unused);
  const int result = real(fd);
  if (fails) {
    errno = EIO;
    return -1;
  }
  return result;
}
