// The checker on a terminal it does not own: the line ends of names, which
// must not act, and a background job under tostop, which must not stop.

#include <signal.h>

#include <gtest/gtest.h>

#include "tests/harness.h"

namespace intcheck {

namespace {

const std::string Red = "\x1b[25;91m";
const std::string Gray = "\x1b[25;37m";
const std::string Reset = "\x1b[0m";

const std::string FormatError = "PE Неверный формат вывода";

RunResult OnTerminal(const TempDir& dir, const std::vector<std::string>& args,
                     RunOptions options = {}) {
  options.terminal = true;
  return ::Run(CheckerPath, args, dir.path(), options);
}

// CR and LF in a name show as their glyphs ♪ and ◙: "missing\rok" cannot
// put "ok" over the format error. Only the checker's own line end acts.
TEST(TerminalTest, LineEndsOfNamesShowAsGlyphs) {
  struct Case {
    std::vector<std::string> args;
    std::string console;  // after the verdict's colour
  } cases[] = {
      {{"input", "missing\rok", "answer"},
       FormatError + Gray + " Отсутствует файл missing♪ok \r\n"},
      {{"input", "missing\nok", "answer"},
       FormatError + Gray + " Отсутствует файл missing◙ok \r\n"},
      {{"input", "output", "bad\r\nok"},
       "ОШИБКА\a" + Gray +
           " Неожиданный конец файла, ожидалось целое число (bad♪◙ok) \r\n"},
      {{"input", "output", "answer", "no/such\rok"},
       "ОШИБКА\a" + Gray +
           " Невозможно создать файл с результатом проверки no/such♪ok "
           "\r\n"},
  };
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "5");
  dir.Write("answer", "5");
  dir.Write("bad\r\nok", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.args[1] + " " + c.args[2]));
    const RunResult run = OnTerminal(dir, c.args);
    EXPECT_EQ(c.console.starts_with("PE") ? 2 : 5, run.exitCode);
    EXPECT_EQ(Red + c.console + Reset, run.console) << Escaped(run.console);
  }
  // The result file keeps the name's bytes.
  const RunResult file = ::Run(
      CheckerPath, {"input", "missing\rok", "answer", "result"}, dir.path());
  EXPECT_EQ(0, file.exitCode);
  EXPECT_EQ(ResultFile(2, FormatError, "Отсутствует файл missing\rok"),
            ReadFile(dir / "result"))
      << Escaped(ReadFile(dir / "result"));
}

// The usage text keeps its own line end after its head; the program's name
// after it shows its CR and LF as glyphs.
TEST(TerminalTest, UsageKeepsItsOwnLineEnd) {
  TempDir dir;
  RunOptions options;
  options.programName = "a\r\nb";
  const RunResult run = OnTerminal(dir, {}, options);
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ(Red + "ОШИБКА\a" + Gray +
                " Тестирующая программа должна вызываться со следующими "
                "параметрами:\r\na♪◙b <input file> <output file> <answer "
                "file> [<result file>] \r\n" +
                Reset,
            run.console)
      << Escaped(run.console);
}

// A checker in a background job of a terminal with tostop set: the
// terminal refuses its output, and writing there would stop it. It never
// stops; the verdict goes to standard error when that is a file or a pipe,
// else nowhere, and the exit code is the verdict's.
TEST(TerminalTest, BackgroundJobUnderTostopNeverStops) {
  TempDir dir;
  RunOptions background;
  background.terminal = true;
  background.background = true;
  background.killAfterSeconds = 30;
  // The fixture is what it claims: a program that writes to the terminal
  // from there is stopped.
  const RunResult writer =
      ::Run("/bin/sh", {"-c", "printf x >/dev/tty"}, dir.path(), background);
  ASSERT_EQ(128 + SIGTTOU, writer.exitCode);
  ASSERT_EQ("", writer.console);

  dir.Write("input", "");
  dir.Write("answer", "7");
  struct Case {
    std::string output;
    int exitCode;
    std::string verdict;
    std::string comment;
  } cases[] = {
      {"7", 0, "ok", ""},
      {"5", 1, "WA Неверный ответ", "Меньше, чем у жюри"},
      {"", 2, FormatError, "Неожиданный конец файла, ожидалось целое число"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    dir.Write("output", c.output);
    RunResult run = ::Run(CheckerPath, {"input", "output", "answer"},
                          dir.path(), background);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ("", run.console) << Escaped(run.console);
    EXPECT_EQ(c.verdict + " " + c.comment + " \r\n", run.stderrBytes)
        << Escaped(run.stderrBytes);
    // Standard error on the same terminal: shown nowhere.
    RunOptions both = background;
    both.terminalAsStandardError = true;
    run = ::Run(CheckerPath, {"input", "output", "answer"}, dir.path(), both);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ("", run.console) << Escaped(run.console);
    // A result file is written as ever.
    run = ::Run(CheckerPath, {"input", "output", "answer", "result"},
                dir.path(), both);
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ("", run.console) << Escaped(run.console);
    EXPECT_EQ(ResultFile(c.exitCode, c.verdict, c.comment),
              ReadFile(dir / "result"));
  }
  // A checker error, with its beep and its pause.
  dir.Write("output", "7");
  for (const bool toTerminal : {false, true}) {
    SCOPED_TRACE(toTerminal);
    RunOptions options = background;
    options.terminalAsStandardError = toTerminal;
    const RunResult error =
        ::Run(CheckerPath, {"input", "output", "missing"}, dir.path(), options);
    EXPECT_EQ(5, error.exitCode);
    EXPECT_EQ("", error.console) << Escaped(error.console);
    EXPECT_EQ(toTerminal ? ""
                         : "ОШИБКА Неожиданный конец файла, ожидалось целое "
                           "число (missing) \r\n",
              error.stderrBytes)
        << Escaped(error.stderrBytes);
  }
}

}  // namespace

}  // namespace intcheck
