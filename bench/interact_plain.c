/* The round trips of an interaction in plain C stdio, a flush after each
   query, as a jury writes an interactor without the library: the input
   holds R; the judge sends R, then R queries x, each answered by x + 1,
   and accepts once the program's output ends after the last answer. Called
   as the problem package format calls an interactor. */
#include <signal.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc < 4) {
    return 1;
  }
  signal(SIGPIPE, SIG_IGN);
  FILE* input = fopen(argv[1], "r");
  long rounds = 0;
  if (input == NULL || fscanf(input, "%ld", &rounds) != 1) {
    return 1;
  }
  printf("%ld\n", rounds);
  fflush(stdout);
  unsigned long x = 12345;
  for (long i = 0; i < rounds; ++i) {
    x = (x * 1103515245 + 12345) % 1000000007;
    printf("%lu\n", x);
    fflush(stdout);
    unsigned long answer = 0;
    if (scanf("%lu", &answer) != 1 || answer != x + 1) {
      return 43;
    }
  }
  fclose(stdout);
  char more[2];
  return scanf("%1s", more) == EOF ? 42 : 43;
}
