#include <intcheck/platform/channel.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

namespace intcheck {

bool ChannelWritable(FileHandle file) {
  const int flags = fcntl(file, F_GETFL);
  return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

ChannelStatus ChannelWrite(FileHandle file, const char* bytes, int count,
                           int stallMilliseconds) {
  while (count > 0) {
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
