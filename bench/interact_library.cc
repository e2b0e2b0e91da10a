// The round trips of bench/interact_plain.c on the library: the same
// queries, each sent whole and flushed by SendLine, each answer read from
// the contestant's stream as it comes; the contestant's output read to its
// end at the acceptance.

#include <intcheck/library/interaction.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  const int64_t rounds = ReadInt64(inputStream, "rounds");
  SendLine(rounds);
  int64_t x = 12345;
  for (int64_t i = 0; i < rounds; ++i) {
    x = (x * 1103515245 + 12345) % 1000000007;
    SendLine(x);
    const int64_t answer = ReadInt64(outputStream, "answer");
    if (answer != x + 1) {
      Finish(VerdictWrongAnswer, Message("expected ", x + 1, ", got ", answer));
    }
  }
  Finish(VerdictOk, Message(rounds, " round trips"));
}
