/* The floor of starting a process: a statically linked C program that writes
   three bytes and exits. With a file name it writes them to that file,
   created or truncated, as the checker writes its result file. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  int fd = 1;
  if (argc > 1) {
    fd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  }
  return write(fd, "ok\n", 3) == 3 ? 0 : 1;
}
