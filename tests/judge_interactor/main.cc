// A guessing game, the interactor of the interaction tests. The input holds
// n and, for each contestant process, a secret from 1 to n; each process in
// turn is sent n, then each of its guesses is answered "lower", "higher" or
// "correct", in at most 20 guesses. An input that starts with "answer" holds
// n alone: the one process's secret is the answer's first integer. One that
// starts with "score" gives half the test's score for right guesses; one
// that starts with "pass" asks for the pass's number first.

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
  if (inputStream.PeekChar() == 'p') {
    Finish(VerdictOk, Message("pass ", PassNumber()));
  }
  const bool scored = inputStream.PeekChar() == 's';
  if (inputStream.PeekChar() == 'a') {
    ReadWord(inputStream, "mode");
    const int64_t n = ReadInt64(inputStream, "n");
    Play(0, n, ReadInt64(answerStream, "secret"));
  } else {
    if (scored) {
      ReadWord(inputStream, "mode");
    }
    const int64_t n = ReadInt64(inputStream, "n");
    for (int i = 0; i < ContestantCount(); ++i) {
      Play(i, n, ReadInt64(inputStream, Message("secret ", i)));
    }
  }
  if (scored) {
    FinishWithScore({1, 2}, "half the score");
  }
  Finish(VerdictOk, Message(ContestantCount(), " guessed"));
}
