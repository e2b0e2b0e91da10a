#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <intcheck/tests/harness.h>

namespace intcheck {

namespace {

namespace fs = std::filesystem;

// The end-to-end cases: one folder of tests/cases each, holding the files of
// a check (a file left out is a missing file) and "expected".
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(CASES_DIR)) {
    if (entry.is_directory()) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Reads "key value" lines; a key alone has an empty value.
bool ReadExpected(const std::string& path, Expected* expected) {
  std::istringstream lines(ReadFile(path));
  std::string line;
  int keys = 0;
  while (std::getline(lines, line)) {
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value =
        space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "exit") {
      expected->exitCode = std::stoi(value);
    } else if (key == "verdict") {
      expected->verdict = value;
    } else if (key == "comment") {
      expected->comment = ToCp866(value);
    } else {
      return false;
    }
    ++keys;
  }
  return keys == 3;
}

class CaseTest : public testing::TestWithParam<std::string> {};

TEST_P(CaseTest, EndsAsExpected) {
  const fs::path folder = fs::path(CASES_DIR) / GetParam();
  Expected expected;
  ASSERT_TRUE(ReadExpected((folder / "expected").string(), &expected))
      << "expected must hold the keys exit, verdict and comment";
  TempDir dir;
  for (const char* name : {"input", "output", "answer"}) {
    if (fs::exists(folder / name)) {
      fs::copy_file(folder / name, dir / name);
    }
  }
  EXPECT_EQ("", CheckBothWays(dir, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return param.param;
                         });

const std::string PresentationError = "PE Неверный формат вывода";

std::string Quoted(const std::string& token) {
  return Cut(ToCp866("Вместо \"") + token +
             ToCp866("\" ожидалось целое число"));
}

std::string InAnswer(const std::string& message) {
  return Cut(message + " (answer)");
}

// Tokens at and past the 255-byte limit, and messages cut at 255 bytes, in
// the contestant's output and in the jury's answer.
TEST(CompareTest, LongTokens) {
  const std::string tooLong =
      ToCp866("Слишком длинная строка во входном файле");
  struct Case {
    std::string output;
    std::string answer;
    Expected expected;
  };
  const Case cases[] = {
      {std::string(255, '0'), "0", {0, "ok", ""}},
      {"0\n", std::string(255, '0'), {0, "ok", ""}},
      {std::string(254, '0') + "7", "7", {0, "ok", ""}},
      {std::string(256, '0'), "0", {2, PresentationError, tooLong}},
      {"0", std::string(256, '0'), {5, "ОШИБКА", InAnswer(tooLong)}},
      {std::string(300, 'x'), "0", {2, PresentationError, tooLong}},
      {"0", std::string(300, 'x'), {5, "ОШИБКА", InAnswer(tooLong)}},
      // A 224-byte token fills its message exactly; the name of the answer
      // is then lost.
      {std::string(224, 'x'),
       "0",
       {2, PresentationError, Quoted(std::string(224, 'x'))}},
      {"0",
       std::string(224, 'x'),
       {5, "ОШИБКА", InAnswer(Quoted(std::string(224, 'x')))}},
      // One byte more and the message loses its last byte.
      {std::string(225, 'x'),
       "0",
       {2, PresentationError, Quoted(std::string(225, 'x'))}},
      // The longest token: the message ends inside it.
      {std::string(255, '9'),
       "0",
       {2, PresentationError, Quoted(std::string(255, '9'))}},
      {"0",
       std::string(255, '9'),
       {5, "ОШИБКА", InAnswer(Quoted(std::string(255, '9')))}},
      // The name in parentheses loses its closing parenthesis.
      {"0",
       std::string(216, 'x'),
       {5, "ОШИБКА", InAnswer(Quoted(std::string(216, 'x')))}},
  };
  // The bytes that the cut leaves, typed out for three of the rows.
  EXPECT_EQ(255u, Quoted(std::string(224, 'x')).size());
  EXPECT_EQ(ToCp866("Вместо \"") + std::string(247, '9'),
            Quoted(std::string(255, '9')));
  EXPECT_EQ(ToCp866("Вместо \"") + std::string(216, 'x') +
                ToCp866("\" ожидалось целое число (answer"),
            InAnswer(Quoted(std::string(216, 'x'))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.size());
    SCOPED_TRACE(c.answer.size());
    TempDir dir;
    dir.Write("input", "");
    dir.Write("output", c.output);
    dir.Write("answer", c.answer);
    EXPECT_EQ("", CheckBothWays(dir, c.expected));
  }
}

// The blanks after the value are read to the end of the file, however long;
// anything else at their end is still found.
TEST(CompareTest, MegabytesOfBlanksAfterTheValue) {
  std::string blanks;
  while (blanks.size() < 8 * 1024 * 1024) {
    blanks += "    \t\r\n";
  }
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5\n");
  dir.Write("output", "5" + blanks);
  EXPECT_EQ("", CheckBothWays(dir, {0, "ok", ""}));
  dir.Write("output", "5" + blanks + "x");
  EXPECT_EQ(
      "", CheckBothWays(dir, {2, PresentationError,
                              ToCp866("Лишняя информация в выходном файле")}));
}

// Runs the checker in its own session like the harness does, but waits at
// most the given time; a checker still running then is killed. Returns the
// exit code, or -1 when the checker was killed or did not exit normally.
int RunBounded(const TempDir& dir, const std::vector<std::string>& args,
               int seconds) {
  std::vector<std::string> words = {CheckerPath};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const std::string console = dir / "console";
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int none = open("/dev/null", O_RDWR);
    const int sink = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(none, 0);
    dup2(none, 1);
    dup2(sink, 2);
    if (chdir(dir.path().c_str()) != 0) {
      _exit(127);
    }
    execv(CheckerPath, argv.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0; waited < seconds * 100; ++waited) {
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const timespec tick = {0, 10 * 1000 * 1000};
    nanosleep(&tick, nullptr);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

// The answer is a pipe whose writer sends "5\n" and then keeps it open
// without writing: a checker that looked past the first integer would wait
// for ever. It must end at once with its verdict.
TEST(CompareTest, NothingAfterTheAnswersFirstIntegerIsRead) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "5\n");
  ASSERT_EQ(0, mkfifo((dir / "answer").c_str(), 0666));
  const std::string fifo = dir / "answer";
  const pid_t writer = fork();
  if (writer == 0) {
    const int fd = open(fifo.c_str(), O_WRONLY);
    if (fd < 0 || write(fd, "5\n", 2) != 2) {
      _exit(1);
    }
    for (;;) {
      pause();
    }
  }
  // Generous: the check takes milliseconds; this only keeps a fault from
  // hanging the suite.
  const int exitCode = RunBounded(dir, {"input", "output", "answer"}, 60);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  EXPECT_EQ(0, exitCode) << "-1: the checker was still waiting on the answer";
  EXPECT_EQ("ok  \r\n", ReadFile(dir / "console"));
}

}  // namespace

}  // namespace intcheck
