// Reads and decides floats as a default output validator with a relative
// tolerance does: 2·10^6 answers and as many outputs, each token fed to the
// parser from a read buffer, the two compared with a relative tolerance of
// 10^-6. Prints the time per float, with how many were accepted, so that the
// work cannot be left out.
//   decimal-bench [COUNT]

#include <intcheck/numbers/decimal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace intcheck;

int main(int argc, char** argv) {
  const int count = argc > 1 ? atoi(argv[1]) : 2000000;
  // Answers of 6 to 12 digits around the point, and outputs that agree to
  // about seven digits, one in eight off by more than the tolerance.
  std::string answers, outputs;
  std::vector<int> answerEnds, outputEnds;
  uint64_t state = 88172645463325252u;
  char token[64];
  for (int i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double value =
        static_cast<double>(state % 100000000) / 1000.0 - 50000;
    const double off = i % 8 == 0 ? 1e-5 : 1e-8;
    answers.append(token, snprintf(token, sizeof token, "%.6f ", value));
    answerEnds.push_back(static_cast<int>(answers.size()) - 1);
    outputs.append(token, snprintf(token, sizeof token, "%.9g ",
                                   value * (1 + (i % 2 ? off : -off))));
    outputEnds.push_back(static_cast<int>(outputs.size()) - 1);
  }
  DecimalTolerance tolerance;
  tolerance.hasRelative = true;
  ParseDecimal("1e-6", 4, &tolerance.relative);

  const auto start = std::chrono::steady_clock::now();
  DecimalParser parser;
  Decimal answer, output;
  int accepted = 0, malformed = 0;
  int answerAt = 0, outputAt = 0;
  for (int i = 0; i < count; ++i) {
    parser.Feed(answers.data() + answerAt, answerEnds[i] - answerAt);
    malformed += parser.End(&answer) != DecimalNumber;
    parser.Feed(outputs.data() + outputAt, outputEnds[i] - outputAt);
    malformed += parser.End(&output) != DecimalNumber;
    accepted += DecimalWithinTolerance(output, answer, tolerance);
    answerAt = answerEnds[i] + 1;
    outputAt = outputEnds[i] + 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  printf(
      "%d floats read and decided against as many answers in %.1f ms, "
      "%.1f ns a float (both tokens and the decision); %d accepted, %d "
      "malformed\n",
      count, seconds * 1e3, seconds * 1e9 / count, accepted, malformed);
  return malformed == 0 ? 0 : 1;
}
