// The Windows checker under Wine. The end-to-end case table runs as on
// Linux, with the console on standard error (Wine gives a process no
// console when none of its standard handles is a terminal). The platform
// tests cover what the Windows layer does on its own: the wide command
// line, whole file names, files that cannot be opened or created, the
// console API with its text attributes, and the interruption.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"
#include <intcheck/text/command_line_split.h>

namespace intcheck {

namespace {

namespace fs = std::filesystem;

const char* const WinePath = WINE_PATH;
// The Windows checker, intcheck.exe.
const char* const WindowsCheckerPath = WINDOWS_CHECKER_PATH;
// The Windows fixture that runs the checker on a console it has coloured.
const char* const ConsoleParentPath = CONSOLE_PARENT_PATH;
// The Windows fixture that starts a program with a command line given unit
// for unit.
const char* const CommandLineParentPath = COMMAND_LINE_PARENT_PATH;

// Wine turns Unix arguments and file names into UTF-16 through the locale's
// character set, so the locale must be UTF-8 for every name to pass whole.
void PrepareWine() {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("WINEDEBUG", "-all", 0);
}

std::vector<std::string> WithChecker(const std::vector<std::string>& args) {
  std::vector<std::string> all = {WindowsCheckerPath};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

// Runs a Windows program under Wine.
RunResult RunWindows(const std::vector<std::string>& programAndArgs,
                     const std::string& workDir,
                     const RunOptions& options = {}) {
  PrepareWine();
  return Run(WinePath, programAndArgs, workDir, options);
}

RunResult RunChecker(const std::vector<std::string>& args,
                     const std::string& workDir) {
  return RunWindows(WithChecker(args), workDir);
}

// What a run shows on a console that Wine draws on a pseudo-terminal.
struct ConsoleRun {
  int exitCode = -1;
  std::string screen;      // what Wine drew on the terminal
  std::string redirected;  // the standard handle that is not the terminal
};

// Runs a Windows program with the pseudo-terminal as its controlling
// terminal and as standard error (or, with onStdout, as standard output),
// so Wine gives it a real console; the other handle is a pipe.
ConsoleRun RunOnConsole(const std::vector<std::string>& programAndArgs,
                        const std::string& workDir, bool onStdout) {
  RunOptions options;
  options.terminal = true;
  options.terminalAsStandardOutput = onStdout;
  options.terminalAsStandardError = !onStdout;
  const RunResult run = RunWindows(programAndArgs, workDir, options);
  return {run.exitCode, run.console,
          onStdout ? run.stderrBytes : run.stdoutBytes};
}

// ---- The end-to-end case table ----

class WineCaseTest : public testing::TestWithParam<std::string> {};

TEST_P(WineCaseTest, EndsAsExpected) {
  Expected expected;
  ASSERT_TRUE(ReadExpected(GetParam(), &expected))
      << "expected must hold the keys exit, verdict and comment";
  TempDir dir;
  CopyCase(GetParam(), dir);
  PrepareWine();
  EXPECT_EQ("", CheckBothWays(dir, expected, {WinePath, WindowsCheckerPath}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WineCaseTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return param.param;
                         });

TEST(WineCaseTableTest, HasCases) { EXPECT_FALSE(CaseNames().empty()); }

// ---- The Windows platform layer ----

const char* const UsageText =
    "ОШИБКА Тестирующая программа должна вызываться со следующими "
    "параметрами:\r\nintcheck.exe <input file> <output file> <answer file> "
    "[<result file>] \r\n";

TEST(WinePlatformTest, UsageNamesProgramAfterLastBackslashOfWindowsPath) {
  TempDir dir;
  const std::vector<std::vector<std::string>> calls = {
      {}, {"a", "b"}, {"a", "b", "c", "d", "e"}};
  for (const std::vector<std::string>& args : calls) {
    SCOPED_TRACE(args.size());
    const RunResult run = RunChecker(args, dir.path());
    EXPECT_EQ(5, run.exitCode);
    // Wine gives the program's path as Z:\...\intcheck.exe.
    EXPECT_EQ(UsageText, run.console) << Escaped(run.console);
    EXPECT_EQ("", run.stdoutBytes);
  }
}

TEST(WinePlatformTest, FileNamesPassWholeWhateverTheirCharacters) {
  TempDir dir;
  // Cyrillic, a space, a character CP866 lacks and one beyond 16 bits.
  const std::string output = "вывод ✓😀.txt";
  const std::string result = "итог ✓😀";
  dir.Write("input", "");
  dir.Write(output, "5\n");
  dir.Write("ответ", "7\n");
  RunResult run = RunChecker({"input", output, "ответ", result}, dir.path());
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ("", run.console) << Escaped(run.console);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри"),
            ReadFile(dir / result));

  // In messages each character that CP866 lacks becomes one "?".
  run = RunChecker({"input", "нет ✓😀", "ответ", result}, dir.path());
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(
      ResultFile(2, "PE Неверный формат вывода", "Отсутствует файл нет ??"),
      ReadFile(dir / result));
}

// Longer than any text of the checker: the name itself is never cut.
TEST(WinePlatformTest, LongNameIsUsedWhole) {
  TempDir dir;
  const std::string folder(200, 'd');
  fs::create_directory(dir / folder);
  const std::string output = folder + "/" + std::string(100, 'o');
  dir.Write("input", "");
  dir.Write(output, "9\n");
  dir.Write("answer", "7\n");
  const RunResult run = RunChecker({"input", output, "answer"}, dir.path());
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ("WA Неверный ответ Больше, чем у жюри \r\n", run.console);
}

TEST(WinePlatformTest, FilesThatCannotBeOpenedOrCreated) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Case cases[] = {
      {{"input", "folder", "answer"},
       2,
       "PE Неверный формат вывода Отсутствует файл folder \r\n"},
      {{"input", "input\\output", "answer"},
       2,
       "PE Неверный формат вывода Отсутствует файл input\\output \r\n"},
      {{"input", "output", "folder"},
       5,
       "ОШИБКА Неожиданный конец файла, ожидалось целое число (folder) \r\n"},
      {{"input", "output", "answer", "nowhere\\result"},
       5,
       "ОШИБКА Невозможно создать файл с результатом проверки "
       "nowhere\\result \r\n"},
      {{"input", "output", "answer", "folder"},
       5,
       "ОШИБКА Невозможно создать файл с результатом проверки folder \r\n"},
  };
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "7");
  dir.Write("answer", "7");
  fs::create_directory(dir / "folder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const RunResult run = RunChecker(c.args, dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.console, run.console) << Escaped(run.console);
  }
}

// A result file that is one of the three files of the check, by any of its
// names (the system's file names ignore case), is refused before anything
// is written: the file keeps its bytes.
TEST(WinePlatformTest, ResultFileThatIsOneOfTheCheckFilesIsNeverWritten) {
  TempDir dir;
  const std::string folder = dir.path().substr(dir.path().rfind('/') + 1);
  const std::vector<std::string> results = {"answer",
                                            "output",
                                            "input",
                                            ".\\answer",
                                            "..\\" + folder + "\\output",
                                            "ANSWER",
                                            "hard-answer",
                                            "link-to-input"};
  for (const std::string& result : results) {
    SCOPED_TRACE(result);
    dir.Write("input", "1 2 3");
    dir.Write("output", "7");
    dir.Write("answer", "7\n");
    std::remove((dir / "hard-answer").c_str());
    std::remove((dir / "link-to-input").c_str());
    ASSERT_EQ(0, link((dir / "answer").c_str(), (dir / "hard-answer").c_str()));
    ASSERT_EQ(0, symlink("input", (dir / "link-to-input").c_str()));
    const RunResult run =
        RunChecker({"input", "output", "answer", result}, dir.path());
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ("ОШИБКА Невозможно создать файл с результатом проверки " +
                  result + " \r\n",
              run.console)
        << Escaped(run.console);
    EXPECT_EQ("1 2 3", ReadFile(dir / "input"));
    EXPECT_EQ("7", ReadFile(dir / "output"));
    EXPECT_EQ("7\n", ReadFile(dir / "answer"));
  }
  // Another file of the folder is written as ever.
  const RunResult run =
      RunChecker({"input", "output", "answer", "result"}, dir.path());
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / "result"));
}

