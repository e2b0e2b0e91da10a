// Wrong: asks 1, 2, 3, ... in turn, far more than 31 queries for a large x.
#include <cstdint>
#include <iostream>
#include <string>

int main() {
  int64_t n = 0;
  std::cin >> n;
  for (int64_t y = 1; y < n; ++y) {
    std::cout << "? " << y << std::endl;
    std::string reply;
    std::cin >> reply;
    if (reply == "=") {
      std::cout << "! " << y << std::endl;
      return 0;
    }
  }
  std::cout << "! " << n << std::endl;
}
