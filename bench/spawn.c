/* Times two commands started the way a judge starts an output validator,
   with standard input opened on a file: hyperfine gives its commands
   /dev/null there, and a shell to redirect it would cost more than the
   start-up being measured. Called as
     spawn RUNS INPUT STATUS REFERENCE... -- STATUS TARGET...
   it runs the two commands alternately, each with INPUT on standard input
   and standard output and error on /dev/null, and prints the median wall
   time of each in seconds. A run that exits with another status than the
   one given for its command fails the measurement. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

enum { MaxRuns = 100000 };

static double times[2][MaxRuns];

static int Compare(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

/* Runs the command once; returns its wall time, or exits on a wrong status. */
static double Run(char** command, int status, const char* input) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  const double start = Now();
  pid_t child;
  int ended = 0;
  if (posix_spawn(&child, command[0], &files, NULL, command, environ) != 0 ||
      waitpid(child, &ended, 0) != child) {
    perror(command[0]);
    exit(1);
  }
  const double elapsed = Now() - start;
  posix_spawn_file_actions_destroy(&files);
  const int code =
      WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended);
  if (code != status) {
    fprintf(stderr, "%s: exit status %d, expected %d\n", command[0], code,
            status);
    exit(1);
  }
  return elapsed;
}

int main(int argc, char** argv) {
  int split = 4;
  while (split < argc && strcmp(argv[split], "--") != 0) {
    ++split;
  }
  const int runs = argc > 1 ? atoi(argv[1]) : 0;
  if (split + 2 >= argc || split == 4 || runs < 1 || runs > MaxRuns) {
    fprintf(
        stderr,
        "usage: spawn RUNS INPUT STATUS REFERENCE... -- STATUS TARGET...\n");
    return 2;
  }
  argv[split] = NULL;
  char** commands[2] = {argv + 4, argv + split + 2};
  const int statuses[2] = {atoi(argv[3]), atoi(argv[split + 1])};
  for (int i = 0; i < runs / 10 + 1; ++i) {
    Run(commands[0], statuses[0], argv[2]);
    Run(commands[1], statuses[1], argv[2]);
  }
  for (int i = 0; i < runs; ++i) {
    for (int c = 0; c < 2; ++c) {
      times[c][i] = Run(commands[c], statuses[c], argv[2]);
    }
  }
  for (int c = 0; c < 2; ++c) {
    qsort(times[c], runs, sizeof times[c][0], Compare);
  }
  const int half = runs / 2;
  for (int c = 0; c < 2; ++c) {
    const double median =
        runs % 2 ? times[c][half] : (times[c][half - 1] + times[c][half]) / 2;
    printf(c ? " %.9f\n" : "%.9f", median);
  }
  return 0;
}
