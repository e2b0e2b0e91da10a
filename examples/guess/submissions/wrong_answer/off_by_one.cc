// Wrong: a binary search of 1 to n - 1, which never finds x = n.
#include <cstdint>
#include <iostream>
#include <string>

int main() {
  int64_t n = 0;
  std::cin >> n;
  int64_t low = 1, high = n - 1;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    std::cout << "? " << middle << std::endl;
    std::string reply;
    std::cin >> reply;
    if (reply == "=") {
      low = high = middle;
    } else if (reply == "<") {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  std::cout << "! " << (low < 1 ? 1 : low) << std::endl;
}
