// Right: an integer root written as an integer, any other with a plus sign
// and ten decimals; the validator reads both as numbers.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  const long double root = std::sqrt(static_cast<long double>(n));
  unsigned long long whole = static_cast<unsigned long long>(root);
  while (whole * whole > n) {
    --whole;
  }
  while ((whole + 1) * (whole + 1) <= n) {
    ++whole;
  }
  if (whole * whole == n) {
    std::printf("%llu\n", whole);
  } else {
    std::printf("+%.10Lf\n", root);
  }
}
