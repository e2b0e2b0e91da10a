#include <intcheck/platform/channel.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

bool ChannelWritable(FileHandle file) {
  const int flags = fcntl(file, F_GETFL);
  return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

namespace {

// The channels looked at already, and whether each is a pipe made
// non-blocking: a write to it is tried first and a full pipe waited on
// only then, one system call a message where a poll before each write
// would make two.
struct CheckedChannel {
  FileHandle file;
  bool nonBlocking;
};
CheckedChannel checkedChannels[16];
int checkedCount = 0;

bool TriesFirst(FileHandle file) {
  for (int i = 0; i < checkedCount; ++i) {
    if (checkedChannels[i].file == file) {
      return checkedChannels[i].nonBlocking;
    }
  }
  // Only a pipe or a FIFO, whose open description is the writer's own: a
  // terminal's is shared with the shell, which must not find it changed.
  struct stat status = {};
  const int flags = fcntl(file, F_GETFL);
  const bool nonBlocking = fstat(file, &status) == 0 &&
                           S_ISFIFO(status.st_mode) && flags >= 0 &&
                           fcntl(file, F_SETFL, flags | O_NONBLOCK) == 0;
  constexpr int Capacity =
      static_cast<int>(sizeof checkedChannels / sizeof checkedChannels[0]);
  if (checkedCount < Capacity) {
    checkedChannels[checkedCount++] = {file, nonBlocking};
  }
  return nonBlocking;
}

}  // namespace

ChannelStatus ChannelWrite(FileHandle file, const char* bytes, int count,
                           int stallMilliseconds) {
  const bool triesFirst = TriesFirst(file);
  while (count > 0) {
    if (triesFirst) {
      const ssize_t written = write(file, bytes, static_cast<size_t>(count));
      if (written > 0) {
        bytes += written;
        count -= static_cast<int>(written);
        continue;
      }
      if (written < 0 && errno != EINTR && errno != EAGAIN &&
          errno != EWOULDBLOCK) {
        return errno == EPIPE || errno == ECONNRESET ? ChannelStopped
                                                     : ChannelFailed;
      }
    }
    // Writable means the pipe has room for PIPE_BUF bytes: a write of at
    // most that many never blocks, so each wait is bounded by the poll.
    pollfd watched = {file, POLLOUT, 0};
    const int ready = poll(&watched, 1, stallMilliseconds);
    if (ready < 0) {
      if (errno == EINTR) {
        continue;
      }
      return ChannelFailed;
    }
    if (ready == 0) {
      return ChannelStopped;
    }
    if ((watched.revents & POLLNVAL) != 0) {
      return ChannelFailed;
    }
    const int chunk = count < PIPE_BUF ? count : PIPE_BUF;
    const ssize_t written = write(file, bytes, static_cast<size_t>(chunk));
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
        continue;
      }
      return errno == EPIPE || errno == ECONNRESET ? ChannelStopped
                                                   : ChannelFailed;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
  return ChannelWritten;
}

void ChannelCloseStandardOutput() {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
    close(STDOUT_FILENO);
  }
  if (null >= 0 && null != STDOUT_FILENO) {
    close(null);
  }
}

}  // namespace intcheck
