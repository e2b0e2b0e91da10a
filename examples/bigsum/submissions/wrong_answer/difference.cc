// Wrong: subtracts b from a in place of adding them (in 128 bits, so only
// the sign of b is wrong).
#include <iostream>
#include <string>

using Int = __int128;

Int Parse(const std::string& text) {
  Int value = 0;
  for (char c : text) {
    if (c != '-') {
      value = value * 10 + (c - '0');
    }
  }
  return text[0] == '-' ? -value : value;
}

std::string Show(Int value) {
  std::string digits;
  Int magnitude = value < 0 ? -value : value;
  do {
    digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? "-" + digits : digits;
}

int main() {
  std::string a, b;
  std::cin >> a >> b;
  std::cout << Show(Parse(a) - Parse(b)) << "\n";
}
