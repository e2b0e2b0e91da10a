// An interactor on the library for interaction_test.cc, built for the
// problem package format. The input file's first word picks the game:
//   guess N LIMIT   guess the number of the answer file in 1..N, at most
//                   LIMIT guesses; the judge speaks first, sending N
//   lines COUNT     sends COUNT lines "line I" and accepts (the transcript's
//                   cap), the contestant's output read to its end
//   flood MIB       sends MIB MiB to a contestant that does not read them
//   passes COUNT    a multi-pass game over COUNT passes: each pass sends the
//                   pass's value, takes it plus one back, keeps it in a state
//                   file and asks for the next pass with the value taken
//   rejectpass      asks for a next pass, then rejects
//   toolong         sends a message longer than a message holds
//   trailing        accepts a "done" word, allowing output after the end
//   talk            a line, a strict integer and a line again, each reply
//                   sent once its line ends
//   stopped CODE    sends until the contestant stops reading, which
//                   SetStoppedReadingVerdict(CODE) judges

#include <cstdio>
#include <cstring>

#include <intcheck/library/interaction.h>
#include <intcheck/library/strict_stream.h>
#include <intcheck/readers/readers.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

namespace {

void Guess() {
  const int64_t n = ReadInt64(inputStream, "n");
  const int64_t limit = ReadInt64(inputStream, "limit");
  const int64_t secret = ReadInt64(answerStream, "secret");
  SendLine(n);
  for (int64_t asked = 1;; ++asked) {
    const int64_t guess = ReadInt64(outputStream, "guess");
    if (guess < 1 || guess > n) {
      Finish(VerdictWrongAnswer,
             Message("guess ", guess, " is outside 1..", n));
    }
    if (guess == secret) {
      SendLine("correct");
      Finish(VerdictOk, Message(asked, " guesses"));
    }
    if (asked == limit) {
      Finish(VerdictWrongAnswer, Message("more than ", limit, " guesses"));
    }
    SendLine(guess < secret ? "higher" : "lower");
  }
}

void Lines() {
  const int64_t count = ReadInt64(inputStream, "count");
  for (int64_t i = 1; i <= count; ++i) {
    SendLine("line ", i);
  }
  Finish(VerdictOk, Message(count, " lines"));
}

void Flood() {
  const int64_t mebibytes = ReadInt64(inputStream, "mebibytes");
  static char block[1000];
  std::memset(block, 'x', sizeof block - 1);
  block[sizeof block - 1] = '\0';
  for (int64_t sent = 0; sent < mebibytes * 1048576; sent += 1000) {
    SendLine(static_cast<const char*>(block));
  }
  Finish(VerdictOk, "the flood was read");
}

// The state file of the interactor's own: the values taken so far.
void Passes() {
  const int64_t count = ReadInt64(inputStream, "count");
  const int64_t value = ReadInt64(inputStream, "value");
  const int pass = PassNumber();
  SendLine(pass, ' ', value);
  const int64_t taken = ReadInt64(outputStream, "reply");
  if (taken != value + 1) {
    Finish(VerdictWrongAnswer, Message("expected ", value + 1));
  }
  std::FILE* state = std::fopen(FeedbackPath("state.txt"), "a");
  std::fprintf(state, "%lld\n", static_cast<long long>(taken));
  std::fclose(state);
  if (pass < count) {
    WriteNextPassInput(Message("passes ", count, ' '));
    WriteNextPassInput(Message(taken, '\n'));
    Finish(VerdictOk, Message("pass ", pass));
  }
  char kept[256] = {};
  state = std::fopen(FeedbackPath("state.txt"), "r");
  const size_t length = std::fread(kept, 1, sizeof kept - 1, state);
  std::fclose(state);
  for (size_t i = 0; i < length; ++i) {
    kept[i] = kept[i] == '\n' ? ' ' : kept[i];
  }
  Finish(VerdictOk, Message("last pass ", pass, ", state ", kept));
}

void RejectPass() {
  WriteNextPassInput("1\n");
  Finish(VerdictWrongAnswer, "rejected after asking for a pass");
}

void TooLong() {
  static char text[1100];
  std::memset(text, 'y', sizeof text - 1);
  SendLine(static_cast<const char*>(text));
}

void Trailing() {
  AllowTrailingOutput();
  SendLine("go");
  const ShortText word = ReadWord(outputStream, "word");
  Finish(VerdictOk, Message("took ", word));
}

void Talk() {
  SendLine("hello");
  const ShortText line = ReadLine(outputStream, "line");
  SendLine("you said: ", line);
  const int64_t number = ReadStrictInt64(outputStream, "number", 0, 1000);
  ExpectNewline(outputStream);
  SendLine("twice ", 2 * number);
  const ShortText last = ReadLine(outputStream, "last");
  Finish(VerdictOk, Message(line, " / ", number, " / ", last));
}

void Stopped() {
  const int64_t code = ReadInt64(inputStream, "code");
  SetStoppedReadingVerdict(static_cast<VerdictCode>(code));
  for (;;) {
    SendLine("are you there?");
  }
}

}  // namespace

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  const ShortText game = ReadWord(inputStream, "game");
  const auto is = [&](const char* name) {
    return game.length == static_cast<int>(std::strlen(name)) &&
           std::memcmp(game.bytes, name, game.length) == 0;
  };
  if (is("guess")) {
    Guess();
  } else if (is("lines")) {
    Lines();
  } else if (is("flood")) {
    Flood();
  } else if (is("passes")) {
    Passes();
  } else if (is("rejectpass")) {
    RejectPass();
  } else if (is("toolong")) {
    TooLong();
  } else if (is("trailing")) {
    Trailing();
  } else if (is("talk")) {
    Talk();
  } else if (is("stopped")) {
    Stopped();
  }
  Finish(VerdictCheckerError, "no such game");
}
