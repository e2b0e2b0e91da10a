// Faults met by the real binary: files that cannot be read, a result file
// that cannot be created, written or closed, an interruption, and a console
// that cannot be written. Read errors in the middle of a file and failing
// closes come from a preloaded library (fault_shim.cc), which needs the
// dynamically linked build of the checker; the static binary meets a read
// error at start-up through /proc/self/mem, which opens but whose first
// read fails with EIO (the process's page 0 is never mapped).

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "tests/harness.h"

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

// One of the signal sets of /proc/PID/status ("SigCgt", "SigIgn",
// "SigBlk"), as a mask with bit n - 1 for signal n; 0 when it cannot be read.
uint64_t SignalSet(int pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) {
      return std::stoull(line.substr(field.size() + 1), nullptr, 16);
    }
  }
  return 0;
}

bool InSet(uint64_t set, int signal) { return (set >> (signal - 1)) & 1; }

// Waits until the signal is in the process's set, e.g. until the checker's
// start-up has set its handler; false when that does not come in 10 s.
bool WaitForSignalIn(int pid, const std::string& field, int signal) {
  for (int tries = 0; tries < 1000; ++tries) {
    if (InSet(SignalSet(pid, field), signal)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The signals that end a check early, and what the caller then sees: the
// interruption's exit code 255, or the signal itself.
struct Ending {
  int signal;
  bool blocked;  // handed down blocked
  int exitCode;  // -1: the process ends by the signal
};
const Ending Endings[] = {
    {SIGINT, false, 255},
    {SIGINT, true, 255},
    {SIGTERM, false, -1},
    {SIGHUP, false, -1},
};

std::string Describe(const Ending& ending) {
  return std::string(strsignal(ending.signal)) +
         (ending.blocked ? ", handed down blocked" : "");
}

void ExpectEndedBy(const Ending& ending, const RunResult& run) {
  EXPECT_EQ(ending.exitCode, run.exitCode);
  EXPECT_EQ(ending.exitCode < 0 ? ending.signal : 0, run.signal);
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
    RunResult run =
        ::Run(DynamicCheckerPath, {"input", "output", "answer"}, dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode);
    const std::string verdict = c.exitCode == 5 ? "ОШИБКА" : "ok";
    EXPECT_EQ(verdict + " " + c.comment + " \r\n", run.console)
        << Escaped(run.console);

    RunResult withResult =
        ::Run(DynamicCheckerPath, {"input", "output", "answer", "result"},
              dir.path());
    EXPECT_EQ(c.exitCode == 5 ? 5 : 0, withResult.exitCode);
    EXPECT_EQ(c.exitCode == 5, !FileExists(dir / "result"));
  }
}

// A contestant's program can leave no output, a folder, a name that cannot
// be followed or a file it may not read: the contestant's format error. Any
// other failure to open it is the host's: a checker error, which makes a
// judge look again.
TEST(FaultTest, OutputThatCannotBeOpenedIsBlamedOnWhoeverCausedIt) {
  const std::string tooLong(300, 'n');
  struct Case {
    const char* what;
    std::string output;  // the output's argument
    int descriptors;     // RLIMIT_NOFILE set in the process; none when 0
    bool host;
  } cases[] = {
      {"missing", "missing", 0, false},
      {"a path through a file", "input/output", 0, false},
      {"a folder", "folder", 0, false},
      {"a loop of symbolic links", "loop", 0, false},
      {"a file nobody may read", "unreadable", 0, false},
      {"in a folder nobody may enter", "locked/output", 0, false},
      {"a name longer than the system allows", tooLong, 0, true},
      {"no descriptor left", "output", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("input", "", 0666);
    dir.Write("output", "5", 0666);
    dir.Write("answer", "5", 0666);
    dir.Write("unreadable", "5", 0);
    mkdir((dir / "folder").c_str(), 0777);
    mkdir((dir / "locked").c_str(), 0777);
    dir.Write("locked/output", "5", 0666);
    chmod((dir / "locked").c_str(), 0);
    ASSERT_EQ(0, symlink("loop", (dir / "loop").c_str()));
    ScopedEnvironment environment;
    if (c.descriptors > 0) {
      PreloadFaults(&environment);
      environment.Set("INTCHECK_DESCRIPTOR_LIMIT",
                      std::to_string(c.descriptors));
    }
    const std::string comment =
        ToCp866(c.host ? "Ошибка открытия файла " : "Отсутствует файл ") +
        c.output;
    // Unprivileged, so that permissions hold even for root; but the
    // preloaded library lies where that user may not reach it.
    RunOptions options;
    options.unprivileged = c.descriptors == 0;
    const char* const program =
        c.descriptors > 0 ? DynamicCheckerPath : CheckerPath;
    const RunResult run =
        ::Run(program, {"input", c.output, "answer"}, dir.path(), options);
    EXPECT_EQ(c.host ? 5 : 2, run.exitCode);
    EXPECT_EQ(c.host ? "ОШИБКА" + Shown(Cut(" " + comment + " \r\n"))
                     : "PE Неверный формат вывода" +
                           Shown(Cut(" " + comment + " \r\n")),
              run.console)
        << Escaped(run.console);
    const RunResult file = ::Run(
        program, {"input", c.output, "answer", "result"}, dir.path(), options);
    EXPECT_EQ(c.host ? 5 : 0, file.exitCode);
    if (c.host) {
      EXPECT_FALSE(FileExists(dir / "result"));
    } else {
      EXPECT_EQ(".Result Number = 2\r\n.Result Description = " +
                    ToCp866("PE Неверный формат вывода") +
                    "\r\n.Check Comments = " + comment + "\r\n",
                ReadFile(dir / "result"));
    }
    chmod((dir / "locked").c_str(), 0755);
  }
}

TEST(FaultTest, ResultFileThatCannotBeCreatedWrittenOrClosed) {
  struct Case {
    const char* what;
    std::string result;  // the result file's argument; relative to dir
    bool failClose = false;
    long fileSizeLimit = -1;  // ulimit -f, in bytes; none when negative
  } cases[] = {
      {"missing folder", "no-such-folder/result"},
      {"a folder", "folder"},
      {"full device", "/dev/full"},
      {"failing close", "result", true},
      // The write fails instead of the signal ending the checker.
      {"no file size allowed", "result", false, 0},
      {"file size limit met inside the write", "result", false, 20},
      // The open must not wait for a reader that never comes.
      {"named pipe that nobody reads", "pipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    mkdir((dir / "folder").c_str(), 0755);
    MakeFifo(dir, "pipe");
    dir.Write("input", "");
    dir.Write("output", "4");
    dir.Write("answer", "5");
    ScopedEnvironment environment;
    if (c.failClose) {
      PreloadFaults(&environment);
      environment.Set("INTCHECK_FAIL_CLOSE", dir / c.result);
    }
    RunOptions options = InTerminal();
    options.fileSizeLimit = c.fileSizeLimit;
    options.killAfterSeconds = 20;
    RunResult run =
        ::Run(c.failClose ? DynamicCheckerPath : CheckerPath,
              {"input", "output", "answer", c.result}, dir.path(), options);
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ(0, run.signal);
    EXPECT_EQ(ErrorConsole("Невозможно создать файл с результатом проверки " +
                           c.result),
              run.console)
        << Escaped(run.console);
    EXPECT_EQ("", run.stdoutBytes);
    if (c.fileSizeLimit >= 0) {
      // Created, and cut where the limit is: what a failed write leaves.
      EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри")
                    .substr(0, static_cast<size_t>(c.fileSizeLimit)),
                ReadFile(dir / "result"));
    } else if (!c.failClose) {
      // Nothing but the three files and the folder: no result file anywhere.
      EXPECT_FALSE(FileExists(dir / "no-such-folder"));
      EXPECT_FALSE(FileExists(dir / "result"));
      EXPECT_FALSE(FileExists(dir / "folder/result"));
    }
  }
}

// A named pipe that a testing system reads gets the result file whole.
TEST(FaultTest, ResultFileThatIsANamedPipeWithAReader) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "4");
  dir.Write("answer", "5");
  const std::string pipe = MakeFifo(dir, "pipe");
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  RunOptions options;
  options.killAfterSeconds = 20;
  const RunResult run = ::Run(
      CheckerPath, {"input", "output", "answer", "pipe"}, dir.path(), options);
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ("", run.console) << Escaped(run.console);
  std::string received;
  char chunk[4096];
  ssize_t got = 0;
  while ((got = read(reader, chunk, sizeof chunk)) > 0) {
    received.append(chunk, static_cast<size_t>(got));
  }
  close(reader);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", "Меньше, чем у жюри"), received);
}

// A result file that is one of the three files of the check, by whatever
// name, would destroy it: the check is a checker error and the file keeps
// its bytes. Also when the check ends at the output's open, before the
// answer is opened, and when the input cannot be opened for reading.
TEST(FaultTest, ResultFileThatIsOneOfTheCheckFilesIsNeverWritten) {
  struct Case {
    const char* what;
    std::vector<std::string> args;  // the result file last
  };
  TempDir dir;
  const std::string folder = dir.path().substr(dir.path().rfind('/') + 1);
  const Case cases[] = {
      {"the answer", {"input", "output", "answer", "answer"}},
      {"the output", {"input", "output", "answer", "output"}},
      {"the input", {"input", "output", "answer", "input"}},
      {"another path", {"input", "output", "answer", "./answer"}},
      {"a path through the parent",
       {"input", "output", "answer", "../" + folder + "/output"}},
      {"a symbolic link", {"input", "output", "answer", "link-to-input"}},
      {"a hard link", {"input", "output", "answer", "hard-answer"}},
      {"the answer, by a link",
       {"input", "output", "link-to-answer", "hard-answer"}},
      {"the answer, after a missing output",
       {"input", "missing", "answer", "answer"}},
      {"an input nobody may read",
       {"unreadable", "output", "answer", "unreadable"}},
  };
  const std::map<std::string, std::string> files = {{"input", "1 2 3"},
                                                    {"output", "5"},
                                                    {"answer", "5\n"},
                                                    {"unreadable", "6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : files) {
      dir.Write(name, bytes, name == "unreadable" ? 0222 : 0666);
    }
    std::remove((dir / "link-to-input").c_str());
    std::remove((dir / "link-to-answer").c_str());
    std::remove((dir / "hard-answer").c_str());
    ASSERT_EQ(0, symlink("input", (dir / "link-to-input").c_str()));
    ASSERT_EQ(0, symlink("answer", (dir / "link-to-answer").c_str()));
    ASSERT_EQ(0, link((dir / "answer").c_str(), (dir / "hard-answer").c_str()));
    RunOptions options = InTerminal();
    options.unprivileged = true;
    const RunResult run = ::Run(CheckerPath, c.args, dir.path(), options);
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ(ErrorConsole("Невозможно создать файл с результатом проверки " +
                           c.args.back()),
              run.console)
        << Escaped(run.console);
    for (const auto& [name, bytes] : files) {
      EXPECT_EQ(bytes, ReadFile(dir / name)) << name;
    }
  }
}

// SIGINT also when the parent handed it down blocked.
TEST(FaultTest, EndingSignalDuringASlowPipeRestoresTheTerminal) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(Describe(ending));
    TempDir dir;
    dir.Write("input", "");
    dir.Write("answer", "5");
    // The pipe is the checker's standard input, named as the output.
    const std::string pipe = MakeFifo(dir, "pipe");
    RunOptions options = InTerminal();
    options.standardInput = pipe;
    options.blockInterrupt = ending.blocked;
    bool sent = false;
    options.alongside = [&](int pid) {
      const int fd = OpenFifoForWriting(pipe);
      if (fd < 0) {
        return;
      }
      if (!WaitForSignalIn(pid, "SigCgt", ending.signal)) {
        close(fd);
        return;
      }
      // The value, then blanks a few at a time: the checker is in its scan for
      // surplus output, waiting on the pipe, when the signal comes.
      for (int i = 0; i < 5; ++i) {
        const char* piece = i == 0 ? "5" : "  \r\n";
        if (write(fd, piece, strlen(piece)) < 0) {
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      sent = kill(pid, ending.signal) == 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      close(fd);
    };
    RunResult run =
        ::Run(CheckerPath, {"input", "/dev/stdin", "answer", "result"},
              dir.path(), options);
    ASSERT_TRUE(sent);
    ExpectEndedBy(ending, run);
    // No colour left set: either none was sent or the last word is a reset.
    const bool restored = run.console.find('\x1b') == std::string::npos ||
                          run.console.ends_with(Reset);
    EXPECT_TRUE(restored) << Escaped(run.console);
    EXPECT_FALSE(FileExists(dir / "result"));
  }
}

// The one wait after a colour is set is the 30 ms of the error beep; a
// signal that lands in it must still put the colours back. Timing decides
// where it lands, so several tries are made, each a few milliseconds later
// after the pipe's end brings the checker error.
TEST(FaultTest, EndingSignalDuringTheErrorBeepRestoresTheColours) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(Describe(ending));
    int coloured = 0;
    for (int trial = 0; trial < 40 && coloured < 3; ++trial) {
      SCOPED_TRACE(trial);
      TempDir dir;
      dir.Write("input", "");
      const std::string pipe = MakeFifo(dir, "pipe");
      RunOptions options = InTerminal();
      options.standardInput = pipe;
      options.blockInterrupt = ending.blocked;
      options.alongside = [&](int pid) {
        const int fd = OpenFifoForWriting(pipe);
        if (fd < 0) {
          return;
        }
        // The answer file is missing: the end of the pipe brings the error.
        const bool sent = WaitForSignalIn(pid, "SigCgt", ending.signal) &&
                          write(fd, "5", 1) == 1;
        close(fd);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(2 + trial % 8 * 3));
        if (sent) {
          kill(pid, ending.signal);
        }
      };
      RunResult run = ::Run(CheckerPath, {"input", "/dev/stdin", "answer"},
                            dir.path(), options);
      if (run.exitCode == 5) {
        continue;  // the check ended first
      }
      ExpectEndedBy(ending, run);
      EXPECT_TRUE(run.console.find('\x1b') == std::string::npos ||
                  run.console.ends_with(Reset))
          << Escaped(run.console);
      coloured += run.console.starts_with(Red) ? 1 : 0;
    }
    EXPECT_GT(coloured, 0) << "no signal landed while a colour was set";
  }
}

