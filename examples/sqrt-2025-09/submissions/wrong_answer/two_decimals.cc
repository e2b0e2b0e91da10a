// Wrong: two decimals are not within 10^-6.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  std::printf("%.2f\n", std::sqrt(static_cast<double>(n)));
}
