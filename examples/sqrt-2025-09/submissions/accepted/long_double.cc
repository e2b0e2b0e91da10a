// Right: the root in long double, with nine decimals.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  std::printf("%.9Lf\n", std::sqrt(static_cast<long double>(n)));
}
