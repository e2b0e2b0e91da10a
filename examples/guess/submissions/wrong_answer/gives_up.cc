// Wrong: asks once and exits, with status 0, before it answers.
#include <iostream>

int main() {
  long long n = 0;
  std::cin >> n;
  std::cout << "? " << (n + 1) / 2 << std::endl;
}
