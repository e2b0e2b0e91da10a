#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness.h"
#include <intcheck/library/verdict.h>

namespace intcheck {

namespace {

// Runs the verdict program with a verdict code and a comment, and what the
// contestant's output holds. The files are writable by an unprivileged run.
RunResult RunVerdictProgram(const TempDir& dir, const std::string& request,
                            bool withResult, const RunOptions& options = {},
                            const std::string& output = "") {
  dir.Write("input", request, 0666);
  dir.Write("output", output, 0666);
  dir.Write("answer", "", 0666);
  std::vector<std::string> args = {"input", "output", "answer"};
  if (withResult) {
    args.push_back("result");
  }
  RunResult run = ::Run(VerdictProgramPath, args, dir.path(), options);
  EXPECT_EQ("", run.stdoutBytes);
  return run;
}

RunOptions OnTerminal() {
  RunOptions terminal;
  terminal.terminal = true;
  return terminal;
}

// The colour sequence of an SGR foreground code: blink off, colour set.
std::string Color(int code) { return "\x1b[25;" + std::to_string(code) + "m"; }

const char* const Grey = "\x1b[25;37m";
const char* const Restore = "\x1b[0m";

TEST(VerdictTest, WrongAnswerGoesToConsoleOrResultFile) {
  TempDir dir;
  RunResult console =
      RunVerdictProgram(dir, ToCp866("1 Меньше, чем у жюри"), false);
  EXPECT_EQ(1, console.exitCode);
  EXPECT_EQ("WA Неверный ответ Меньше, чем у жюри \r\n", console.console);
  EXPECT_FALSE(FileExists(dir / "result"));

  RunResult file =
      RunVerdictProgram(dir, ToCp866("1 Меньше, чем у жюри"), true);
  EXPECT_EQ(0, file.exitCode);
  EXPECT_EQ("", file.console);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри"),
            ReadFile(dir / "result"));
}

// Every kind of code through each outlet: the console without a terminal,
// the result file, and a terminal, which alone gets colours and the beep.
TEST(VerdictTest, EveryCodeReachesEachOutlet) {
  struct Case {
    const char* request;  // the code and the comment asked for
    const char* output;   // what the contestant's output holds
    int exit;             // without a result file
    int number;           // in the result file
    const char* verdict;
    const char* comment;
    int color;
  };
  const char* const Pe = "PE Неверный формат вывода";
  const char* const Error = "ОШИБКА";
  const char* const BadCode = "Неверный код результата проверки";
  const Case cases[] = {
      {"0", "", 0, 0, "ok", "", 92},
      {"0 fine", " \t\r\n", 0, 0, "ok", "fine", 92},
      {"0 fine", "\r\nx", 2, 2, Pe, "Лишняя информация в выходном файле", 96},
      {"1 c", "", 1, 1, "WA Неверный ответ", "c", 91},
      {"2 c", "", 2, 2, Pe, "c", 91},
      {"3 c", "", 5, 0, Error, BadCode, 91},
      {"4 c", "", 5, 0, Error, BadCode, 91},
      {"5 c", "", 5, 0, Error, "c", 91},
      {"6 c", "", 6, 6, "PC Частично верный ответ", "c", 93},
      {"7 c", "", 7, 7, "PC1 Частично верный ответ", "c", 93},
      {"-1 c", "", 255, -1, "PC-7 Частично верный ответ", "c", 93},
      {"127 c", "", 127, 127, "PC121 Частично верный ответ", "c", 93},
      {"-128 c", "", 128, -128, "PC-134 Частично верный ответ", "c", 93},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    const bool checkerError = c.exit == 5;
    std::string comment = " ";
    comment.append(c.comment).append(" \r\n");
    TempDir dir;

    const RunResult plain =
        RunVerdictProgram(dir, c.request, false, {}, c.output);
    EXPECT_EQ(c.exit, plain.exitCode);
    EXPECT_EQ(c.verdict + comment, plain.console) << Escaped(plain.console);
    EXPECT_FALSE(FileExists(dir / "result"));

    const RunResult file =
        RunVerdictProgram(dir, c.request, true, {}, c.output);
    if (checkerError) {
      EXPECT_EQ(5, file.exitCode);
      EXPECT_EQ(plain.console, file.console);
      EXPECT_FALSE(FileExists(dir / "result"));
    } else {
      EXPECT_EQ(0, file.exitCode);
      EXPECT_EQ("", file.console);
      EXPECT_EQ(ResultFile(c.number, c.verdict, c.comment),
                ReadFile(dir / "result"));
    }

    const std::string colored = Color(c.color) + c.verdict +
                                (checkerError ? "\a" : "") + Grey + comment +
                                Restore;
    const RunResult terminal =
        RunVerdictProgram(dir, c.request, false, OnTerminal(), c.output);
    EXPECT_EQ(c.exit, terminal.exitCode);
    EXPECT_EQ(colored, terminal.console) << Escaped(terminal.console);
    EXPECT_EQ("", terminal.stderrBytes);

    const RunResult terminalFile =
        RunVerdictProgram(dir, c.request, true, OnTerminal(), c.output);
    EXPECT_EQ(checkerError ? 5 : 0, terminalFile.exitCode);
    EXPECT_EQ(checkerError ? colored : "", terminalFile.console)
        << Escaped(terminalFile.console);
  }
}

TEST(VerdictTest, CheckerErrorBeepsBetweenVerdictAndComment) {
  TempDir dir;
  RunResult run = RunVerdictProgram(dir, "5 why", true, OnTerminal());
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ("\x1b[25;91mОШИБКА\a\x1b[25;37m why \r\n\x1b[0m", run.console)
      << Escaped(run.console);
  EXPECT_EQ("", run.stderrBytes);
  EXPECT_FALSE(FileExists(dir / "result"));

  // Without a terminal there is nothing to beep with.
  RunResult plain = RunVerdictProgram(dir, "5 why", true);
  EXPECT_EQ(5, plain.exitCode);
  EXPECT_EQ("ОШИБКА why \r\n", plain.console) << Escaped(plain.console);
}

// A result file that cannot be created, written or closed turns any verdict
// into a checker error on the console, and leaves no result behind.
TEST(VerdictTest, AResultFileThatCannotBeWrittenIsACheckerError) {
  const char* const Message = "Невозможно создать файл с результатом проверки ";
  struct Case {
    const char* request;
    const char* path;
  };
  const Case cases[] = {
      {"1 c", "missing/result"},  // in a folder that does not exist
      {"0", "missing/result"},    // "ok" is never shown
      {"1 c", "folder"},          // a folder
      {"1 c", "readonly"},        // a file the user may not write
      {"6 c", "/dev/full"},       // a device that refuses every write
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.request) + " " + c.path);
    TempDir dir;
    mkdir((dir / "folder").c_str(), 0777);
    dir.Write("readonly", "old", 0444);
    dir.Write("input", c.request, 0666);
    dir.Write("output", "", 0666);
    dir.Write("answer", "", 0666);
    const std::vector<std::string> args = {"input", "output", "answer", c.path};
    RunOptions options;
    options.unprivileged = true;
    const RunResult plain =
        ::Run(VerdictProgramPath, args, dir.path(), options);
    EXPECT_EQ(5, plain.exitCode);
    EXPECT_EQ("ОШИБКА " + std::string(Message) + c.path + " \r\n",
              plain.console)
        << Escaped(plain.console);
    EXPECT_EQ("", plain.stdoutBytes);
    EXPECT_FALSE(FileExists(dir / "missing"));
    EXPECT_EQ("old", ReadFile(dir / "readonly"));

