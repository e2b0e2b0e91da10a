#include <intcheck/library/command_line.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/harness.h"
#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

namespace {

const char* const UsageHead =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const char* const UsageParameters =
    " <input file> <output file> <answer file> [<result file>]";

// What the console shows for a verdict and a comment given in UTF-8.
std::string Console(const std::string& verdict, const std::string& comment) {
  return Shown(ToCp866(verdict)) + Shown(Cut(" " + ToCp866(comment) + " \r\n"));
}

// Runs the checker in a folder; whatever the verdict, stdout stays empty.
RunResult Checker(const std::vector<std::string>& args, const TempDir& dir,
                  const RunOptions& options = {}) {
  RunResult run = ::Run(CheckerPath, args, dir.path(), options);
  return run;
}

// Every file under a folder with its mode, time of change and bytes.
std::map<std::string, std::string> Snapshot(const std::string& path) {
  std::map<std::string, std::string> files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(path)) {
    const auto mode = static_cast<int>(entry.status().permissions());
    const auto changed = entry.last_write_time().time_since_epoch().count();
    files[entry.path().string()] =
        std::to_string(mode) + " " + std::to_string(changed) + ":" +
        (entry.is_regular_file() ? ReadFile(entry.path().string()) : "");
  }
  return files;
}

TEST(CommandLineTest, WrongParameterCountIsAUsageErrorThatTouchesNoFile) {
  const std::vector<std::vector<std::string>> calls = {
      {},
      {"input"},
      {"input", "output"},
      {"input", "output", "answer", "result", "extra"},
  };
  for (const std::vector<std::string>& args : calls) {
    SCOPED_TRACE(args.size());
    TempDir dir;
    dir.Write("input", "");
    dir.Write("output", "5");
    dir.Write("answer", "5");
    const auto before = Snapshot(dir.path());
    RunOptions options;
    options.programName = "intcheck";
    const RunResult run = Checker(args, dir, options);
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ(Console("ОШИБКА",
                      std::string(UsageHead) + "intcheck" + UsageParameters),
              run.console)
        << Escaped(run.console);
    EXPECT_EQ(before, Snapshot(dir.path()));
  }
}

TEST(CommandLineTest, UsageNamesTheProgramByWhatFollowsTheLastBackslash) {
  struct Case {
    std::string argv0;
    std::string name;  // as the usage line shows it
  };
  const Case cases[] = {
      {"C:\\TOOLS\\CHK.EXE", "CHK.EXE"},
      {"intcheck", "intcheck"},  // no backslash: used whole
      {"/usr/local/bin/intcheck", "/usr/local/bin/intcheck"},
      {"C:CHK.EXE", "C:CHK.EXE"},  // a drive colon stays
      {"a/b\\c/d", "c/d"},
      {"\\\\server\\share\\x.exe", "x.exe"},
      {"tools\\", ""},  // nothing after the last one
      {"", ""},         // an empty argv[0]
      {"C:\\Проверка\\ПРОВЕРКА.EXE", "ПРОВЕРКА.EXE"},
      {"bin\\caf\xc3\xa9\xff", "caf??"},               // what CP866 cannot hold
      {std::string(250, 'n'), std::string(250, 'n')},  // the text is cut
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.argv0));
    RunOptions options;
    options.programName = c.argv0;
    options.emptyProgramName = c.argv0.empty();
    const RunResult run = Checker({}, dir, options);
    EXPECT_EQ(5, run.exitCode);
    const std::string usage =
        Cut(ToCp866(UsageHead + c.name) + UsageParameters);
    EXPECT_EQ("ОШИБКА" + Shown(Cut(" " + usage + " \r\n")), run.console)
        << Escaped(run.console);
  }
}

TEST(CommandLineTest, AFourthParameterSendsTheVerdictToTheResultFile) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "4");
  dir.Write("answer", "5");
  const RunResult console = Checker({"input", "output", "answer"}, dir);
  EXPECT_EQ(1, console.exitCode);
  EXPECT_EQ(Console("WA Неверный ответ", "Меньше, чем у жюри"),
            console.console);
  EXPECT_FALSE(FileExists(dir / "result"));

  dir.Write("result", std::string(1000, 'x'));  // truncated, not appended to
  auto before = Snapshot(dir.path());
  const RunResult file = Checker({"input", "output", "answer", "result"}, dir);
  EXPECT_EQ(0, file.exitCode);
  EXPECT_EQ("", file.console);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри"),
            ReadFile(dir / "result"));
  // The three files were opened for reading and writing, but not changed.
  auto after = Snapshot(dir.path());
  before.erase(dir / "result");
  after.erase(dir / "result");
  EXPECT_EQ(before, after);
}

