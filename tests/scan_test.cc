#include <intcheck/platform/scan.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "tests/harness.h"
#include "tests/scan_rules.h"
#include <intcheck/library/char_set.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/platform/scan_words.h>

namespace intcheck {

namespace {

// Where the checker's fetches of a regular file end: after the first, small
// fetch, and after each full buffer.
constexpr int FirstEnd = CheckStream::FirstFetchSize;
constexpr int SecondEnd = FirstEnd + CheckStream::BufferSize;

// Blanks of every kind, so that each wide compare meets all four.
std::string Blanks(size_t count) {
  static const char kinds[] = {' ', ' ', '\n', ' ', '\t', '\r', ' ', '\n'};
  std::string blanks(count, ' ');
  for (size_t i = 0; i < count; ++i) {
    blanks[i] = kinds[i % sizeof kinds];
  }
  return blanks;
}

// The contestant's output "5", then blanks up to offset at, then tail.
std::string BlanksUpTo(int at, const std::string& tail) {
  std::string bytes = "5";
  bytes += Blanks(static_cast<size_t>(at - 1));
  bytes += tail;
  return bytes;
}

constexpr const char* Accepted = "ok  \r\n";
constexpr const char* Surplus =
    "PE Неверный формат вывода Лишняя информация в выходном файле \r\n";
constexpr const char* NoNumber =
    "PE Неверный формат вывода Неожиданный конец файла, ожидалось целое "
    "число \r\n";

struct Case {
  const char* what;
  std::string output;
  const char* console;
};

// Checks output against the answer "5" with the real checker.
void ExpectVerdict(const Case& c, const std::string& answer = "5\n") {
  SCOPED_TRACE(c.what);
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", c.output);
  dir.Write("answer", answer);
  const RunResult run =
      Run(CheckerPath, {"input", "output", "answer"}, dir.path());
  EXPECT_EQ(c.console, run.console) << Escaped(run.console);
  EXPECT_EQ(std::string(c.console) == Accepted ? 0 : 2, run.exitCode);
}

// The run of blanks and its line feeds, as the byte rule has them.
TEST(ScanTest, WideScanFindsTheSameRunAsTheByteRule) {
  ExpectSeparatorsFollowTheRule(ScanBlanks, ScanSet::Blanks);
  ExpectLongRunsCountTheirLineFeeds(ScanBlanks, ScanSet::Blanks);
}

// The portable loop is the checker's scan only where no wide one exists;
// the platform library holds it everywhere, so that every machine tests it.
TEST(ScanTest, PortableScanFindsTheSameRunAsTheByteRule) {
  ExpectSeparatorsFollowTheRule(ScanBlanksByWords, ScanSet::Blanks);
  ExpectLongRunsCountTheirLineFeeds(ScanBlanksByWords, ScanSet::Blanks);
}

TEST(ScanTest, BlankTailEndsAtByte26OrTheEndOfFile) {
  const Case cases[] = {
      {"byte 26 in the first buffer", BlanksUpTo(1000, "\032x"), Accepted},
      {"byte 26 after a long blank run", BlanksUpTo(SecondEnd + 5000, "\032x"),
       Accepted},
      {"byte 26 last of the first buffer", BlanksUpTo(FirstEnd - 1, "\032x"),
       Accepted},
      {"byte 26 last of the second buffer", BlanksUpTo(SecondEnd - 1, "\032x"),
       Accepted},
      {"byte 26 first of the second buffer", BlanksUpTo(FirstEnd, "\032x"),
       Accepted},
      {"file of exactly the first buffer", BlanksUpTo(FirstEnd, ""), Accepted},
      {"file of exactly two buffers", BlanksUpTo(SecondEnd, ""), Accepted},
      {"blanks end one byte past a buffer", BlanksUpTo(SecondEnd + 1, ""),
       Accepted},
  };
  for (const Case& c : cases) {
    ExpectVerdict(c);
  }
}

TEST(ScanTest, NonBlankAfterBlanksIsSurplusWhereverItFalls) {
  const Case cases[] = {
      {"right after the number's line", "5\nx", Surplus},
      {"inside the first buffer", BlanksUpTo(1000, "x"), Surplus},
      {"last of the first buffer", BlanksUpTo(FirstEnd - 1, "x"), Surplus},
      {"first of the second buffer", BlanksUpTo(FirstEnd, "x"), Surplus},
      {"first of the third buffer", BlanksUpTo(SecondEnd, "x"), Surplus},
      {"deep in the second buffer", BlanksUpTo(SecondEnd - 77, "x"), Surplus},
      // Bytes that share the low four bits of a blank, or sit next to one.
      {"byte 137 (128 + tab)", BlanksUpTo(5000, "\x89"), Surplus},
      {"byte 160 (128 + space)", BlanksUpTo(5000, "\xa0"), Surplus},
      {"byte 25", BlanksUpTo(5000, "\x19"), Surplus},
      {"byte 12", BlanksUpTo(5000, "\x0c"), Surplus},
      {"byte 11", BlanksUpTo(5000, "\x0b"), Surplus},
      {"byte 0", BlanksUpTo(5000, std::string(1, '\0')), Surplus},
      {"byte 29 (13 + 16)", BlanksUpTo(5000, "\x1d"), Surplus},
      {"byte 26 after the non-blank", BlanksUpTo(5000, "x\x1a"), Surplus},
  };
  for (const Case& c : cases) {
    // Blanks again after the non-blank: the scan must stop at it, not find
    // the verdict at the end of the file.
    ExpectVerdict({c.what, c.output + Blanks(300), c.console});
  }
}

TEST(ScanTest, BlanksBeforeTheNumberSpanBuffers) {
  ExpectVerdict({"number after two buffers of blanks",
                 Blanks(SecondEnd + 10) + "5\n", Accepted});
  ExpectVerdict(
      {"number first of the second buffer", Blanks(FirstEnd) + "5", Accepted});
  ExpectVerdict(
      {"byte 26 after the blanks", Blanks(SecondEnd) + "\0325", NoNumber});
  ExpectVerdict({"only blanks", Blanks(SecondEnd), NoNumber});
  // The jury's answer is read by the same scan.
  ExpectVerdict({"answer after blanks across buffers", "5\n", Accepted},
                Blanks(SecondEnd + 3) + "5");
}

// Feeds the output to the checker through a named pipe, whose reads end
// wherever the writer's writes do, not at the checker's buffer.
RunResult RunWithPipe(const std::string& output) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5\n");
  const std::string fifo = dir / "output";
  EXPECT_EQ(0, mkfifo(fifo.c_str(), 0644));
  // The checker may stop reading early; its writer must not die of it.
  signal(SIGPIPE, SIG_IGN);
  std::atomic<bool> finished = false;
  std::thread writer([&fifo, &output, &finished] {
    const int fd = open(fifo.c_str(), O_WRONLY);
    size_t done = 0;
    size_t piece = 1;
    while (fd >= 0 && done < output.size()) {
      const ssize_t written = write(fd, output.data() + done,
                                    std::min(piece, output.size() - done));
      if (written <= 0) {
        break;
      }
      done += static_cast<size_t>(written);
      piece = piece * 3 + 1;  // pieces of every size up to whole pipefuls
    }
    if (fd >= 0) {
      close(fd);
    }
    finished = true;
  });
  const RunResult run =
      Run(CheckerPath, {"input", "output", "answer"}, dir.path());
  // A checker that never opened the pipe leaves the writer waiting for a
  // reader: a reader that comes and goes lets its open, then its writes, fail.
  while (!finished) {
    const int release = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (release >= 0) {
      close(release);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  writer.join();
  return run;
}

TEST(ScanTest, PipeGivesTheSameVerdicts) {
  const Case cases[] = {
      {"blanks only", BlanksUpTo(3 * SecondEnd, ""), Accepted},
      {"byte 26 then anything", BlanksUpTo(3 * SecondEnd, "\032x"), Accepted},
      {"non-blank at the end", BlanksUpTo(3 * SecondEnd, "x"), Surplus},
      {"non-blank early, writer cut off",
       BlanksUpTo(100, std::string("x") += Blanks(SecondEnd)), Surplus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = RunWithPipe(c.output);
    EXPECT_EQ(c.console, run.console) << Escaped(run.console);
    EXPECT_EQ(std::string(c.console) == Accepted ? 0 : 2, run.exitCode);
  }
}

}  // namespace

}  // namespace intcheck