// Root may write any file, so as root the checker runs as an unprivileged
// user, whose Wine needs a prefix of its own: scripts/ci-windows makes one
// and names it in WINE_UNPRIVILEGED_PREFIX.
TEST(WinePlatformTest, ReadOnlyFileFailsTheReadWriteOpen) {
  const bool root = geteuid() == 0;
  const char* prefix = getenv("WINE_UNPRIVILEGED_PREFIX");
  ASSERT_TRUE(!root || prefix != nullptr)
      << "as root, run through scripts/ci-windows";
  TempDir dir;
  for (const char* name : {"input", "output", "answer"}) {
    dir.Write(name, "7", 0666);
    if (root) {
      ASSERT_EQ(0, chown((dir / name).c_str(), 65534, 65534));
    }
  }
  const std::string savedPrefix =
      getenv("WINEPREFIX") ? getenv("WINEPREFIX") : "";
  const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  if (root) {
    setenv("WINEPREFIX", prefix, 1);
    setenv("HOME", fs::path(prefix).parent_path().c_str(), 1);
  }
  RunOptions unprivileged;
  unprivileged.unprivileged = true;
  // A copy of the checker in the folder: the unprivileged user may not be
  // able to reach the one in the build folder.
  fs::copy_file(WindowsCheckerPath, dir / "intcheck.exe");
  const std::vector<std::string> args = {"intcheck.exe", "input", "output",
                                         "answer", "result"};
  const RunResult writable = RunWindows(args, dir.path(), unprivileged);
  chmod((dir / "output").c_str(), 0444);
  const RunResult readOnly = RunWindows(args, dir.path(), unprivileged);
  setenv("WINEPREFIX", savedPrefix.c_str(), 1);
  setenv("HOME", savedHome.c_str(), 1);

  EXPECT_EQ(0, writable.exitCode);
  EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / "result"));
  EXPECT_EQ(5, readOnly.exitCode);
  EXPECT_EQ("ОШИБКА Ошибка открытия файла output \r\n", readOnly.console)
      << Escaped(readOnly.console);
}

