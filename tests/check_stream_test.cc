#include <intcheck/library/check_stream.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/harness.h"
#include <intcheck/library/command_line.h>

namespace intcheck {

namespace {

std::unique_ptr<CheckStream> Opened(const std::string& path, StreamRole role) {
  auto stream = std::make_unique<CheckStream>();  // zeroed, as the globals are
  stream->Open(path.c_str(), role);
  return stream;
}

// Starts the check in this process as a checker does, on the three files,
// for a death test's statement: it binds the process's globals. A session of
// its own leaves the child without a terminal, so its console is stderr.
void StartOn(const std::string& input, const std::string& output,
             const std::string& answer) {
  setsid();
  const char* argv[] = {"check_stream_test", input.c_str(), output.c_str(),
                        answer.c_str(), nullptr};
  StartCheck(4, const_cast<char**>(argv));
}

std::string TakeAll(CheckStream& stream) {
  std::string taken;
  while (!stream.AtEnd()) {
    taken += static_cast<char>(stream.TakeChar());
  }
  return taken;
}

// Every byte but the end marker, in an order that repeats only rarely.
std::string Data(size_t length) {
  std::string bytes;
  uint32_t state = 12345;
  while (bytes.size() < length) {
    state = state * 1103515245u + 12345u;
    const char c = static_cast<char>(state >> 24);
    if (c != EndMarker) {
      bytes += c;
    }
  }
  return bytes;
}

TEST(CheckStreamTest, DeliversBytesUntranslatedUpToTheEndMarker) {
  const size_t block = CheckStream::BufferSize;
  struct Case {
    size_t length;      // bytes without a marker
    std::string after;  // what follows them in the file
  };
  const Case cases[] = {
      {0, ""},  // an empty file
      {0, std::string("\x1a") + "7"},
      {1, ""},
      {3, "\r\n\x1a\r\n"},
      {block - 1, "\x1ax"},
      {block, ""},       // ends with the first block
      {block, "\x1ax"},  // the marker opens the second block
      {block + 1, ""},
      {3 * block + 17, "\x1a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + Escaped(c.after));
    TempDir dir;
    const std::string file = Data(c.length) + c.after;
    const auto stream = Opened(dir.Write("answer", file), RoleAnswer);
    EXPECT_TRUE(stream->isOpen);
    EXPECT_EQ(file.substr(0, file.find('\x1a')), TakeAll(*stream));
    EXPECT_TRUE(stream->RestIsBlank());
  }
}

TEST(CheckStreamTest, EveryByteButTheMarkerPassesThrough) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    if (b != EndMarker) {
      all += static_cast<char>(b);
    }
  }
  TempDir dir;
  EXPECT_EQ(all, TakeAll(*Opened(dir.Write("answer", all), RoleAnswer)));
}

TEST(CheckStreamTest, SkipsBlanksOnlyAndStopsAtTheEndMarker) {
  TempDir dir;
  const auto blank = Opened(dir.Write("a", " \t\r\n \x1a x"), RoleAnswer);
  EXPECT_TRUE(blank->RestIsBlank());
  const auto text = Opened(dir.Write("b", " \t\r\n\vx"), RoleAnswer);
  EXPECT_FALSE(text->RestIsBlank());
  EXPECT_EQ('\v', text->PeekChar());  // a vertical tab is no blank
}

TEST(CheckStreamTest, AFileThatCannotBeReadIsAtItsEndFromTheStart) {
  TempDir dir;
  const auto missing = Opened(dir / "missing", RoleAnswer);
  EXPECT_FALSE(missing->isOpen);
  EXPECT_TRUE(missing->AtEnd());
  mkdir((dir / "folder").c_str(), 0777);
  const auto folder = Opened(dir / "folder", RoleInput);
  EXPECT_FALSE(folder->isOpen);
  EXPECT_TRUE(folder->RestIsBlank());
}

// Taking a character at the end is a checker error, by the stream's role;
// nothing after the marker is ever read.
TEST(CheckStreamTest, TakingPastTheEndIsACheckerError) {
  TempDir dir;
  const std::string answer = dir.Write("answer", std::string("7\x1a") + "8");
  const std::string empty = dir.Write("empty", "");
  EXPECT_EXIT(
      {
        StartOn(empty, empty, answer);
        answerStream.TakeChar();
        answerStream.TakeChar();
      },
      testing::ExitedWithCode(5),
      "^ОШИБКА Чтение после конца файла \\(" + answer + "\\) \r\n$");
  EXPECT_EXIT(
      {
        StartOn(empty, empty, empty);
        outputStream.TakeChar();
      },
      testing::ExitedWithCode(5), "^ОШИБКА Чтение после конца файла \r\n$");
}

// The streams as the checker reads them: byte 26 ends the data, CR and LF
// are blanks, an empty file has no number.
TEST(CheckStreamTest, ChecksSeeTheDataUpToTheEndMarker) {
  struct Case {
    std::string output, answer;
    int exit;
    const char* verdict;
    const char* comment;
  };
  const char* const Pe = "PE Неверный формат вывода";
  const char* const NoNumber = "Неожиданный конец файла, ожидалось целое число";
  const char* const NoAnswer =
      "Неожиданный конец файла, ожидалось целое число (answer)";
  const Case cases[] = {
      {"7\x1a x", "7", 0, "ok", ""},
      {"7", std::string("7\x1a") + "8", 0, "ok", ""},
      {std::string("\x1a") + "7", "7", 2, Pe, NoNumber},
      {"7\r\n", "7\r\n", 0, "ok", ""},
      {"\r\n\r\n7\r\n\r\n", "\r\n7", 0, "ok", ""},
      {"7\r", "7", 0, "ok", ""},
      {"7\r\n8\r\n", "7", 2, Pe, "Лишняя информация в выходном файле"},
      {"", "7", 2, Pe, NoNumber},
      {" \t\r\n", "7", 2, Pe, NoNumber},
      {"7", "", 5, "ОШИБКА", NoAnswer},
      {"7", std::string("\r\n\x1a") + "7", 5, "ОШИБКА", NoAnswer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.output) + " / " + Escaped(c.answer));
    TempDir dir;
    dir.Write("input", "");
    dir.Write("output", c.output);
    dir.Write("answer", c.answer);
    const RunResult run =
        ::Run(CheckerPath, {"input", "output", "answer"}, dir.path());
    EXPECT_EQ(c.exit, run.exitCode);
    EXPECT_EQ(std::string(c.verdict) + " " + c.comment + " \r\n", run.console)
        << Escaped(run.console);
    EXPECT_EQ("", run.stdoutBytes);
  }
}

// Reading this process's memory at address 0 fails, though the file opens.
TEST(CheckStreamTest, AReadErrorIsACheckerError) {
  const std::string failing = "/proc/self/mem";
  struct Case {
    std::vector<std::string> args;
    std::string comment;
  };
  const Case cases[] = {
      {{failing, "output", "answer"}, "Ошибка чтения файла (" + failing + ")"},
      {{"input", failing, "answer"}, "Ошибка чтения файла"},
      {{"input", "output", failing, "result"},
       "Ошибка чтения файла (" + failing + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TempDir dir;
    dir.Write("input", "");
    dir.Write("output", "5");
    dir.Write("answer", "5");
    const RunResult run = ::Run(CheckerPath, c.args, dir.path());
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ("ОШИБКА " + c.comment + " \r\n", run.console);
    EXPECT_FALSE(FileExists(dir / "result"));
  }
}

}  // namespace

}  // namespace intcheck
