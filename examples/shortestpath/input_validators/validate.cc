// The input's format, strictly: "n m s t\n", then m lines "u v length\n"
// and nothing more, each an integer without a plus sign or leading zeros,
// 2 <= n <= 10^5, 1 <= m <= 2*10^5, s != t, u != v, 1 <= length <= 10^9, no
// two roads between the same towns, and t reachable from s. Exit 42 when the
// input holds, 43 when not.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string input;
size_t position = 0;

[[noreturn]] void Invalid(const std::string& why) {
  std::cerr << "invalid input: " << why << "\n";
  std::exit(43);
}

// An integer from low to high, then the separator given.
int64_t Read(const char* name, int64_t low, int64_t high, char separator) {
  const size_t start = position;
  while (position < input.size() && input[position] >= '0' &&
         input[position] <= '9' && position - start < 11) {
    ++position;
  }
  const std::string digits = input.substr(start, position - start);
  if (digits.empty() || (digits[0] == '0' && digits.size() > 1) ||
      digits.size() > 10) {
    Invalid(std::string(name) + ": not an integer at byte " +
            std::to_string(start));
  }
  const int64_t value = std::stoll(digits);
  if (value < low || value > high) {
    Invalid(std::string(name) + " = " + digits + " is not from " +
            std::to_string(low) + " to " + std::to_string(high));
  }
  if (position >= input.size() || input[position] != separator) {
    Invalid(std::string(name) + ": not followed by " +
            (separator == ' ' ? "one space" : "a line feed"));
  }
  ++position;
  return value;
}

}  // namespace

int main() {
  input.assign(std::istreambuf_iterator<char>(std::cin),
               std::istreambuf_iterator<char>());
  const int64_t n = Read("n", 2, 100000, ' ');
  const int64_t m = Read("m", 1, 200000, ' ');
  const int64_t s = Read("s", 1, n, ' ');
  const int64_t t = Read("t", 1, n, '\n');
  if (s == t) {
    Invalid("s and t are the same town");
  }
  std::vector<std::vector<int64_t>> roads(n + 1);
  std::set<std::pair<int64_t, int64_t>> seen;
  for (int64_t i = 0; i < m; ++i) {
    const int64_t u = Read("u", 1, n, ' ');
    const int64_t v = Read("v", 1, n, ' ');
    Read("length", 1, 1000000000, '\n');
    if (u == v) {
      Invalid("road " + std::to_string(i + 1) + " joins a town to itself");
    }
    if (!seen.insert({std::min(u, v), std::max(u, v)}).second) {
      Invalid("road " + std::to_string(i + 1) + " joins towns joined before");
    }
    roads[u].push_back(v);
    roads[v].push_back(u);
  }
  if (position != input.size()) {
    Invalid("more than m roads, or bytes after the last line");
  }
  std::vector<bool> reached(n + 1, false);
  std::vector<int64_t> stack = {s};
  reached[s] = true;
  while (!stack.empty()) {
    const int64_t u = stack.back();
    stack.pop_back();
    for (const int64_t v : roads[u]) {
      if (!reached[v]) {
        reached[v] = true;
        stack.push_back(v);
      }
    }
  }
  if (!reached[t]) {
    Invalid("t cannot be reached from s");
  }
  return 42;
}
