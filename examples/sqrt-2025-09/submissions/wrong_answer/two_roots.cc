// Wrong: both roots, one token more than the answer.
#include <cmath>
#include <cstdio>

int main() {
  unsigned long long n = 0;
  if (std::scanf("%llu", &n) != 1) {
    return 1;
  }
  const double root = std::sqrt(static_cast<double>(n));
  std::printf("%.9f %.9f\n", root, -root);
}
