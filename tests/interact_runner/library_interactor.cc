// Guess the number on the library, the game of plain_interactor.c (the
// judge sends n, then "<", ">" or "=" for each guess, at most 30), so that
// the runner's tests judge the same programs through both. The input is
// "n mode": guess; flood (64 MiB sent first, whoever reads them); or
// pass M (pass K of M: accepting, asks for the next pass until M).

#include <cstring>

#include <intcheck/library/interaction.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  const int64_t n = ReadInt64(inputStream, "n");
  const ShortText mode = ReadWord(inputStream, "mode");
  const auto is = [&mode](const char* name) {
    return mode.length == std::strlen(name) &&
           std::memcmp(mode.bytes, name, mode.length) == 0;
  };
  const int64_t passes = is("pass") ? ReadInt64(inputStream, "passes") : 1;
  const int64_t secret = ReadInt64(answerStream, "secret");
  if (is("flood")) {
    Comment line;
    for (int i = 1; i < MessageCapacity; ++i) {
      line.Append('7');
    }
    line.Append('\n');
    for (int64_t sent = 0; sent < (int64_t{64} << 20);
         sent += MessageCapacity) {
      Send(line);
    }
    Finish(VerdictWrongAnswer, "the program read 64 MiB without a guess");
  }
  SendLine(n);
  for (int guesses = 1;; ++guesses) {
    const int64_t guess = ReadInt64(outputStream, "guess");
    if (guess == secret) {
      SendLine("=");
      if (PassNumber() < passes) {
        WriteNextPassInput(Message(n, " pass ", passes, "\n"));
      }
      Finish(VerdictOk, "found");
    }
    if (guesses == 30) {
      Finish(VerdictWrongAnswer, "more than 30 guesses");
    }
    SendLine(guess < secret ? "<" : ">");
  }
}
