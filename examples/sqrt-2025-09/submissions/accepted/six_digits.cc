// Right: six significant digits in scientific notation, within the
// relative tolerance where the absolute one does not hold (n = 123456789).
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  std::printf("%e\n", std::sqrt(static_cast<double>(n)));
}