TEST(WinePlatformTest, ControlBytesOfNamesShowAsGlyphs) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "7");
  // ESC, tab, CR and LF are glyphs; only the checker's own line end acts on
  // the console.
  const RunResult run =
      RunChecker({"input", "output", "a\x1b[31m\t\r\nb"}, dir.path());
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ(
      "ОШИБКА Неожиданный конец файла, ожидалось целое число (a←[31m○♪◙b) "
      "\r\n",
      run.console)
      << Escaped(run.console);
}

// Backspaces and bells in a token are glyphs, on a console and on standard
// error alike: none can move the cursor back over the verdict or beep.
TEST(WinePlatformTest, BackspaceAndBellOfATokenShowAsGlyphs) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "\b\b\aok");
  dir.Write("answer", "7");
  const RunResult plain = RunChecker({"input", "output", "answer"}, dir.path());
  EXPECT_EQ(2, plain.exitCode);
  EXPECT_EQ(
      "PE Неверный формат вывода Вместо \"◘◘•ok\" ожидалось целое число \r\n",
      plain.console)
      << Escaped(plain.console);
  const ConsoleRun console = RunOnConsole(
      WithChecker({"input", "output", "answer"}), dir.path(), false);
  EXPECT_EQ(2, console.exitCode);
  EXPECT_NE(std::string::npos, console.screen.find("\"◘◘•ok\""))
      << Escaped(console.screen);
  EXPECT_EQ(std::string::npos, console.screen.find_first_of("\a\b"))
      << Escaped(console.screen);
}

