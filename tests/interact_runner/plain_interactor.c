/* Guess the number, an interactor in plain C stdio as a jury writes one
   without the library, flushing each line; it keeps its own record of the
   interaction in transcript.interaction. Called as the problem package
   format calls it: input answer feedback_dir. It ignores SIGPIPE, as a
   careful interactor does: a write to a program that has gone fails. The input
   is "n [mode]", the answer the secret; the judge speaks first (n), then
   answers each guess with "<" (higher), ">" (lower) or "=", at most 30 guesses.
   Modes, for the runner's verdicts of a faulty interactor:
     crash      aborts at the first guess
     exit0      exits 0 where it would accept
     hang       waits for ever where it would accept
     flood      sends 64 MiB before anything else
     pass K M   pass K of M: accepting, writes nextpass.in for pass K+1
     passreject writes nextpass.in, then rejects */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char folder[4096];
static FILE* record;

static FILE* Open(const char* name, const char* mode) {
  char path[4200];
  snprintf(path, sizeof path, "%s/%s", folder, name);
  return fopen(path, mode);
}

static void Verdict(int code, const char* message) {
  FILE* judge = Open("judgemessage.txt", "a");
  if (judge != NULL) {
    fprintf(judge, "%s\n", message);
    fclose(judge);
  }
  if (record != NULL) {
    fclose(record);
  }
  _exit(code);
}

static void Say(const char* line) {
  printf("%s\n", line);
  fflush(stdout);
  fprintf(record, "<%s\n", line);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    return 1;
  }
  signal(SIGPIPE, SIG_IGN);
  snprintf(folder, sizeof folder, "%s", argv[3]);
  FILE* input = fopen(argv[1], "r");
  FILE* answer = fopen(argv[2], "r");
  long n = 0, secret = 0, pass = 1, passes = 1;
  char mode[32] = "";
  if (input == NULL || answer == NULL || fscanf(input, "%ld", &n) != 1 ||
      fscanf(answer, "%ld", &secret) != 1) {
    return 1;
  }
  if (fscanf(input, "%31s", mode) == 1 && strcmp(mode, "pass") == 0 &&
      fscanf(input, "%ld %ld", &pass, &passes) != 2) {
    return 1;
  }
  record = Open("transcript.interaction", "a");
  if (record == NULL) {
    return 1;
  }
  if (pass > 1) {
    fprintf(record, "---\n");
  }
  if (strcmp(mode, "flood") == 0) {
    static char block[1 << 16];
    memset(block, '7', sizeof block);
    for (int i = 0; i < 1024; ++i) {
      if (write(1, block, sizeof block) != (ssize_t)sizeof block) {
        Verdict(43, "the program stopped reading");
      }
    }
    Verdict(43, "the program read 64 MiB without a guess");
  }
  char line[64];
  snprintf(line, sizeof line, "%ld", n);
  Say(line);
  for (int guesses = 1;; ++guesses) {
    long guess = 0;
    if (scanf("%ld", &guess) != 1) {
      Verdict(43, "no guess");
    }
    fprintf(record, ">%ld\n", guess);
    if (strcmp(mode, "crash") == 0) {
      abort();
    }
    if (guess == secret) {
      Say("=");
      if (strcmp(mode, "exit0") == 0) {
        Verdict(0, "found, but exits 0");
      }
      if (strcmp(mode, "hang") == 0) {
        for (;;) {
          pause();
        }
      }
      if (strcmp(mode, "passreject") == 0 || pass < passes) {
        FILE* next = Open("nextpass.in", "w");
        if (next == NULL) {
          return 1;
        }
        fprintf(next, "%ld pass %ld %ld\n", n, pass + 1, passes);
        fclose(next);
      }
      Verdict(strcmp(mode, "passreject") == 0 ? 43 : 42, "found");
    }
    if (guesses == 30) {
      Verdict(43, "more than 30 guesses");
    }
    Say(guess < secret ? "<" : ">");
  }
}