    options.terminal = true;
    const RunResult terminal =
        ::Run(VerdictProgramPath, args, dir.path(), options);
    EXPECT_EQ(5, terminal.exitCode);
    EXPECT_EQ(Color(91) + "ОШИБКА\a" + Grey + " " + Message + c.path + " \r\n" +
                  Restore,
              terminal.console)
        << Escaped(terminal.console);
  }
}

// The comment line is one text: " ", the comment, " ", CR, LF, cut at 255
// bytes. The result file holds the comment whole.
TEST(VerdictTest, TheCommentLineIsCutAt255Bytes) {
  std::string pattern;
  while (pattern.size() < 255) {
    pattern += "abcdefghijklmnopqrstuvwxyz0123456789";
  }
  for (size_t length = 250; length <= 255; ++length) {
    SCOPED_TRACE(length);
    const std::string comment = pattern.substr(0, length);
    TempDir dir;
    const RunResult plain = RunVerdictProgram(dir, "1 " + comment, false);
    EXPECT_EQ(1, plain.exitCode);
    EXPECT_EQ("WA Неверный ответ" + Cut(" " + comment + " \r\n"),
              plain.console);
    const RunResult file = RunVerdictProgram(dir, "1 " + comment, true);
    EXPECT_EQ(0, file.exitCode);
    EXPECT_EQ(ResultFile(1, "WA Неверный ответ", comment),
              ReadFile(dir / "result"));
  }
}

