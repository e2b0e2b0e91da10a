// A guessing game, the interactor of the interaction tests. The input holds
// n and, for each contestant process, a secret from 1 to n; each process in
// turn is sent n, then each of its guesses is answered "lower", "higher" or
// "correct", in at most 20 guesses. The input may start with a mode:
// "answer" (n follows alone: the one process's secret is the answer's first
// integer), "score" (right guesses get half the test's score), "plain"
// (they are accepted without a comment) or "pass" (the pass's number is
// asked for, and nothing else done).

#include <intcheck/library/interaction.h>
#include <intcheck/readers/readers.h>

namespace {

using namespace intcheck;

constexpr int MaxGuesses = 20;

void Play(int process, int64_t n, int64_t secret) {
  SendTo(process, Message(n, '\n'));
  CheckStream& guesses = ContestantOutput(process);
  // With several processes the messages say whose guess it is.
  const Comment whose =
      ContestantCount() > 1 ? Message("process ", process, ", ") : Message();
  for (int guess = 1;; ++guess) {
    const Comment name = Message(whose, "guess ", guess);
    const int64_t g = ReadInt64(guesses, name);
    if (g < 1 || g > n) {
      Finish(VerdictWrongAnswer,
             Message(name, " is ", g, ", not from 1 to ", n));
    }
    if (g == secret) {
      SendTo(process, Message("correct\n"));
      return;
    }
    if (guess == MaxGuesses) {
      Finish(VerdictWrongAnswer,
             Message(whose, "no right guess in ", MaxGuesses, " guesses"));
    }
    SendTo(process, Message(g > secret ? "lower\n" : "higher\n"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  ShortText mode;
  if (inputStream.PeekChar() >= 'a' && inputStream.PeekChar() <= 'z') {
    mode = ReadWord(inputStream, "mode");
  }
  if (mode == Text(u8"pass")) {
    Finish(VerdictOk, Message("pass ", PassNumber()));
  }
  const int64_t n = ReadInt64(inputStream, "n");
  if (mode == Text(u8"answer")) {
    Play(0, n, ReadInt64(answerStream, "secret"));
  } else {
    for (int i = 0; i < ContestantCount(); ++i) {
      Play(i, n, ReadInt64(inputStream, Message("secret ", i)));
    }
  }
  if (mode == Text(u8"score")) {
    FinishWithScore({1, 2}, "half the score");
  }
  if (mode == Text(u8"plain")) {
    Finish(VerdictOk, "");
  }
  Finish(VerdictOk, Message(ContestantCount(), " guessed"));
}
