// The input's format, strictly: one line "a b\n" and nothing more, each an
// integer written without a plus sign or leading zeros (and not as -0),
// -10^19 <= a, b <= 10^19. Exit 42 when the input holds, 43 when not.
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

namespace {

const std::string Limit = "10000000000000000000";  // 10^19

bool IsInteger(const std::string& token) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::string digits = token.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > Limit.size() ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  if (digits[0] == '0') {
    return digits == "0" && !negative;
  }
  return digits.size() < Limit.size() || digits <= Limit;
}

[[noreturn]] void Invalid(const std::string& why) {
  std::cerr << "invalid input: " << why << "\n";
  std::exit(43);
}

}  // namespace

int main() {
  const std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
  const size_t space = input.find(' ');
  if (input.empty() || input.back() != '\n' || space == std::string::npos) {
    Invalid("not one line of two integers split by a space");
  }
  const std::string a = input.substr(0, space);
  const std::string b = input.substr(space + 1, input.size() - space - 2);
  if (!IsInteger(a) || !IsInteger(b)) {
    Invalid("\"" + a + "\" and \"" + b +
            "\" are not both integers of at most 10^19");
  }
  return 42;
}
