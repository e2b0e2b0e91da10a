// Wrong: goes from s to t in one step, as if a road always joined them.
#include <iostream>

int main() {
  int n, m, s, t;
  std::cin >> n >> m >> s >> t;
  std::cout << "2\n" << s << " " << t << "\n";
}
