#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/harness.h"

namespace intcheck {

namespace {

class CaseTest : public testing::TestWithParam<std::string> {};

TEST_P(CaseTest, EndsAsExpected) {
  Expected expected;
  ASSERT_TRUE(ReadExpected(GetParam(), &expected))
      << "expected must hold the keys exit, verdict and comment";
  TempDir dir;
  CopyCase(GetParam(), dir);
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

// The answer is a pipe that holds "5\n" and is kept open for writing: a
// checker that looked past the first integer would wait for ever. It must
// end at once with its verdict.
TEST(CompareTest, NothingAfterTheAnswersFirstIntegerIsRead) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "5\n");
  const std::string fifo = MakeFifo(dir, "answer");
  // Opened for reading and writing, the pipe opens at once and has a writer
  // for as long as the test holds it.
  const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(2, write(writer, "5\n", 2));
  RunOptions options;
  // Generous: the check takes milliseconds; this only keeps a fault from
  // hanging the suite.
  options.killAfterSeconds = 60;
  const RunResult run =
      ::Run(CheckerPath, {"input", "output", "answer"}, dir.path(), options);
  close(writer);
  EXPECT_EQ(0, run.exitCode)
      << "-1: the checker was still waiting on the answer";
  EXPECT_EQ("ok  \r\n", run.console);
}

}  // namespace

}  // namespace intcheck
