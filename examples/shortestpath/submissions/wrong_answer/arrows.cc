// Wrong: a shortest route, but with " -> " between the towns.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <queue>
#include <utility>
#include <vector>

int main() {
  int n, m, s, t;
  std::cin >> n >> m >> s >> t;
  std::vector<std::vector<std::pair<int, int64_t>>> roads(n + 1);
  for (int i = 0; i < m; ++i) {
    int u, v;
    int64_t length;
    std::cin >> u >> v >> length;
    roads[u].push_back({v, length});
    roads[v].push_back({u, length});
  }
  std::vector<int64_t> distance(n + 1, INT64_MAX);
  std::vector<int> before(n + 1, 0);
  using Entry = std::pair<int64_t, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  distance[s] = 0;
  queue.push({0, s});
  while (!queue.empty()) {
    const auto [d, u] = queue.top();
    queue.pop();
    if (d > distance[u]) {
      continue;
    }
    for (const auto& [v, length] : roads[u]) {
      if (d + length < distance[v]) {
        distance[v] = d + length;
        before[v] = u;
        queue.push({distance[v], v});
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
    std::cout << route[i] << (i + 1 < route.size() ? " -> " : "\n");
  }
}
