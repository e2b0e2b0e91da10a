// A token of more than 2 GiB, in the jury's answer (a sparse file of NUL
// bytes, which are token bytes) and through a pipe as the output, to
// intcheck-tokens: nothing that counts a token's bytes may overflow, and the
// difference in its last byte is found and placed. A test program of its
// own (label "huge"), as it reads for seconds.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/harness.h"

namespace intcheck {

namespace {

const char* const TokensPath = TOKENS_PATH;

constexpr int64_t Zeros = (int64_t{5} << 29) + 7;  // 2.5 GiB and a little

TEST(TokensHugeTest, ATokenBeyondTwoGibibytesDiffersInItsLastByte) {
  TempDir dir;
  dir.Write("input", "");
  const std::string answer = dir.Write("answer", "");
  const int fd = open(answer.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(1, pwrite(fd, "x", 1, Zeros));
  close(fd);
  const std::string pipe = MakeFifo(dir, "pipe");
  int64_t sent = -1;
  RunOptions options;
  options.standardInput = pipe;
  options.alongside = [pipe, &sent](int) {
    const int out = OpenFifoForWriting(pipe);
    if (out < 0) {
      return;
    }
    const std::string chunk(1 << 20, '\0');
    sent = 0;
    while (sent >= 0 && sent < Zeros) {
      const size_t count =
          static_cast<size_t>(std::min<int64_t>(Zeros - sent, chunk.size()));
      const ssize_t written = write(out, chunk.data(), count);
      sent = written > 0 ? sent + written : -1;
    }
    if (sent == Zeros && write(out, "y", 1) == 1) {
      ++sent;
    }
    close(out);
  };
  TempDir feedback;
  const RunResult run = ::Run(TokensPath, {"input", "answer", feedback.path()},
                              dir.path(), options);
  EXPECT_EQ(Zeros + 1, sent);
  EXPECT_EQ(43, run.exitCode);
  std::string nuls;
  for (int i = 0; i < 10; ++i) {
    nuls += "\xef\xbf\xbd";
  }
  const std::string length = std::to_string(Zeros + 1);
  EXPECT_EQ("wrong answer: token 1 (line 1) differs from the jury's at byte " +
                length + ": \"..." + nuls + "y\" (" + length +
                " bytes), the jury's \"..." + nuls + "x\" (" + length +
                " bytes)\n",
            ReadFile(feedback / "judgemessage.txt"));
}

}  // namespace

}  // namespace intcheck
