// The checker of Shortest path, on the checking library: the output is a
// path from the source to the target, accepted when it is as short as the
// jury's. A longer path, or vertices that are not a path from the source to
// the target, is a wrong answer; a shorter one than the jury's shows that the
// jury's answer is not a shortest path, a judging error. The build joins it
// with the library into one source, the package's output validator.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/comment.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

namespace {

struct Graph {
  int64_t n = 0;
  int64_t source = 0;
  int64_t target = 0;
  std::unordered_map<int64_t, int64_t> lengths;  // of each road, by Key

  int64_t Key(int64_t u, int64_t v) const {
    return u < v ? u * (n + 1) + v : v * (n + 1) + u;
  }
};

// Ends the check for a value that breaks the rules: a wrong answer in the
// contestant's output, a judging error in the jury's files.
[[noreturn]] void Refuse(const CheckStream& stream, const ValueName& name,
                         const Comment& what) {
  stream.ReportProblem(VerdictWrongAnswer, Message(name, ": ", what));
}

// A vertex, 1 to n.
int64_t ReadVertex(CheckStream& stream, const ValueName& name, int64_t n) {
  const int64_t vertex = ReadInt64(stream, name);
  if (vertex < 1 || vertex > n) {
    Refuse(stream, name, Message(vertex, " is not a vertex, 1 to ", n));
  }
  return vertex;
}

// "n m s t", then m roads "u v length". The input validator has checked the
// rest of the input's rules; these keep the checker's arrays and sums in
// bounds.
Graph ReadGraph() {
  Graph graph;
  graph.n = ReadInt64(inputStream, "n");
  if (graph.n < 2 || graph.n > 100000) {
    Refuse(inputStream, "n", Message(graph.n, " is not from 2 to 10^5"));
  }
  const int64_t m = ReadInt64(inputStream, "m");
  graph.source = ReadVertex(inputStream, "s", graph.n);
  graph.target = ReadVertex(inputStream, "t", graph.n);
  ForEachValue(m, "the roads", [&](int64_t, const ValueName& road) {
    const int64_t u = ReadVertex(inputStream, road, graph.n);
    const int64_t v = ReadVertex(inputStream, road, graph.n);
    const int64_t length = ReadInt64(inputStream, road);
    if (length < 1 || length > 1000000000) {  // so that no sum overflows
      Refuse(inputStream, road, Message(length, " is not a length, 1 to 10^9"));
    }
    graph.lengths[graph.Key(u, v)] = length;
  });
  return graph;
}

// A path as the output gives it, the number of its vertices and then the
// vertices, from the source to the target along roads, no vertex twice;
// returns its length.
int64_t ReadPath(CheckStream& stream, const Graph& graph) {
  const int64_t k = ReadInt64(stream, "the number of vertices");
  if (k < 2 || k > graph.n) {
    Refuse(stream, "the number of vertices",
           Message(k, " is not from 2 to n, ", graph.n));
  }
  std::vector<int64_t> place(graph.n + 1, 0);  // in the path, from 1
  int64_t length = 0;
  int64_t previous = 0;
  ForEachValue(k, "the path", [&](int64_t i, const ValueName& name) {
    const int64_t vertex = ReadVertex(stream, name, graph.n);
    if (i == 0 && vertex != graph.source) {
      Refuse(stream, name,
             Message(vertex, " is not the source, ", graph.source));
    }
    if (place[vertex] != 0) {
      Refuse(
          stream, name,
          Message(vertex, " is visited twice, first as value ", place[vertex]));
    }
    if (i > 0) {
      const auto road = graph.lengths.find(graph.Key(previous, vertex));
      if (road == graph.lengths.end()) {
        Refuse(stream, name,
               Message("no road joins ", previous, " to ", vertex));
      }
      length += road->second;
    }
    if (i == k - 1 && vertex != graph.target) {
      Refuse(stream, name,
             Message(vertex, " ends the path, not the target, ", graph.target));
    }
    place[vertex] = i + 1;
    previous = vertex;
  });
  return length;
}

}  // namespace

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const Graph graph = ReadGraph();
  const int64_t jury = ReadPath(answerStream, graph);
  const int64_t contestant = ReadPath(outputStream, graph);
  if (contestant > jury) {
    FinishWrongValue("the length of the path",
                     Message(contestant, " is greater than the jury's ", jury));
  }
  if (contestant < jury) {
    Finish(VerdictCheckerError,
           Message("the length of the path: the contestant's ", contestant,
                   " is less than the jury's ", jury,
                   ", so the jury's answer is not a shortest path"));
  }
  Finish(VerdictOk, "");
}
