#include "platform/console.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include "platform/console-posix.h"
#include "platform/cp866.h"
#include "platform/speaker.h"

namespace {

enum SinkKind : uint8_t { SinkPlain, SinkTerminal, SinkVirtualConsole };

int sinkFd = STDERR_FILENO;
SinkKind sinkKind = SinkPlain;
// Set once a colour has been sent, so the terminal needs its defaults back.
volatile sig_atomic_t colorChanged = 0;
// Set while the speaker sounds, so an interruption does not leave it on.
volatile sig_atomic_t toneOn = 0;

// SGR foreground codes of the PC palette; the PC order differs from ANSI's.
constexpr uint8_t ForegroundCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                         90, 94, 92, 96, 91, 95, 93, 97};

// Writes all bytes, giving up silently when the sink refuses them: a closed
// console must not change the verdict.
void WriteAll(const char* bytes, int count) {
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

}  // namespace

void ConsoleBind() {
  const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    sinkFd = tty;
  }
  if (isatty(sinkFd)) {
    int keyboardType = 0;
    sinkKind = ioctl(sinkFd, KDGKBTYPE, &keyboardType) == 0
                   ? SinkVirtualConsole
                   : SinkTerminal;
  }
}

void ConsoleWrite(const char* bytes, int count) {
  char encoded[1024];
  for (int next = 0; next < count;) {
    WriteAll(encoded, EncodeConsoleText(bytes, count, &next, encoded,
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
  WriteAll(sequence, sizeof sequence - 1);
}

void ConsoleRestore() {
  if (toneOn) {
    SpeakerSilence();
  }
  // Cleared only once written: an interruption in between resets again.
  if (colorChanged) {
    WriteAll("\x1b[0m", 4);
    colorChanged = 0;
  }
}

void SpeakerSound(int hertz) {
  if (sinkKind == SinkVirtualConsole) {
    // The console's tone generator counts periods of the PC timer's clock.
    toneOn = 1;
    ioctl(sinkFd, KIOCSOUND, 1193180 / hertz);
  } else if (sinkKind == SinkTerminal) {
    WriteAll("\a", 1);
  }
}

void SpeakerSilence() {
  if (sinkKind == SinkVirtualConsole) {
    ioctl(sinkFd, KIOCSOUND, 0);
    toneOn = 0;
  }
}

void Delay(int milliseconds) {
  struct timespec left = {milliseconds / 1000,
                          (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
