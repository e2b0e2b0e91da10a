/* What bounds the start-up target: the system calls of a tiny check, made in
   the same order and with nothing else, so that its time over the trivial
   program's is the floor of what the checker can reach. Called as the
   checker is: INPUT OUTPUT ANSWER [RESULT]. */
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

static char buffers[3][4096];

static void OnInterrupt(int signal) { _exit(signal); }

int main(int argc, char** argv) {
  if (argc < 4) {
    return 2;
  }
  /* The signals that end a check: each asked about, then caught. */
  struct sigaction interrupt = {0};
  interrupt.sa_handler = OnInterrupt;
  sigfillset(&interrupt.sa_mask);
  const int endings[] = {SIGINT, SIGTERM, SIGHUP};
  for (int i = 0; i < 3; ++i) {
    struct sigaction was;
    sigaction(endings[i], 0, &was);
    sigaction(endings[i], &interrupt, 0);
  }
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  /* The console: the terminal, or stderr without one. */
  int console = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (console < 0) {
    console = 2;
  }
  struct termios modes;
  tcgetattr(console, &modes);
  /* Each stream: opened, refused if a folder, measured through a second
     open for writing, its first character read. */
  int files[3];
  for (int i = 0; i < 3; ++i) {
    struct stat info;
    files[i] = open(argv[i + 1], O_RDONLY | O_NOCTTY | O_CLOEXEC);
    fstat(files[i], &info);
    int measured = open(argv[i + 1], O_RDWR | O_NOCTTY | O_CLOEXEC);
    fstat(measured, &info);
    close(measured);
    if (read(files[i], buffers[i], sizeof buffers[i]) < 0) {
      return 5;
    }
  }
  /* The rest of the output is blank up to its end. */
  if (read(files[1], buffers[1], sizeof buffers[1]) < 0) {
    return 5;
  }
  if (argc > 4) {
    static const char result[] =
        ".Result Number = 0\r\n.Result Description = ok\r\n"
        ".Check Comments = \r\n";
    /* Not one of the three files; then created without waiting. */
    struct stat info;
    if (stat(argv[4], &info) == 0) {
      for (int i = 0; i < 3; ++i) {
        fstat(files[i], &info);
      }
    }
    int file = open(
        argv[4],
        O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
    fcntl(file, F_SETFL, 0);
    write(file, result, sizeof result - 1);
    close(file);
  } else {
    write(console, "ok", 2);
    write(console, "  \r\n", 4);
  }
  for (int i = 0; i < 3; ++i) {
    close(files[i]);
  }
  _exit(0);
}
