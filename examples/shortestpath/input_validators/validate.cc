// Shortest path's input validator, on the library's strict readers: a line
// "n m s t", then m lines "u v length", and nothing more, each an integer
// written without a plus sign or a leading zero: n towns, 2 to 10^5; m
// roads, 1 to 2*10^5; the towns s and t, 1 to n and not the same; on each
// road two towns u and v, not the same, and a length, 1 to 10^9; no two
// roads between the same towns; t reachable from s. The build joins it with
// the library into one source, the package's input_validators/validate.cc.
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

constexpr int64_t MaxTowns = 100000;
constexpr int64_t MaxRoads = 200000;
constexpr int64_t MaxLength = 1000000000;

// The towns the roads read so far join, by a leader of each group.
int64_t leader[MaxTowns + 1];

int64_t Leader(int64_t town) {
  while (leader[town] != town) {
    town = leader[town] = leader[leader[town]];
  }
  return town;
}

// Refuses the value at offset, on the line being read.
[[noreturn]] void Refuse(int64_t offset, const Comment& why) {
  FailAt(inputStream, offset, CommentText(why));
}

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadStrictInt64(inputStream, "n", 2, MaxTowns);
  ExpectSpace(inputStream);
  const int64_t m = ReadStrictInt64(inputStream, "m", 1, MaxRoads);
  ExpectSpace(inputStream);
  const int64_t s = ReadStrictInt64(inputStream, "s", 1, n);
  ExpectSpace(inputStream);
  const int64_t tOffset = ValueOffset(inputStream);
  const int64_t t = ReadStrictInt64(inputStream, "t", 1, n);
  if (t == s) {
    Refuse(tOffset, Message("t: ", t, " is s, the same town"));
  }
  ExpectNewline(inputStream);
  for (int64_t town = 1; town <= n; ++town) {
    leader[town] = town;
  }
  std::set<std::pair<int64_t, int64_t>> joined;  // the roads' towns, in order
  for (int64_t road = 1; road <= m; ++road) {
    const int64_t offset = ValueOffset(inputStream);
    const int64_t u = ReadStrictInt64(inputStream, "u", 1, n);
    ExpectSpace(inputStream);
    const int64_t v = ReadStrictInt64(inputStream, "v", 1, n);
    if (u == v) {
      Refuse(offset,
             Message("road ", road, " joins the town ", u, " to itself"));
    }
    if (!joined.insert({std::min(u, v), std::max(u, v)}).second) {
      Refuse(offset, Message("road ", road, " joins the towns ", u, " and ", v,
                             ", which a road before it joins"));
    }
    ExpectSpace(inputStream);
    ReadStrictInt64(inputStream, "length", 1, MaxLength);
    ExpectNewline(inputStream);
    leader[Leader(u)] = Leader(v);
  }
  ExpectEnd(inputStream);  // no road beyond the m-th
  if (Leader(s) != Leader(t)) {
    Finish(
        VerdictWrongAnswer,
        Message("t, the town ", t, ", cannot be reached from s, the town ", s));
  }
  Finish(VerdictOk, u8"");
}
