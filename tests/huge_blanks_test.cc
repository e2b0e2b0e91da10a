// More than 4 GiB of blanks after the contestant's value, fed through a pipe,
// to intcheck and to intcheck-validator: nothing that counts bytes may
// overflow, and the value is still accepted.
// A test program of its own (label "huge"), as it reads for seconds.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/harness.h"

namespace intcheck {

namespace {

const char* const ValidatorPath = VALIDATOR_PATH;

constexpr int64_t Blanks = (int64_t{4} << 30) + (int64_t{1} << 20) + 3;

// Writes "-7" and Blanks blanks into a named pipe once a reader has it;
// leaves in *sent how many blanks went in, -1 on a failure.
std::function<void(int)> FeedBlanks(const std::string& pipe, int64_t* sent) {
  return [pipe, sent](int) {
    const int fd = OpenFifoForWriting(pipe);
    if (fd < 0) {
      return;
    }
    std::string chunk;
    while (chunk.size() < (1 << 20)) {
      chunk += " \t\r\n  ";
    }
    chunk.resize(1 << 20);
    *sent = write(fd, "-7", 2) == 2 ? 0 : -1;
    while (*sent >= 0 && *sent < Blanks) {
      const size_t count =
          static_cast<size_t>(std::min<int64_t>(Blanks - *sent, chunk.size()));
      const ssize_t written = write(fd, chunk.data(), count);
      *sent = written > 0 ? *sent + written : -1;
    }
    close(fd);
  };
}

TEST(HugeBlanksTest, MoreThanFourGibibytesOfBlanksAfterTheValueAreAccepted) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "-7");
  // The pipe is the checker's standard input, named as the output.
  const std::string pipe = MakeFifo(dir, "pipe");
  int64_t sent = -1;
  RunOptions options;
  options.standardInput = pipe;
  options.alongside = FeedBlanks(pipe, &sent);
  RunResult run =
      ::Run(CheckerPath, {"input", "/dev/stdin", "answer", "result"},
            dir.path(), options);
  EXPECT_EQ(Blanks, sent);
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / "result"));
  EXPECT_EQ("", run.console);
}

// The same through the validator, whose output is its standard input.
TEST(HugeBlanksTest, TheValidatorAcceptsThemFromItsStandardInput) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "-7");
  TempDir feedback;
  const std::string pipe = MakeFifo(dir, "pipe");
  int64_t sent = -1;
  RunOptions options;
  options.standardInput = pipe;
  options.alongside = FeedBlanks(pipe, &sent);
  RunResult run = ::Run(ValidatorPath, {"input", "answer", feedback.path()},
                        dir.path(), options);
  EXPECT_EQ(Blanks, sent);
  EXPECT_EQ(42, run.exitCode);
  EXPECT_TRUE(std::filesystem::is_empty(feedback.path()));
}

}  // namespace

}  // namespace intcheck