TEST(WinePlatformTest, ConsoleShowsColouredVerdictAndNeverStandardOutput) {
  struct Case {
    const char* output;
    int exitCode;
    const char* verdict;  // in its colour, as Wine draws the attribute
    const char* comment;  // in light grey, the console's own attribute here
  };
  const Case cases[] = {
      // Wine leaves out the spaces at the end of a line.
      {"7", 0, "\x1b[92mok", "\x1b[m"},
      {"5", 1, "\x1b[91mWA Неверный ответ", "\x1b[m Меньше, чем у жюри"},
      {"7 x", 2, "\x1b[96mPE Неверный формат вывода",
       "\x1b[m Лишняя информация в выходном файле"},
      {"x", 2, "\x1b[91mPE Неверный формат вывода",
       "\x1b[m Вместо \"x\" ожидалось целое число"},
  };
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "7");
  for (const Case& c : cases) {
    // The console is standard error, or standard output with standard
    // error redirected: either way the verdict goes to the console alone.
    for (const bool onStdout : {false, true}) {
      SCOPED_TRACE(std::string(c.output) + (onStdout ? " on stdout" : ""));
      dir.Write("output", c.output);
      const ConsoleRun run = RunOnConsole(
          WithChecker({"input", "output", "answer"}), dir.path(), onStdout);
      EXPECT_EQ(c.exitCode, run.exitCode);
      const size_t verdict = run.screen.find(c.verdict);
      EXPECT_NE(std::string::npos, verdict) << Escaped(run.screen);
      EXPECT_NE(std::string::npos, run.screen.find(c.comment, verdict))
          << Escaped(run.screen);
      EXPECT_EQ("", run.redirected);
    }
  }
}

TEST(WinePlatformTest, ConsoleShowsGlyphsAndBeepsOnCheckerError) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "7");
  const ConsoleRun run = RunOnConsole(
      WithChecker({"input", "output", "a\x1b[31m\t\r\nb"}), dir.path(), false);
  EXPECT_EQ(5, run.exitCode);
  EXPECT_NE(std::string::npos, run.screen.find("\x1b[91mОШИБКА"))
      << Escaped(run.screen);
  EXPECT_NE(std::string::npos, run.screen.find("(a←[31m○♪◙b)"))
      << Escaped(run.screen);
  // Wine sounds the system's beep as BEL on the terminal.
  EXPECT_NE(std::string::npos, run.screen.find('\a')) << Escaped(run.screen);
  EXPECT_EQ("", run.redirected);
}

TEST(WinePlatformTest, ColourKeepsBackgroundAndIsRestoredAtTheEnd) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "5");
  dir.Write("answer", "7");
  // Yellow on light blue: blue background with its intensity (blink) bit.
  const ConsoleRun run =
      RunOnConsole({ConsoleParentPath, "9E", WindowsCheckerPath, "input",
                    "output", "answer"},
                   dir.path(), false);
  // Light red on blue, the intensity bit cleared.
  EXPECT_NE(std::string::npos,
            run.screen.find("\x1b[91m\x1b[44mWA Неверный ответ"))
      << Escaped(run.screen);
  // The checker's standard output is the parent's: only the parent's line.
  EXPECT_EQ("attribute 9E exit 1\r\n", run.redirected);
}

// ---- The command line as the system splits it ----

// Starts the command line parent in a folder with a line written unit for
// unit: "print" to have the C runtime split it, "run" to start the program
// the line names.
RunResult RunCommandLine(const std::string& mode, const std::u16string& line,
                         const TempDir& dir) {
  std::string units;
  for (const char16_t unit : line) {
    units.push_back(static_cast<char>(unit & 0xFF));
    units.push_back(static_cast<char>(unit >> 8));
  }
  dir.Write("line", units);
  return RunWindows({CommandLineParentPath, mode, "line"}, dir.path());
}

std::vector<std::string> OurSplit(const std::u16string& line) {
  static char storage[4 * 32768];
  const char* parameters[64] = {};
  const int count = intcheck::SplitCommandLine(line.c_str(), storage,
                                               sizeof storage, parameters, 64);
  return std::vector<std::string>(parameters, parameters + count);
}