enum FileState { Good, Missing, Folder, ReadOnly, Unreadable };

void Place(const TempDir& dir, const std::string& name, FileState state,
           const std::string& bytes) {
  switch (state) {
    case Good:
      dir.Write(name, bytes, 0666);
      break;
    case Missing:
      break;
    case Folder:
      mkdir((dir / name).c_str(), 0777);
      break;
    case ReadOnly:
      dir.Write(name, bytes, 0444);
      break;
    case Unreadable:
      dir.Write(name, bytes, 0222);
      break;
  }
}

// Files that cannot be opened, and which of them is reported first. The
// children run unprivileged, so a read-only file refuses them also when the
// tests run as root.
TEST(CommandLineTest, FileProblemsAreReportedInTheOrderTheFilesAreOpened) {
  struct Case {
    FileState input, output, answer;
    const char* outputBytes;
    int exit;
    const char* verdict;
    const char* comment;
  };
  const char* const Ok = "ok";
  const char* const Pe = "PE Неверный формат вывода";
  const char* const Error = "ОШИБКА";
  const char* const NoOutput = "Отсутствует файл output";
  const char* const NoAnswer =
      "Неожиданный конец файла, ожидалось целое число (answer)";
  const Case cases[] = {
      // A missing or unreadable input is never noticed: it is not read.
      {Missing, Good, Good, "5", 0, Ok, ""},
      {Folder, Good, Good, "5", 0, Ok, ""},
      {Unreadable, Good, Good, "5", 0, Ok, ""},
      {ReadOnly, Good, Good, "5", 5, Error, "Ошибка открытия файла input"},
      {ReadOnly, Missing, Missing, "5", 5, Error,
       "Ошибка открытия файла input"},
      // The contestant's output: absent is a format error, read-only is not.
      {Good, Missing, Good, "5", 2, Pe, NoOutput},
      {Good, Folder, Good, "5", 2, Pe, NoOutput},
      {Good, Unreadable, Good, "5", 2, Pe, NoOutput},
      {Good, ReadOnly, Good, "5", 5, Error, "Ошибка открытия файла output"},
      {Missing, Missing, ReadOnly, "5", 2, Pe, NoOutput},  // answer unopened
      {Good, ReadOnly, ReadOnly, "5", 5, Error, "Ошибка открытия файла output"},
      // An answer that cannot be read is noticed only when it is read.
      {Good, Good, Missing, "5", 5, Error, NoAnswer},
      {Good, Good, Folder, "5", 5, Error, NoAnswer},
      {Good, Good, Unreadable, "5", 5, Error, NoAnswer},
      {Good, Good, Missing, "x", 2, Pe,
       "Вместо \"x\" ожидалось целое число"},  // the output is read first
      {Good, Good, ReadOnly, "5", 5, Error, "Ошибка открытия файла answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.input) + std::to_string(c.output) +
                 std::to_string(c.answer) + " " + c.outputBytes);
    TempDir dir;
    Place(dir, "input", c.input, "");
    Place(dir, "output", c.output, c.outputBytes);
    Place(dir, "answer", c.answer, "5");
    RunOptions options;
    options.unprivileged = true;
    const RunResult console =
        Checker({"input", "output", "answer"}, dir, options);
    EXPECT_EQ(c.exit, console.exitCode);
    EXPECT_EQ(Console(c.verdict, c.comment), console.console)
        << Escaped(console.console);

    const RunResult file =
        Checker({"input", "output", "answer", "result"}, dir, options);
    if (c.exit == 5) {
      EXPECT_EQ(5, file.exitCode);
      EXPECT_EQ(console.console, file.console);
      EXPECT_FALSE(FileExists(dir / "result"));
    } else {
      EXPECT_EQ(0, file.exitCode);
      EXPECT_EQ("", file.console);
      EXPECT_EQ(ResultFile(c.exit, c.verdict, c.comment),
                ReadFile(dir / "result"));
    }
  }
}

