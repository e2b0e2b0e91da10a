// The input's format, strictly: one line "n\n" and nothing more, n an
// integer without a sign or leading zeros, 0 <= n <= 10^18. Exit 42 when the
// input holds, 43 when not.
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

int main() {
  const std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
  const std::string limit = "1000000000000000000";  // 10^18
  const std::string n = input.empty() ? "" : input.substr(0, input.size() - 1);
  const bool valid =
      !input.empty() && input.back() == '\n' && !n.empty() &&
      n.find_first_not_of("0123456789") == std::string::npos &&
      (n[0] != '0' || n == "0") &&
      (n.size() < limit.size() || (n.size() == limit.size() && n <= limit));
  if (!valid) {
    std::cerr << "invalid input: not one line of an integer 0 to 10^18\n";
    return 43;
  }
  return 42;
}