// The Windows path Wine gives a Unix one.
std::u16string WindowsPath(const std::string& unixPath) {
  std::u16string path = u"Z:";
  for (const char c : unixPath) {
    path.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
  }
  return path;
}

// The runtime's own splitting against ours, for the cases where the rules
// are easiest to get wrong. Wine's runtime takes the program's path by the
// rules of the other parameters, so the lines here start with a plain one;
// and the system puts the program's path in place of an empty line.
TEST(WineCommandLineTest, RuntimeSplitsAsWeDo) {
  const std::u16string lines[] = {
      u"p a\\\\\\\"b a\\\"b \"a b\" \"\" \"\"\"\" \"\"\"",
      u"p x\\\\ \"x\\\\\" \"x\\\\\\\\\" y\\",
      u"p a\"\"b \"a\"\"b c\" \"a\"b\"c d\"",
      u"  p\ta\t\t\"b\tc\"  \t",
      u"\"C:\\Program Files\\intcheck.exe\" a",
      u"\"p q\"r вывод ✓\xD83D\"\"\xDE00",
  };
  for (const std::u16string& line : lines) {
    TempDir dir;
    const RunResult run = RunCommandLine("print", line, dir);
    ASSERT_EQ(0, run.exitCode) << Escaped(run.console);
    std::vector<std::string> system;
    for (size_t at = 0; at < run.stdoutBytes.size();) {
      const size_t nul = run.stdoutBytes.find('\0', at);
      ASSERT_NE(std::string::npos, nul);
      system.push_back(run.stdoutBytes.substr(at, nul - at));
      at = nul + 1;
    }
    const std::vector<std::string> ours = OurSplit(line);
    SCOPED_TRACE(ours.empty() ? "" : ours.back());
    EXPECT_EQ(system, ours);
  }
}

// The checker started with crafted lines reports the names the rules give.
TEST(WineCommandLineTest, CheckerTakesItsParametersByTheRules) {
  TempDir dir;
  // A program's path with a space, which only quotes keep whole.
  fs::create_directory(dir / "a b");
  fs::copy_file(WindowsCheckerPath, dir / "a b/intcheck.exe");
  std::u16string checker = WindowsPath(dir / "a b/intcheck.exe");
  checker.insert(checker.begin(), u'"');
  checker.push_back(u'"');
  dir.Write("input", "");
  dir.Write("answer", "7");
  struct Case {
    std::u16string parameters;
    int exitCode;
    std::string console;
  };
  const std::string missing = "PE Неверный формат вывода Отсутствует файл ";
  const Case cases[] = {
      {u"", 5, UsageText},
      {u" input output", 5, UsageText},
      {u" input \"out put\" answer", 2, missing + "out put \r\n"},
      {u"\tinput\ta\\\\\\\"b\tanswer\t", 2, missing + "a\\\"b \r\n"},
      {u" input \"a\"\"b c\" answer", 2, missing + "a\"b c \r\n"},
      {u" input a\"\"b\\ answer", 2, missing + "ab\\ \r\n"},
      {u" input \"\" answer", 2, missing + " \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.console);
    const RunResult run = RunCommandLine("run", checker + c.parameters, dir);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.console, run.console) << Escaped(run.console);
  }
}

TEST(WinePlatformTest, InterruptionEndsWith255) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "7");
  ASSERT_EQ(0, mkfifo((dir / "output").c_str(), 0644));
  PrepareWine();
  Child checker = StartChild(
      WinePath, WithChecker({"input", "output", "answer"}), dir.path());
  // Opening the pipe for writing waits for the checker to open it; then it
  // waits in its first read, long after it has started.
  const int writer = open((dir / "output").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  kill(checker.pid, SIGINT);
  const RunResult run = WaitForChild(checker);
  close(writer);
  EXPECT_EQ(255, run.exitCode);
}

}  // namespace

}  // namespace intcheck
