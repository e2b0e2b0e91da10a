/* The contestant of the round trips, in plain C stdio: reads R, then
   answers each of R queries x with x + 1, a flush after each. */
#include <stdio.h>

int main(void) {
  long rounds = 0;
  if (scanf("%ld", &rounds) != 1) {
    return 1;
  }
  for (long i = 0; i < rounds; ++i) {
    unsigned long x = 0;
    if (scanf("%lu", &x) != 1) {
      return 1;
    }
    printf("%lu\n", x + 1);
    fflush(stdout);
  }
  return 0;
}
