#include <intcheck/platform/console.h>

#include <errno.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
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
  const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    sinkFd = tty;
  }
  if (isatty(sinkFd)) {
    int keyboardType = 0;
    sinkKind = ioctl(sinkFd, KDGKBTYPE, &keyboardType) == 0 ? SinkVirtualConsole
                                                            : SinkTerminal;
  }
}

void ConsoleWrite(const char* bytes, int count) {
  char encoded[1024];
  for (int next = 0; next < count;) {
    ConsoleWriteRaw(encoded, EncodeConsoleText(bytes, count, &next, encoded,
                                               sizeof encoded));
  }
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
