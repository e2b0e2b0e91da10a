// Wrong: the root's integer part only.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(
                            std::sqrt(static_cast<long double>(n))));
}
