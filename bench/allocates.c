/* The control for the allocation count: three allocations from main, one
   through each of malloc, calloc and realloc, so the count must say 3. */
#include <stdlib.h>

int main(void) {
  char* block = malloc(16);
  char* zeroed = calloc(4, 4);
  block = realloc(block, 4096);
  int ok = block != NULL && zeroed != NULL;
  free(block);
  free(zeroed);
  return ok ? 0 : 1;
}