// File names reach the files as given, in UTF-8, and the messages in CP866.
TEST(CommandLineTest, NamesAreConvertedForMessagesOnly) {
  struct Case {
    std::string name;
    std::string inResult;   // CP866 bytes in the result file
    std::string onConsole;  // what the console shows
  };
  const Case cases[] = {
      {"ответ.txt", ToCp866("ответ.txt"), "ответ.txt"},
      {"caf\xc3\xa9", "caf?", "caf?"},
      {"a\xff"
       "b",
       "a?b", "a?b"},
      {"a\x1b[31mb", "a\x1b[31mb", "a←[31mb"},  // no escape sequence leaks
      {"\x01\x7f", "\x01\x7f", "☺⌂"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.name));
    TempDir dir;
    dir.Write("output", "5");
    dir.Write(c.name, "x");
    const RunResult console = Checker({"input", "output", c.name}, dir);
    EXPECT_EQ(5, console.exitCode);
    EXPECT_EQ(
        "ОШИБКА Вместо \"x\" ожидалось целое число (" + c.onConsole + ") \r\n",
        console.console)
        << Escaped(console.console);

    const RunResult file = Checker({"input", c.name, "answer", "result"}, dir);
    EXPECT_EQ(0, file.exitCode);
    EXPECT_EQ(".Result Number = 2\r\n.Result Description = " +
                  ToCp866("PE Неверный формат вывода") +
                  "\r\n.Check Comments = " +
                  ToCp866("Вместо \"x\" ожидалось целое число") + "\r\n",
              ReadFile(dir / "result"));

    dir.Write("answer", "5");
    const RunResult missing =
        Checker({"input", c.name + ".none", "answer", "result"}, dir);
    EXPECT_EQ(0, missing.exitCode);
    EXPECT_EQ(".Result Number = 2\r\n.Result Description = " +
                  ToCp866("PE Неверный формат вывода") +
                  "\r\n.Check Comments = " + ToCp866("Отсутствует файл ") +
                  c.inResult + ".none\r\n",
              ReadFile(dir / "result"));
  }
}

// A name longer than a text is cut in messages only: the files opened and
// created are the ones named in full.
TEST(CommandLineTest, FilesAreNamedByTheWholeParameter) {
  TempDir dir;
  const std::string folder(200, 'a');
  mkdir((dir / folder).c_str(), 0777);
  const std::string output = folder + "/" + std::string(100, 'o');
  const std::string result = folder + "/" + std::string(100, 'r');
  dir.Write("answer", "5");
  dir.Write(output, "5");
  const RunResult ok = Checker({"input", output, "answer", result}, dir);
  EXPECT_EQ(0, ok.exitCode);
  EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / result));
  EXPECT_FALSE(FileExists(dir / result.substr(0, 255)));

  // The name's first 255 bytes name another file, which must not be read.
  std::filesystem::remove(dir / output);
  dir.Write(output.substr(0, 255), "5");
  const RunResult missing = Checker({"input", output, "answer", result}, dir);
  EXPECT_EQ(0, missing.exitCode);
  EXPECT_EQ(".Result Number = 2\r\n.Result Description = " +
                ToCp866("PE Неверный формат вывода") +
                "\r\n.Check Comments = " +
                Cut(ToCp866("Отсутствует файл ") + output) + "\r\n",
            ReadFile(dir / result));

  // A jury's file read by its whole name; the name in parentheses is cut
  // with the message, and so is the console line after it.
  const std::string answer = folder + "/" + std::string(100, 'n');
  dir.Write(answer, "x");
  const RunResult bad = Checker({"input", "answer", answer}, dir);
  EXPECT_EQ(5, bad.exitCode);
  const std::string message =
      Cut(ToCp866("Вместо \"x\" ожидалось целое число (") + answer + ")");
  EXPECT_EQ("ОШИБКА" + Shown(Cut(" " + message + " \r\n")), bad.console)
      << Escaped(bad.console);
}

}  // namespace

// A checker that reads a stream, ends the check or binds the command line
// without StartCheck is told so, as a checker error on the console. Each
// statement runs in a session of its own, without a terminal, so that the
// console it binds is standard error.
TEST(CommandLineTest, UsingTheLibraryBeforeStartCheckSaysItWasNotStarted) {
  const std::string message =
      "^ОШИБКА Проверка не начата: программа проверки не вызвала StartCheck "
      "\r\n$";
  EXPECT_EXIT((setsid(), outputStream.ReadNumber()), testing::ExitedWithCode(5),
              message);
  EXPECT_EXIT((setsid(), answerStream.TakeChar()), testing::ExitedWithCode(5),
              message);
  EXPECT_EXIT((setsid(), Finish(VerdictOk, "")), testing::ExitedWithCode(5),
              message);
  EXPECT_EXIT((setsid(), BindCommandLine()), testing::ExitedWithCode(5),
              message);
}

}  // namespace intcheck
