// Wrong: a breadth-first search, so the route passes the fewest roads,
// whatever their lengths.
#include <algorithm>
#include <iostream>
#include <queue>
#include <vector>

int main() {
  int n, m, s, t;
  std::cin >> n >> m >> s >> t;
  std::vector<std::vector<int>> roads(n + 1);
  for (int i = 0; i < m; ++i) {
    int u, v;
    long long length;
    std::cin >> u >> v >> length;
    roads[u].push_back(v);
    roads[v].push_back(u);
  }
  std::vector<int> before(n + 1, 0);
  std::queue<int> queue;
  queue.push(s);
  before[s] = s;
  while (!queue.empty()) {
    const int u = queue.front();
    queue.pop();
    for (const int v : roads[u]) {
      if (before[v] == 0) {
        before[v] = u;
        queue.push(v);
      }
    }
  }
  std::vector<int> route = {t};
  while (route.back() != s) {
    route.push_back(before[route.back()]);
  }
  std::reverse(route.begin(), route.end());
  std::cout << route.size() << "\n";
  for (size_t i = 0; i < route.size(); ++i) {
    std::cout << route[i] << (i + 1 < route.size() ? " " : "\n");
  }
}
