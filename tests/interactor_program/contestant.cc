// The contestant of interaction_test.cc: one program, a behaviour a run,
// named by its one argument. The guessing ones read the judge's N first.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A line of standard input without stdio's buffer, so that nothing is
// read ahead; empty at the end.
std::string ReadLine() {
  std::string line;
  char c = 0;
  while (read(0, &c, 1) == 1) {
    if (c == '\n') {
      return line;
    }
    line += c;
  }
  return line;
}

void Say(const std::string& text) {
  const std::string line = text + "\n";
  if (write(1, line.data(), line.size()) < 0) {
    _exit(3);
  }
}

void ReadToEnd() {
  char bytes[4096];
  while (read(0, bytes, sizeof bytes) > 0) {
  }
}

// Binary search over 1..n; the replies read as they come.
void Search(long long n) {
  long long low = 1;
  long long high = n;
  for (;;) {
    const long long guess = low + (high - low) / 2;
    Say(std::to_string(guess));
    const std::string reply = ReadLine();
    if (reply == "higher") {
      low = guess + 1;
    } else if (reply == "lower") {
      high = guess - 1;
    } else {
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "early") {
    return 0;
  }
  if (mode == "closed") {
    close(0);
    Say("1");
    return 0;
  }
  if (mode == "sleeper") {  // never reads, and exits after a while
    sleep(2);
    return 0;
  }
  if (mode == "drain") {
    ReadToEnd();
    return 0;
  }
  if (mode == "echo") {  // the passes: "PASS VALUE", answered VALUE + 1
    const std::string line = ReadLine();
    Say(std::to_string(std::atoll(line.c_str() + line.find(' ')) + 1));
    ReadToEnd();
    return 0;
  }
  if (mode == "trailing") {
    ReadLine();
    Say("done");
    Say("and more after it");
    return 0;
  }
  if (mode == "talk") {  // a token split over two writes, then a line
    ReadLine();
    Say("a b  c");
    if (ReadLine() != "you said: a b  c") {
      return 5;
    }
    if (write(1, "4", 1) != 1) {
      return 3;
    }
    usleep(50000);
    Say("2");
    if (ReadLine() != "twice 84") {
      return 5;
    }
    Say("bye");
    ReadToEnd();
    return 0;
  }
  if (mode == "twolines") {  // reads two messages, then stops reading
    ReadLine();
    ReadLine();
    close(0);
    usleep(300000);
    return 0;
  }
  const long long n = std::atoll(ReadLine().c_str());
  if (mode == "right" || mode == "after" || mode == "blankafter") {
    Search(n);
    if (mode == "after") {
      Say("and one more thing");
    } else if (mode == "blankafter") {
      Say("  \t");
    }
    ReadToEnd();
  } else if (mode == "wrong") {
    Say(std::to_string(n + 1));
  } else if (mode == "garbage") {
    Say("fifty");
  } else if (mode == "linear") {
    for (long long guess = 1; guess <= n; ++guess) {
      Say(std::to_string(guess));
      ReadLine();
    }
  } else if (mode == "unflushed") {  // stdio's buffer, never flushed
    std::printf("%lld\n", n / 2);
    ReadLine();
  } else if (mode == "flood") {
    for (;;) {
      Say("1");
    }
  } else if (mode == "signal") {
    raise(SIGKILL);
  } else if (mode == "crash") {  // a rejected guess, then a crash
    Say("0");
    usleep(300000);
    abort();
  }
  return 0;
}
