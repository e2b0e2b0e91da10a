// More than 4 GiB of blanks after the contestant's value, fed through a pipe:
// nothing that counts bytes may overflow, and the value is still accepted.
// A test program of its own (label "huge"), as it reads for seconds.

#include <unistd.h>

#include <gtest/gtest.h>

#include <intcheck/tests/harness.h>

namespace intcheck {

namespace {

TEST(HugeBlanksTest, MoreThanFourGibibytesOfBlanksAfterTheValueAreAccepted) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "-7");
  // The pipe is the checker's standard input, named as the output.
  const std::string pipe = MakeFifo(dir, "pipe");
  constexpr int64_t Blanks = (int64_t{4} << 30) + (int64_t{1} << 20) + 3;
  int64_t sent = -1;
  RunOptions options;
  options.standardInput = pipe;
  options.alongside = [&](int) {
    const int fd = OpenFifoForWriting(pipe);
    if (fd < 0) {
      return;
    }
    std::string chunk;
    while (chunk.size() < (1 << 20)) {
      chunk += " \t\r\n  ";
    }
    chunk.resize(1 << 20);
    sent = write(fd, "-7", 2) == 2 ? 0 : -1;
    while (sent >= 0 && sent < Blanks) {
      const size_t count =
          static_cast<size_t>(std::min<int64_t>(Blanks - sent, chunk.size()));
      const ssize_t written = write(fd, chunk.data(), count);
      sent = written > 0 ? sent + written : -1;
    }
    close(fd);
  };
  RunResult run = ::Run(CheckerPath,
                        {"input", "/dev/stdin", "answer", "result"},
                        dir.path(), options);
  EXPECT_EQ(Blanks, sent);
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / "result"));
  EXPECT_EQ("", run.console);
}

}  // namespace

}  // namespace intcheck
