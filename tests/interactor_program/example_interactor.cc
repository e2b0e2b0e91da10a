// Guess the number: the judge sends N, the contestant guesses numbers in
// 1..N and is told "higher", "lower" or "correct"; at most 10 guesses.
#include <intcheck/library/interaction.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  const int64_t n = ReadInt64(inputStream, "n");
  const int64_t secret = ReadInt64(answerStream, "secret");
  SendLine(n);
  for (int guesses = 1;; ++guesses) {
    const int64_t guess = ReadInt64(outputStream, "guess");
    if (guess < 1 || guess > n) {
      Finish(VerdictWrongAnswer, Message("guess ", guess, " is not in 1..", n));
    }
    if (guess == secret) {
      SendLine("correct");
      Finish(VerdictOk, Message(guesses, " guesses"));
    }
    if (guesses == 10) {
      Finish(VerdictWrongAnswer, "no guesses left");
    }
    SendLine(guess < secret ? "higher" : "lower");
  }
}
