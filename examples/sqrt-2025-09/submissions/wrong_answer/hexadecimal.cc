// Wrong: a hexadecimal float is the right value, but not a number of the
// problem package format's grammar.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  std::printf("%a\n", std::sqrt(static_cast<double>(n)));
}
