/* A contestant's program for guess the number, in plain C stdio, acting as
   argv[1] says:
     right     binary search, a flush after each guess
     wrong     guesses 1, 2, 3, ... (too many guesses for a large secret)
     silent    exits at once, having written nothing
     crash     reads n, then dies by SIGSEGV
     early     exits with code 3 before reading anything
     noflush   guesses without flushing, then waits for the reply
     sleep     never reads and never exits
     garbage   writes a word where a guess belongs, then writes for ever
               (the interactor rejects; a write after that ends it by
               SIGPIPE)
     right-3   as right, then exits with code 3
     drain     reads everything to the end, then exits */
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static int Is(const char* behaviour, const char* name) {
  return strcmp(behaviour, name) == 0;
}

int main(int argc, char** argv) {
  const char* behaviour = argc > 1 ? argv[1] : "right";
  if (Is(behaviour, "silent")) {
    return 0;
  }
  if (Is(behaviour, "early")) {
    return 3;
  }
  if (Is(behaviour, "sleep")) {
    for (;;) {
      pause();
    }
  }
  if (Is(behaviour, "drain")) {
    static char block[1 << 16];
    while (fread(block, 1, sizeof block, stdin) > 0) {
    }
    return 0;
  }
  if (Is(behaviour, "garbage")) {
    for (;;) {
      printf("guess\n");
      fflush(stdout);
    }
  }
  long n = 0;
  if (scanf("%ld", &n) != 1) {
    return 2;
  }
  if (Is(behaviour, "crash")) {
    /* The default action, also where a sanitizer's run time has put its own
       handler, which would end the program by exit code 1 instead. */
    signal(SIGSEGV, SIG_DFL);
    raise(SIGSEGV);
  }
  long low = 1, high = n, next = 1;
  for (;;) {
    const long guess = Is(behaviour, "wrong") ? next++ : low + (high - low) / 2;
    printf("%ld\n", guess);
    if (!Is(behaviour, "noflush")) {
      fflush(stdout);
    }
    char reply[8];
    if (scanf("%7s", reply) != 1) {
      return 0;
    }
    if (reply[0] == '=') {
      return Is(behaviour, "right-3") ? 3 : 0;
    }
    if (reply[0] == '<') {
      low = guess + 1;
    } else {
      high = guess - 1;
    }
  }
}
