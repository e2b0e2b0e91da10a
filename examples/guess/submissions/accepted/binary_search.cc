// Right: a binary search, stopping as soon as the judge says "=".
#include <cstdint>
#include <iostream>
#include <string>

int main() {
  int64_t low = 1, high = 0;
  std::cin >> high;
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
  std::cout << "! " << low << std::endl;
}
