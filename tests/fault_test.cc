// Faults met by the real binary: files that cannot be read, a result file
// that cannot be created, written or closed, an interruption, and a console
// that cannot be written. Read errors in the middle of a file and failing
// closes come from a preloaded library (fault_shim.cc), which needs the
// dynamically linked build of the checker; the static binary meets a read
// error at start-up through /proc/self/mem, which opens but whose first
// read fails with EIO (the process's page 0 is never mapped).

#include <signal.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include <intcheck/tests/harness.h>

namespace intcheck {

namespace {

// The checker linked dynamically, and the library to preload into it; the
// build passes their paths.
const char* const DynamicCheckerPath = DYNAMIC_CHECKER_PATH;
const char* const FaultShimPath = FAULT_SHIM_PATH;

const std::string Red = "\x1b[25;91m";
const std::string Gray = "\x1b[25;37m";
const std::string Reset = "\x1b[0m";

// What a terminal shows for a checker error with the given comment.
std::string ErrorConsole(const std::string& comment) {
  return Red + "ОШИБКА\a" + Gray + " " + comment + " \r\n" + Reset;
}

RunOptions InTerminal() {
  RunOptions options;
  options.terminal = true;
  return options;
}

// Sets environment variables for the children run while it lives.
class ScopedEnvironment {
 public:
  void Set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
    names_.push_back(name);
  }
  ~ScopedEnvironment() {
    for (const std::string& name : names_) {
      unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::string> names_;
};

// Waits until the process catches SIGINT, that is until the checker's
// start-up has set its handler; false when that does not come in 10 s.
bool WaitForInterruptHandler(int pid) {
  for (int tries = 0; tries < 1000; ++tries) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("SigCgt:") &&
          (std::stoull(line.substr(7), nullptr, 16) & (1u << (SIGINT - 1)))) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Prepares the dynamically linked checker to run with the fault library.
void PreloadFaults(ScopedEnvironment* environment) {
  environment->Set("LD_PRELOAD", FaultShimPath);
  // A sanitizer build wants its run-time library first; the shim is first.
  environment->Set("ASAN_OPTIONS", "verify_asan_link_order=0");
}

TEST(FaultTest, ReadErrorAtStartUpInEachFile) {
  const std::string Unreadable = "/proc/self/mem";
  struct Case {
    int role;  // the argument that names the unreadable file
    const char* comment;
  } cases[] = {
      {0, "Ошибка чтения файла (/proc/self/mem)"},
      {1, "Ошибка чтения файла"},
      {2, "Ошибка чтения файла (/proc/self/mem)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    TempDir dir;
    std::vector<std::string> args = {dir.Write("input", "1"),
                                      dir.Write("output", "1"),
                                      dir.Write("answer", "1"), "result"};
    args[c.role] = Unreadable;
    RunResult run = ::Run(CheckerPath, args, dir.path(), InTerminal());
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ(ErrorConsole(c.comment), run.console) << Escaped(run.console);
    EXPECT_FALSE(FileExists(dir / "result"));
  }
}

TEST(FaultTest, ReadErrorInTheMiddleOfEachFile) {
  const std::string blanks(100000, ' ');
  struct Case {
    const char* file;
    std::string output;
    std::string answer;
    int failAt;  // reads of the file reaching this offset fail
    int exitCode;
    const char* comment;
  } cases[] = {
      // The input is opened, its first byte read, and nothing more.
      {"input", "5", "5", 1, 0, ""},
      {"input", "5", "5", 0, 5, "Ошибка чтения файла (input)"},
      {"output", blanks + "5", "5", 70000, 5, "Ошибка чтения файла"},
      {"output", "12" + blanks, "5", 1, 5, "Ошибка чтения файла"},
      // Met while looking for surplus output after an equal value.
      {"output", "5" + blanks, "5", 70000, 5, "Ошибка чтения файла"},
      {"answer", "5", blanks + "5", 70000, 5, "Ошибка чтения файла (answer)"},
      {"answer", "5", "12", 1, 5, "Ошибка чтения файла (answer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.failAt));
    TempDir dir;
    dir.Write("input", "5 " + blanks);
    dir.Write("output", c.output);
    dir.Write("answer", c.answer);
    ScopedEnvironment environment;
    PreloadFaults(&environment);
    environment.Set("INTCHECK_FAIL_READ",
                    std::to_string(c.failAt) + ":" + (dir / c.file));
    RunResult run = ::Run(DynamicCheckerPath, {"input", "output", "answer"},
                        dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode);
    const std::string verdict = c.exitCode == 5 ? "ОШИБКА" : "ok";
    EXPECT_EQ(verdict + " " + c.comment + " \r\n", run.console)
        << Escaped(run.console);

    RunResult withResult = ::Run(
        DynamicCheckerPath, {"input", "output", "answer", "result"}, dir.path());
    EXPECT_EQ(c.exitCode == 5 ? 5 : 0, withResult.exitCode);
    EXPECT_EQ(c.exitCode == 5, !FileExists(dir / "result"));
  }
}

TEST(FaultTest, ResultFileThatCannotBeCreatedWrittenOrClosed) {
  struct Case {
    const char* what;
    std::string result;  // the result file's argument; relative to dir
    bool failClose;
  } cases[] = {
      {"missing folder", "no-such-folder/result", false},
      {"a folder", "folder", false},
      {"full device", "/dev/full", false},
      {"failing close", "result", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    mkdir((dir / "folder").c_str(), 0755);
    dir.Write("input", "");
    dir.Write("output", "4");
    dir.Write("answer", "5");
    ScopedEnvironment environment;
    if (c.failClose) {
      PreloadFaults(&environment);
      environment.Set("INTCHECK_FAIL_CLOSE", dir / c.result);
    }
    RunResult run =
        ::Run(c.failClose ? DynamicCheckerPath : CheckerPath,
            {"input", "output", "answer", c.result}, dir.path(), InTerminal());
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ(ErrorConsole("Невозможно создать файл с результатом проверки " +
                           c.result),
              run.console)
        << Escaped(run.console);
    EXPECT_EQ("", run.stdoutBytes);
    if (!c.failClose) {
      // Nothing but the three files and the folder: no result file anywhere.
      EXPECT_FALSE(FileExists(dir / "no-such-folder"));
      EXPECT_FALSE(FileExists(dir / "result"));
      EXPECT_FALSE(FileExists(dir / "folder/result"));
    }
  }
}

// Also when the parent handed the signal down blocked.
TEST(FaultTest, InterruptDuringASlowPipeEndsWith255AndRestoresTheTerminal) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "handed down blocked" : "not blocked");
    TempDir dir;
    dir.Write("input", "");
    dir.Write("answer", "5");
    // The pipe is the checker's standard input, named as the output.
    const std::string pipe = MakeFifo(dir, "pipe");
    RunOptions options = InTerminal();
    options.standardInput = pipe;
    options.blockInterrupt = blocked;
    bool interrupted = false;
    options.alongside = [&](int pid) {
      const int fd = OpenFifoForWriting(pipe);
      if (fd < 0) {
        return;
      }
      if (!WaitForInterruptHandler(pid)) {
        close(fd);
        return;
      }
      // The value, then blanks a few at a time: the checker is in its scan for
      // surplus output, waiting on the pipe, when the interruption comes.
      for (int i = 0; i < 5; ++i) {
        const char* piece = i == 0 ? "5" : "  \r\n";
        if (write(fd, piece, strlen(piece)) < 0) {
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      interrupted = kill(pid, SIGINT) == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      close(fd);
    };
    RunResult run =
        ::Run(CheckerPath, {"input", "/dev/stdin", "answer", "result"},
              dir.path(), options);
    ASSERT_TRUE(interrupted);
    EXPECT_EQ(255, run.exitCode);
    // No colour left set: either none was sent or the last word is a reset.
    const bool restored = run.console.find('\x1b') == std::string::npos ||
                          run.console.ends_with(Reset);
    EXPECT_TRUE(restored) << Escaped(run.console);
    EXPECT_FALSE(FileExists(dir / "result"));
  }
}

// The one wait after a colour is set is the 30 ms of the error beep; an
// interruption that lands in it must still put the colours back. Timing
// decides where it lands, so several tries are made, each a few
// milliseconds later after the pipe's end brings the checker error.
TEST(FaultTest, InterruptDuringTheErrorBeepRestoresTheColours) {
  int coloured = 0;
  for (int trial = 0; trial < 40 && coloured < 3; ++trial) {
    SCOPED_TRACE(trial);
    TempDir dir;
    dir.Write("input", "");
    const std::string pipe = MakeFifo(dir, "pipe");
    RunOptions options = InTerminal();
    options.standardInput = pipe;
    options.alongside = [&](int pid) {
      const int fd = OpenFifoForWriting(pipe);
      if (fd < 0) {
        return;
      }
      // The answer file is missing: the end of the pipe brings the error.
      const bool sent = WaitForInterruptHandler(pid) && write(fd, "5", 1) == 1;
      close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(2 + trial % 8 * 3));
      if (sent) {
        kill(pid, SIGINT);
      }
    };
    RunResult run = ::Run(CheckerPath, {"input", "/dev/stdin", "answer"},
                          dir.path(), options);
    if (run.exitCode != 255) {
      EXPECT_EQ(5, run.exitCode);  // the check ended first
      continue;
    }
    EXPECT_TRUE(run.console.find('\x1b') == std::string::npos ||
                run.console.ends_with(Reset))
        << Escaped(run.console);
    coloured += run.console.starts_with(Red) ? 1 : 0;
  }
  EXPECT_GT(coloured, 0) << "no interruption landed while a colour was set";
}

TEST(FaultTest, ConsoleThatCannotBeWrittenLeavesVerdictAndExitCode) {
  struct Case {
    const char* output;
    const char* answer;  // nullptr: no answer file
    int exitCode;        // without a result file
    std::string result;  // expected result file; empty: none
  } cases[] = {
      {"5", "5", 0, ResultFile(0, "ok", "")},
      {"4", "5", 1, ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри")},
      {"x", "5", 2,
       ResultFile(2, "PE Неверный формат вывода",
                  "Вместо \"x\" ожидалось целое число")},
      {"5", nullptr, 5, ""},
  };
  for (const bool closed : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(closed ? "closed" : "broken pipe") + ", " +
                   c.output);
      TempDir dir;
      dir.Write("input", "");
      dir.Write("output", c.output);
      if (c.answer != nullptr) {
        dir.Write("answer", c.answer);
      }
      RunOptions options;
      options.closeStandardError = closed;
      options.brokenStandardError = !closed;
      RunResult run =
          ::Run(CheckerPath, {"input", "output", "answer"}, dir.path(), options);
      EXPECT_EQ(c.exitCode, run.exitCode);
      EXPECT_EQ("", run.stdoutBytes);
      RunResult file = ::Run(CheckerPath, {"input", "output", "answer", "result"},
                           dir.path(), options);
      EXPECT_EQ(c.result.empty() ? 5 : 0, file.exitCode);
      EXPECT_EQ(c.result, ReadFile(dir / "result"));
      // The files read stay as they were.
      EXPECT_EQ(c.output, ReadFile(dir / "output"));
      EXPECT_EQ("", ReadFile(dir / "input"));
    }
  }
}

}  // namespace

}  // namespace intcheck
