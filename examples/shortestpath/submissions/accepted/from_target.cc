// Right: the distances to t, by Dijkstra's algorithm from t; then from s
// onwards, each step to the highest-numbered town one road closer to t by
// that road's length. On ties it takes another route than a search from s.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

int main() {
  int n, m, s, t;
  if (std::scanf("%d %d %d %d", &n, &m, &s, &t) != 4) {
    return 1;
  }
  std::vector<std::vector<std::pair<int, long long>>> roads(n + 1);
  for (int i = 0; i < m; ++i) {
    int u, v;
    long long length;
    if (std::scanf("%d %d %lld", &u, &v, &length) != 3) {
      return 1;
    }
    roads[u].push_back({v, length});
    roads[v].push_back({u, length});
  }
  std::vector<long long> distance(n + 1, INT64_MAX);
  using Entry = std::pair<long long, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
  distance[t] = 0;
  queue.push({0, t});
  while (!queue.empty()) {
    const auto [d, u] = queue.top();
    queue.pop();
    if (d > distance[u]) {
      continue;
    }
    for (const auto& [v, length] : roads[u]) {
      if (d + length < distance[v]) {
        distance[v] = d + length;
        queue.push({distance[v], v});
      }
    }
  }
  std::vector<int> route = {s};
  while (route.back() != t) {
    const int u = route.back();
    int next = 0;
    for (const auto& [v, length] : roads[u]) {
      if (distance[v] + length == distance[u] && v > next) {
        next = v;
      }
    }
    route.push_back(next);
  }
  std::printf("%zu\n", route.size());
  for (size_t i = 0; i < route.size(); ++i) {
    std::printf("%d%c", route[i], i + 1 < route.size() ? ' ' : '\n');
  }
}