// Each byte reaches the console as its PC glyph, so that no text can send
// an escape sequence; the result file keeps the bytes themselves.
TEST(VerdictTest, TheConsoleShowsEveryByteAsItsGlyph) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    if (b != '\n' && b != 26) {  // a line end or the end of the request
      all += static_cast<char>(b);
    }
  }
  for (const std::string& comment : {all.substr(0, 127), all.substr(127)}) {
    SCOPED_TRACE(Escaped(comment));
    TempDir dir;
    const std::string line = ShownLine(comment);
    const RunResult plain = RunVerdictProgram(dir, "1 " + comment, false);
    EXPECT_EQ("WA Неверный ответ" + line, plain.console)
        << Escaped(plain.console);
    const RunResult terminal =
        RunVerdictProgram(dir, "1 " + comment, false, OnTerminal());
    EXPECT_EQ(Color(91) + "WA Неверный ответ" + Grey + line + Restore,
              terminal.console)
        << Escaped(terminal.console);
    RunVerdictProgram(dir, "1 " + comment, true);
    EXPECT_EQ(".Result Number = 1\r\n.Result Description = " +
                  ToCp866("WA Неверный ответ") +
                  "\r\n.Check Comments = " + comment + "\r\n",
              ReadFile(dir / "result"));
  }
}

// Starts the checker in dir, to act on it while it runs.
Child StartChecker(const TempDir& dir, const std::vector<std::string>& args,
                   const RunOptions& options) {
  return StartChild(CheckerPath, args, dir.path(), options);
}

// Waits until the child runs the checker and sleeps in the kernel, which it
// does only where the test makes it wait.
bool WaitUntilAsleep(pid_t pid) {
  char checker[PATH_MAX];
  if (realpath(CheckerPath, checker) == nullptr) {
    return false;
  }
  const std::string proc = "/proc/" + std::to_string(pid);
  auto asleep = [&] {
    char exe[PATH_MAX] = {};
    if (readlink((proc + "/exe").c_str(), exe, sizeof exe - 1) < 0 ||
        std::string(exe) != checker) {
      return false;
    }
    const std::string stat = ReadFile(proc + "/stat");
    const size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() &&
           stat[end + 2] == 'S';
  };
  for (int i = 0; i < 10000; ++i) {
    if (asleep()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (asleep()) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// An interruption ends the check with 255 at any point, and puts back the
// terminal's colours once the checker has changed them.
TEST(VerdictTest, AnInterruptionEndsTheCheckWith255) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "4");
  dir.Write("answer", "5");

  // Stopped in its first write to the terminal, the colour of the verdict.
  RunOptions suspended = OnTerminal();
  suspended.suspendTerminal = true;
  Child colored = StartChecker(dir, {"input", "output", "answer"}, suspended);
  ASSERT_TRUE(WaitUntilAsleep(colored.pid));
  kill(colored.pid, SIGINT);
  ResumeTerminal(colored);
  const RunResult coloredRun = WaitForChild(colored);
  EXPECT_EQ(255, coloredRun.exitCode);
  EXPECT_EQ(Restore, coloredRun.console);

  // Waiting to open a contestant's output that is a pipe nobody writes.
  ASSERT_EQ(0, mkfifo((dir / "pipe").c_str(), 0666));
  Child opening = StartChecker(dir, {"input", "pipe", "answer"}, OnTerminal());
  ASSERT_TRUE(WaitUntilAsleep(opening.pid));
  kill(opening.pid, SIGINT);
  const RunResult openingRun = WaitForChild(opening);
  EXPECT_EQ(255, openingRun.exitCode);
  EXPECT_EQ("", openingRun.console);
}

// A console nobody reads any more does not change the verdict.
TEST(VerdictTest, AClosedConsoleKeepsTheExitCode) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "4");
  dir.Write("answer", "5");
  struct Case {
    std::vector<std::string> args;
    int exit;
  };
  const Case cases[] = {
      {{"input", "output", "answer"}, 1},
      {{"input", "output"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    RunOptions closed;
    closed.brokenStandardError = true;
    EXPECT_EQ(c.exit, ::Run(CheckerPath, c.args, dir.path(), closed).exitCode);
  }
}

// Without a controlling terminal the console is stderr, and that may be a
// terminal too: then it gets the colours.
TEST(VerdictTest, StandardErrorOnATerminalGetsColours) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "4");
  dir.Write("answer", "5");
  RunOptions terminalAsStderr;
  terminalAsStderr.terminalAsStandardError = true;
  const RunResult run = ::Run(CheckerPath, {"input", "output", "answer"},
                              dir.path(), terminalAsStderr);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(Color(91) + "WA Неверный ответ" + Grey +
                " Меньше, чем у жюри \r\n" + Restore,
            run.console);
}

}  // namespace

// Partial credit is built from its number; a number whose code would not be
// partial credit, or would not fit, gives the invalid code 3.
TEST(VerdictTest, PartialVerdictRefusesWhatIsNotPartialCredit) {
  const struct {
    int number;
    int code;
  } cases[] = {
      {0, 6},    {1, 7},       {121, 127},  // codes 6 to 127
      {122, 3},  {1000, 3},                 // beyond 127
      {-7, -1},  {-134, -128},              // the negative codes
      {-135, 3}, {-1000, 3},                // below -128
      {-1, 3},   {-6, 3},                   // codes 0 to 5 are not partial
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.code, PartialVerdict(c.number)) << c.number;
  }
}

}  // namespace intcheck