// A signal ignored when the checker starts stays ignored, as a shell hands
// SIGINT to its background jobs and nohup hands SIGHUP down; it is then
// neither caught nor blocked, and the check goes on to its verdict.
TEST(FaultTest, SignalIgnoredAtStartStaysIgnored) {
  for (const Ending& ending : Endings) {
    SCOPED_TRACE(Describe(ending));
    TempDir dir;
    dir.Write("input", "");
    dir.Write("answer", "5");
    const std::string pipe = MakeFifo(dir, "pipe");
    RunOptions options = InTerminal();
    options.standardInput = pipe;
    options.blockInterrupt = ending.blocked;
    options.ignoredSignals = {ending.signal};
    options.killAfterSeconds = 20;
    uint64_t caught = 0, ignored = 0, blocked = 0;
    bool sent = false;
    options.alongside = [&](int pid) {
      const int fd = OpenFifoForWriting(pipe);
      if (fd < 0) {
        return;
      }
      // SIGXFSZ is ignored last of all at start-up.
      if (WaitForSignalIn(pid, "SigIgn", SIGXFSZ) && write(fd, "5", 1) == 1) {
        caught = SignalSet(pid, "SigCgt");
        ignored = SignalSet(pid, "SigIgn");
        blocked = SignalSet(pid, "SigBlk");
        sent = kill(pid, ending.signal) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      close(fd);
    };
    RunResult run =
        ::Run(CheckerPath, {"input", "/dev/stdin", "answer", "result"},
              dir.path(), options);
    ASSERT_TRUE(sent);
    EXPECT_FALSE(InSet(caught, ending.signal));
    EXPECT_TRUE(InSet(ignored, ending.signal));
    EXPECT_FALSE(InSet(blocked, ending.signal));
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ(0, run.signal);
    EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / "result"));
  }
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
      RunResult run = ::Run(CheckerPath, {"input", "output", "answer"},
                            dir.path(), options);
      EXPECT_EQ(c.exitCode, run.exitCode);
      EXPECT_EQ("", run.stdoutBytes);
      RunResult file =
          ::Run(CheckerPath, {"input", "output", "answer", "result"},
                dir.path(), options);
      EXPECT_EQ(c.result.empty() ? 5 : 0, file.exitCode);
      EXPECT_EQ(c.result, ReadFile(dir / "result"));
      // The files read stay as they were.
      EXPECT_EQ(c.output, ReadFile(dir / "output"));
      EXPECT_EQ("", ReadFile(dir / "input"));
    }
  }
}

// A score file is published before judgemessage.txt; when the message then
// fails, the judging error leaves no score behind it.
TEST(FaultTest, AScoreFileIsRemovedWhenTheMessageCannotBeWritten) {
  TempDir dir;
  mkdir((dir / "fb").c_str(), 0755);
  dir.Write("input", "");
  dir.Write("answer", "7\n");
  dir.Write("output", "7\n");
  ScopedEnvironment environment;
  PreloadFaults(&environment);
  environment.Set("INTCHECK_FAIL_CLOSE", dir / "fb/.judgemessage.txt.*.tmp");
  RunOptions options;
  options.standardInput = dir / "output";
  const RunResult run =
      ::Run(SCORE_PROGRAM_PATH,
            {"validator", "1", "2", "fraction", "input", "answer", "fb"},
            dir.path(), options);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(
      "judging error: cannot write fb/judgemessage.txt: an input/output "
      "error\n",
      run.stderrBytes);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "fb"));
}
}  // namespace

}  // namespace intcheck
