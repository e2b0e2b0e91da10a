// Too slow: a right binary search that never flushes its queries, so both
// ends wait for each other until the time runs out.
#include <cstdio>

int main() {
  long long low = 1, high = 0;
  if (std::scanf("%lld", &high) != 1) {
    return 1;
  }
  while (low < high) {
    const long long middle = low + (high - low) / 2;
    std::printf("? %lld\n", middle);
    char reply[2];
    if (std::scanf("%1s", reply) != 1) {
      return 1;
    }
    if (reply[0] == '=') {
      low = high = middle;
    } else if (reply[0] == '<') {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  std::printf("! %lld\n", low);
}
