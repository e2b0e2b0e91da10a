#include <intcheck/platform/console.h>

#include <errno.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <intcheck/platform/console_sink.h>
#include <intcheck/text/cp866.h>

namespace intcheck {

namespace {

int sinkFd = STDERR_FILENO;
ConsoleSinkKind sinkKind = SinkPlain;
// Set once a colour has been sent, so the terminal needs its defaults back.
volatile sig_atomic_t colorChanged = 0;

// SGR foreground codes of the PC palette; the PC order differs from ANSI's.
constexpr uint8_t ForegroundCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                         90, 94, 92, 96, 91, 95, 93, 97};

// Whether a descriptor is a terminal that refuses our output: our
// controlling terminal, with tostop set, while another process group is in
// its foreground (we are a background job). Writing there would stop us.
bool TerminalRefuses(int fd) {
  termios modes;
  if (tcgetattr(fd, &modes) != 0 || (modes.c_lflag & TOSTOP) == 0) {
    return false;
  }
  // Fails for a terminal that is not our controlling one, which lets us
  // write whatever its modes.
  const pid_t foreground = tcgetpgrp(fd);
  return foreground > 0 && foreground != getpgrp();
}

// The encoded bytes in static storage: a check may end on a small stack.
char shownBytes[1024];

void WriteShown(const char* bytes, int count, bool lineEnd) {
  for (int next = 0; next < count;) {
    ConsoleWriteRaw(shownBytes,
                    EncodeConsoleText(bytes, count, &next, shownBytes,
                                      sizeof shownBytes, lineEnd));
  }
}

}  // namespace

// Writes all bytes, giving up silently when the sink refuses them: a closed
// console must not change the verdict.
void ConsoleWriteRaw(const char* bytes, int count) {
  while (count > 0) {
    const ssize_t written = write(sinkFd, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

ConsoleSinkKind ConsoleKind() { return sinkKind; }

int ConsoleDescriptor() { return sinkFd; }

void ConsoleBind() {
  // SIGTTOU never stops the checker, not even when its job is sent to the
  // background after this: a blocked SIGTTOU lets the writes through.
  // Where tostop asks a background job not to write, it does not.
  sigset_t stopOnOutput;
  sigemptyset(&stopOnOutput);
  sigaddset(&stopOnOutput, SIGTTOU);
  sigprocmask(SIG_BLOCK, &stopOnOutput, nullptr);
  const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0 && !TerminalRefuses(tty)) {
    sinkFd = tty;
  } else if (tty >= 0) {
    close(tty);
  }
  if (TerminalRefuses(sinkFd)) {
    // Standard error is that terminal too: the verdict is the exit code's.
    sinkFd = -1;
  }
  if (isatty(sinkFd)) {
    int keyboardType = 0;
    sinkKind = ioctl(sinkFd, KDGKBTYPE, &keyboardType) == 0 ? SinkVirtualConsole
                                                            : SinkTerminal;
  }
}

void ConsoleWrite(const char* bytes, int count) {
  WriteShown(bytes, count, false);
}

void ConsoleWriteLineEnd(const char* bytes, int count) {
  WriteShown(bytes, count, true);
}

void ConsoleSetColor(ConsoleColor color) {
  if (sinkKind == SinkPlain) {
    return;
  }
  // Blink off, foreground set, background untouched.
  char sequence[] = "\x1b[25;00m";
  const uint8_t code = ForegroundCodes[color & 15];
  sequence[5] = static_cast<char>('0' + code / 10);
  sequence[6] = static_cast<char>('0' + code % 10);
  colorChanged = 1;
  ConsoleWriteRaw(sequence, sizeof sequence - 1);
}

void ConsoleRestore() {
  // Cleared only once written: an interruption in between resets again.
  if (colorChanged) {
    ConsoleWriteRaw("\x1b[0m", 4);
    colorChanged = 0;
  }
}

}  // namespace intcheck
