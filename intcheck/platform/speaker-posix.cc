#include <intcheck/platform/speaker.h>

#include <errno.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>

#include <intcheck/platform/console_sink.h>

namespace intcheck {

namespace {

// Set while the speaker sounds, so an interruption does not leave it on.
volatile sig_atomic_t toneOn = 0;

}  // namespace

void SpeakerSound(int hertz) {
  if (ConsoleKind() == SinkVirtualConsole) {
    // The console's tone generator counts periods of the PC timer's clock.
    toneOn = 1;
    ioctl(ConsoleDescriptor(), KIOCSOUND, 1193180 / hertz);
  } else if (ConsoleKind() == SinkTerminal) {
    ConsoleWriteRaw("\a", 1);
  }
}

void SpeakerSilence() {
  if (ConsoleKind() == SinkVirtualConsole) {
    ioctl(ConsoleDescriptor(), KIOCSOUND, 0);
    toneOn = 0;
  }
}

void SpeakerRestore() {
  if (toneOn) {
    SpeakerSilence();
  }
}

void Delay(int milliseconds) {
  struct timespec left = {milliseconds / 1000,
                          (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace intcheck
