// Wrong: a binary search that writes its queries without the "?".
#include <cstdint>
#include <iostream>
#include <string>

int main() {
  int64_t low = 1, high = 0;
  std::cin >> high;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    std::cout << middle << std::endl;
    std::string reply;
    std::cin >> reply;
    if (reply == "<") {
      high = middle - 1;
    } else if (reply == ">") {
      low = middle + 1;
    } else {
      low = high = middle;
    }
  }
  std::cout << "! " << low << std::endl;
}
