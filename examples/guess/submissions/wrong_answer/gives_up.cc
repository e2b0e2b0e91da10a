// Wrong: asks once, reads the reply and exits, with status 0, before it
// answers.
#include <iostream>
#include <string>

int main() {
  long long n = 0;
  std::cin >> n;
  std::cout << "? " << (n + 1) / 2 << std::endl;
  std::string reply;
  std::cin >> reply;
}
