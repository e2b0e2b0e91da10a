/*
 * Starts child processes in a fixed table of slots, records how and when each one ended, and waits
 * on pipes and child ends together. ChildStart fills a slot; the SIGCHLD handler reaps the child
 * into that slot and writes a byte to the self-pipe, which ends the poll in WaitForEvent;
 * ChildState then reads the slot. The handler shares the slots with the rest, so code that fills
 * or clears one blocks SIGCHLD meanwhile. A slot stays taken after its child ends, until
 * ChildKillAll frees them all.
 */
#include <intcheck/platform/spawn.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

extern char** environ;

namespace intcheck {

namespace {

// A child's state, written by the SIGCHLD handler (which reaps it as soon
// as it ends, so that the order of two ends is the order they happened in)
// and read by the rest.
struct Child {
  volatile pid_t pid = 0;  // 0: a free slot
  volatile sig_atomic_t ended = 0;
  int status = 0;
  int64_t at = 0;
};

Child children[ChildCapacity];
// The self-pipe that wakes WaitForEvent when a child ends.
int wakeRead = -1;
int wakeWrite = -1;
int startError = 0;

// Two seconds and 500000 nanoseconds give 2000500.
int64_t Now() {
  timespec now = {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Tries each unended child by its own pid: several SIGCHLDs may merge into one, and the process's
// other children are left unreaped. One clock reading serves the whole pass, so ends found
// together share a time.
void Reap() {
  const int64_t now = Now();
  for (Child& child : children) {
    if (child.pid == 0 || child.ended) {
      continue;
    }
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      child.status = status;
      child.at = now;
      // The flag goes last: once ChildState sees it, status and at are complete and the handler no
      // longer touches them.
      std::atomic_signal_fence(std::memory_order_release);
      child.ended = 1;
    }
  }
}

void OnChildEnd(int) {
  // The handler may interrupt code that is about to look at errno.
  const int saved = errno;
  Reap();
  const char byte = 0;
  // A full pipe drops the byte instead of blocking the handler; it is readable already, which is
  // all the wake needs.
  [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
  errno = saved;
}

bool Watch() {
  if (wakeRead >= 0) {
    return true;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    return false;
  }
  // Both ends are stored before the handler is installed, as it writes to one of them. A wakeRead
  // of 0 or more also marks this setup as done.
  wakeRead = ends[0];
  wakeWrite = ends[1];
  struct sigaction ended = {};
  sigfillset(&ended.sa_mask);
  ended.sa_handler = OnChildEnd;
  ended.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigaction(SIGCHLD, &ended, nullptr);
  return true;
}

sigset_t ChildSignalOnly() {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGCHLD);
  return only;
}

}  // namespace

bool PipeCreate(FileHandle ends[2]) { return pipe2(ends, O_CLOEXEC) == 0; }

int ChildStart(const char* const* arguments, FileHandle input,
               FileHandle output) {
  startError = 0;
  if (!Watch()) {
    startError = errno;
    return -1;
  }
  int slot = 0;
  while (slot < ChildCapacity && children[slot].pid != 0) {
    ++slot;
  }
  if (slot == ChildCapacity) {
    startError = EMFILE;
    return -1;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, 0);
  posix_spawn_file_actions_adddup2(&files, output, 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  // What this process ignores (SIGPIPE above all) a child must not inherit.
  posix_spawnattr_setsigdefault(&attributes, &all);
  // Group 0 makes the child leader of a group numbered by its own pid, which ChildKill relies on
  // when it signals -pid.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETSIGDEF |
                                            POSIX_SPAWN_SETPGROUP);
  // The end of a child that ends at once is seen once its slot is filled.
  const sigset_t only = ChildSignalOnly();
  sigset_t was;
  // Were the handler to run before pid is stored, Reap would skip the slot, and no second SIGCHLD
  // would come for that child.
  sigprocmask(SIG_BLOCK, &only, &was);
  pid_t pid = 0;
  // posix_spawnp returns its error number rather than setting errno.
  const int failed = posix_spawnp(&pid, arguments[0], &files, &attributes,
                                  const_cast<char* const*>(arguments), environ);
  if (failed == 0) {
    Child& child = children[slot];
    child.ended = 0;
    child.status = 0;
    child.pid = pid;
  }
  sigprocmask(SIG_SETMASK, &was, nullptr);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    startError = failed;
    return -1;
  }
  return slot;
}

const char* ChildStartError() { return strerror(startError); }

ChildEnd ChildState(int child) {
  ChildEnd end;
  if (child < 0 || child >= ChildCapacity || !children[child].ended) {
    return end;
  }
  std::atomic_signal_fence(std::memory_order_acquire);
  const Child& seen = children[child];
  end.at = seen.at;
  if (WIFSIGNALED(seen.status)) {
    end.kind = ChildSignaled;
    end.code = WTERMSIG(seen.status);
  } else {
    end.kind = ChildExited;
    end.code = WEXITSTATUS(seen.status);
  }
  return end;
}

// The slot is kept, and ChildState reports the end only after the handler has reaped the child.
void ChildKill(int child) {
  if (child < 0 || child >= ChildCapacity) {
    return;
  }
  const pid_t pid = children[child].pid;
  if (pid == 0) {
    return;
  }
  // The group outlives its leader: what the child started goes too. The
  // leader's own pid is still a zombie or running, so it names no other.
  kill(-pid, SIGKILL);
  if (!children[child].ended) {
    kill(pid, SIGKILL);
  }
}

void ChildKillAll() {
  for (int child = 0; child < ChildCapacity; ++child) {
    ChildKill(child);
  }
  const sigset_t only = ChildSignalOnly();
  sigset_t was;
  // With the handler held off, the blocking waits below do not compete with Reap for a status. A
  // SIGCHLD left pending then finds only free slots.
  sigprocmask(SIG_BLOCK, &only, &was);
  for (Child& child : children) {
    if (child.pid != 0 && !child.ended) {
      int status = 0;
      waitpid(child.pid, &status, 0);
    }
    child.pid = 0;
    child.ended = 0;
  }
  sigprocmask(SIG_SETMASK, &was, nullptr);
}

int64_t ClockMicroseconds() { return Now(); }

// A timeout of 1500 microseconds becomes 2 milliseconds; one above an hour is cut to about
// 3600000, which fits an int. A return may therefore come with nothing ready.
void WaitForEvent(WaitItem* items, int count, int64_t timeoutMicroseconds) {
  pollfd polled[ChildCapacity * 2 + 1];
  int watched[ChildCapacity * 2 + 1];
  int polls = 0;
  if (wakeRead >= 0) {
    polled[polls++] = {wakeRead, POLLIN, 0};
  }
  for (int i = 0; i < count && polls < ChildCapacity * 2 + 1; ++i) {
    items[i].ready = false;
    items[i].closed = false;
    if (items[i].file == NoFile) {
      continue;
    }
    short events = 0;
    if (items[i].read) {
      events |= POLLIN;
    }
    if (items[i].write) {
      events |= POLLOUT;
    }
    // Skipped items make the two indexes differ, so each poll entry remembers its item.
    watched[polls] = i;
    polled[polls++] = {items[i].file, events, 0};
  }
  // Milliseconds, rounded up, so that a wait never ends before its time.
  const int timeout =
      timeoutMicroseconds < 0
          ? -1
          : static_cast<int>((timeoutMicroseconds > 3600000000
                                  ? 3600000000
                                  : timeoutMicroseconds) /
                                 1000 +
                             (timeoutMicroseconds % 1000 != 0 ? 1 : 0));
  if (poll(polled, static_cast<nfds_t>(polls), timeout) <= 0) {
    return;  // the time is up, or a signal came
  }
  int first = 0;
  if (wakeRead >= 0) {
    first = 1;
    if (polled[0].revents != 0) {
      char drained[64];
      // Reads until the non-blocking pipe is empty; a leftover byte would end the next wait at
      // once.
      while (read(wakeRead, drained, sizeof drained) > 0) {
      }
    }
  }
  for (int p = first; p < polls; ++p) {
    WaitItem& item = items[watched[p]];
    const short got = polled[p].revents;
    // On a read end a hangup may still leave bytes to fetch, so it counts only as ready, and
    // reading on reaches the end.
    item.closed = (got & (POLLERR | POLLHUP)) != 0 && !item.read;
    item.ready = (got & (POLLIN | POLLOUT | POLLERR | POLLHUP)) != 0;
  }
}

// The flag belongs to the open file, so duplicates of the handle share it.
void FileSetNonBlocking(FileHandle file) {
  const int flags = fcntl(file, F_GETFL);
  if (flags >= 0) {
    fcntl(file, F_SETFL, flags | O_NONBLOCK);
  }
}

int FileReadSome(FileHandle file, uint8_t* buffer, int capacity) {
  for (;;) {
    const ssize_t got = read(file, buffer, static_cast<size_t>(capacity));
    if (got >= 0) {
      return static_cast<int>(got);
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return FileWouldWait;
    }
    if (errno != EINTR) {
      return FileBroken;
    }
  }
}

// A missing reader shows up as FileBroken only while SIGPIPE is ignored or handled; its default
// action ends the process.
int FileWriteSome(FileHandle file, const uint8_t* bytes, int count) {
  for (;;) {
    const ssize_t written = write(file, bytes, static_cast<size_t>(count));
    if (written >= 0) {
      return static_cast<int>(written);
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      return FileWouldWait;
    }
    if (errno != EINTR) {
      return FileBroken;
    }
  }
}

bool SignalIsBrokenPipe(int number) { return number == SIGPIPE; }

const char* SignalName(int number) {
  static constexpr struct {
    int number;
    const char* name;
  } Names[] = {
      {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"},
      {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"},
      {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},   {SIGKILL, "SIGKILL"},
      {SIGUSR1, "SIGUSR1"}, {SIGSEGV, "SIGSEGV"}, {SIGUSR2, "SIGUSR2"},
      {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},
      {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGSYS, "SIGSYS"},
  };
  for (const auto& known : Names) {
    if (known.number == number) {
      return known.name;
    }
  }
  return nullptr;
}

}  // namespace intcheck
