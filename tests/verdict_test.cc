#include "tests/harness.h"

#include <gtest/gtest.h>

namespace {

// Runs the finish program with a verdict code and a comment.
RunResult Finish(const TempDir& dir, const std::string& request,
                 bool withResult, const RunOptions& options = {}) {
  dir.Write("input", request);
  dir.Write("output", "");
  dir.Write("answer", "");
  std::vector<std::string> args = {"input", "output", "answer"};
  if (withResult) {
    args.push_back("result");
  }
  return Run(FinishProgramPath, args, dir.path(), options);
}

TEST(VerdictTest, WrongAnswerGoesToConsoleOrResultFile) {
  TempDir dir;
  RunResult console = Finish(dir, ToCp866("1 Меньше, чем у жюри"), false);
  EXPECT_EQ(1, console.exitCode);
  EXPECT_EQ("WA Неверный ответ Меньше, чем у жюри \r\n", console.console);
  EXPECT_EQ("", console.stdoutBytes);
  EXPECT_FALSE(FileExists(dir / "result"));

  RunResult file = Finish(dir, ToCp866("1 Меньше, чем у жюри"), true);
  EXPECT_EQ(0, file.exitCode);
  EXPECT_EQ("", file.console);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри"),
            ReadFile(dir / "result"));
}

TEST(VerdictTest, CheckerErrorBeepsBetweenVerdictAndComment) {
  TempDir dir;
  RunOptions terminal;
  terminal.terminal = true;
  RunResult run = Finish(dir, "5 why", true, terminal);
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ("\x1b[25;91mОШИБКА\a\x1b[25;37m why \r\n\x1b[0m", run.console)
      << Escaped(run.console);
  EXPECT_EQ("", run.stderrBytes);
  EXPECT_FALSE(FileExists(dir / "result"));
}

}  // namespace
