/*
 * Starts a program in a child process under conditions a test chooses, gathers what it writes and
 * how it ended, and compares a checker's behaviour with an expected verdict. StartChild forks and
 * sets up streams, terminal, limits and signals; Collect then drains the pipes and the
 * pseudo-terminal before it reaps, and both Run and WaitForChild end there. The Child record
 * carries the pid and the open descriptors between the two halves. On top of this, CheckBothWays
 * runs a checker with three and with four arguments and returns the differences as text, empty
 * when there are none. Case folders supply inputs and expectations, with text converted between
 * UTF-8 and CP866.
 */
#include "tests/harness.h"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The user a root test run lends to children that must not be root.
constexpr uid_t UnprivilegedId = 65534;

// Uses _exit, so that a forked child neither flushes stdio buffers copied from the test process
// nor runs its exit handlers. In a child the reason lands on whatever standard error is by then;
// called before the fork, it ends the whole test process.
void Fail(const char* what) {
  perror(what);
  _exit(127);
}

// Makes fd the descriptor target, kept open across exec.
void MoveTo(int fd, int target) {
  // dup2 leaves close-on-exec off on the new descriptor, but does nothing when both numbers are
  // equal. In that case the flag has to be cleared by hand, or exec would close the stream.
  if (fd == target) {
    fcntl(fd, F_SETFD, 0);
  } else {
    dup2(fd, target);
  }
}

// Runs the rest of the child's start in a child of its own, in a new
// process group in the background of the terminal with tostop set; waits
// for it and ends as it ended. One that stops is killed and reported as
// exit code 128 + the stop signal.
void BecomeBackgroundJob(int terminal) {
  termios modes;
  tcgetattr(terminal, &modes);
  // With TOSTOP a background process that writes to its terminal gets SIGTTOU, which stops it by
  // default.
  modes.c_lflag |= TOSTOP;
  tcsetattr(terminal, TCSANOW, &modes);
  const pid_t job = fork();
  if (job < 0) {
    Fail("fork");
  }
  if (job == 0) {
    // Parent and job both call setpgid, so the job is in its own group whichever of the two runs
    // first after the fork.
    setpgid(0, 0);
    return;
  }
  setpgid(job, job);
  int status = 0;
  // WUNTRACED makes a stop end the wait as well; without it a stopped job would hang the test.
  // Only an interrupted wait is repeated.
  while (waitpid(job, &status, WUNTRACED) < 0 && errno == EINTR) {
  }
  if (WIFSTOPPED(status)) {
    kill(job, SIGKILL);
    waitpid(job, nullptr, 0);
    // Where SIGTTOU is 22, as on x86 Linux, a job stopped for writing gives 128 + 22 = 150.
    _exit(128 + WSTOPSIG(status));
  }
  if (WIFSIGNALED(status)) {
    // Dies of the same signal as the job, so that Collect sees a signal and not an exit code.
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

// Reads every descriptor to its end. Past the deadline (when one is set)
// the child is killed, which ends its outputs.
void DrainAll(int fds[], std::string* sinks[], int count, int pid,
              int killAfterSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::seconds(killAfterSeconds);
  bool killed = false;
  pollfd polled[3];
  int open = 0;
  for (int i = 0; i < count; ++i) {
    // A negative descriptor marks an output that does not exist or is finished: poll skips such
    // entries, and open counts the others. The array limits count to three.
    polled[i] = {fds[i], POLLIN, 0};
    open += fds[i] >= 0 ? 1 : 0;
  }
  while (open > 0) {
    // A timeout of -1 waits without end, which holds when no deadline is set and again after the
    // kill, when only the ends of the outputs are awaited. The time left is clamped at 0 because a
    // negative value would also mean no timeout.
    int wait = -1;
    if (killAfterSeconds > 0 && !killed) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - Clock::now());
      wait = static_cast<int>(std::max<int64_t>(left.count(), 0));
    }
    const int ready = poll(polled, static_cast<nfds_t>(count), wait);
    // Zero comes only from an expired timeout, so this is the deadline. The loop goes on, to
    // collect what was written before the kill.
    if (ready == 0) {
      kill(pid, SIGKILL);
      killed = true;
      continue;
    }
    if (ready < 0) {
      continue;
    }
    for (int i = 0; i < count; ++i) {
      // Any event leads to a read, not only POLLIN: a hang-up arrives as POLLHUP, and the read
      // then returns the remaining bytes, the end or an error.
      if (polled[i].fd < 0 || polled[i].revents == 0) {
        continue;
      }
      char chunk[4096];
      const ssize_t got = read(polled[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[i]->append(chunk, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // A pseudo-terminal's master reports EIO once the child is gone.
        close(polled[i].fd);
        polled[i].fd = -1;
        --open;
      }
    }
  }
}

// Four output bytes per input byte are enough both ways, since a CP866 character takes at most
// three bytes in UTF-8. Input that iconv rejects gives a marker text instead of an exception, so
// it shows up as a difference in the comparison.
std::string Convert(const std::string& bytes, const char* to,
                    const char* from) {
  iconv_t converter = iconv_open(to, from);
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) {
    return "<unconvertible>";
  }
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

Child StartChild(const std::string& program,
                 const std::vector<std::string>& args,
                 const std::string& workDir, const RunOptions& options) {
  int outPipe[2];
  int errPipe[2];
  // Close-on-exec keeps the original pipe ends out of the started program; only the copies that
  // MoveTo places on 1 and 2 survive.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
    Fail("pipe");
  }
  const bool pseudoTerminal = options.terminal ||
                              options.terminalAsStandardError ||
                              options.terminalAsStandardOutput;
  Child started;
  started.killAfterSeconds = options.killAfterSeconds;
  if (pseudoTerminal) {
    // O_NOCTTY, here and for the slave, keeps the test process from acquiring the terminal as its
    // own controlling one.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      Fail("pty");
    }
    // The child keeps this open through exec: a terminal that nobody holds
    // open any more hangs up its session.
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios modes;
    tcgetattr(slave, &modes);
    // Without output processing the master delivers the bytes as written; otherwise a line feed
    // could arrive as carriage return and line feed.
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &modes);
    if (options.suspendTerminal) {
      // Output to the terminal is held from the start, so a child that writes there blocks until
      // ResumeTerminal.
      tcflow(slave, TCOOFF);
    }
    started.terminalMaster = master;
    started.terminal = slave;
  }
  // The name the program sees as argv[0] is separate from the path that is executed. The strings
  // are complete before pointers into them are taken, because a later insertion could move them.
  std::vector<std::string> argv0 = {
      options.programName.empty() ? program : options.programName};
  if (options.emptyProgramName) {
    argv0[0].clear();
  }
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv0) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  // The environment is made before the fork: the child only executes.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    // An inherited variable is dropped when the options give one of the same name, so the program
    // never finds two entries for it. With PATH=/x given, the inherited PATH entry is left out and
    // PATH=/x is appended below.
    const bool replaced =
        std::any_of(options.environment.begin(), options.environment.end(),
                    [&name](const std::string& given) {
                      return given.substr(0, given.find('=')) == name;
                    });
    if (!replaced) {
      variables.push_back(entry);
    }
  }
  variables.insert(variables.end(), options.environment.begin(),
                   options.environment.end());
  std::vector<char*> envp;
  for (std::string& variable : variables) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  const bool dropRoot = options.unprivileged && geteuid() == 0;

  started.pid = fork();
  if (started.pid == 0) {
    // A new session has no controlling terminal, and its leader may take one: TIOCSCTTY below
    // depends on that.
    setsid();
    const int slave = started.terminal;
    if (options.terminal) {
      ioctl(slave, TIOCSCTTY, 0);
    }
    // Opened before chdir, so a relative path counts from the test's own folder and not from
    // workDir. With O_NONBLOCK a FIFO opens even when nobody has it open for writing.
    const int input =
        open(options.standardInput.empty() ? "/dev/null"
                                           : options.standardInput.c_str(),
             O_RDONLY | O_CLOEXEC |
                 (options.nonBlockingStandardInput ? O_NONBLOCK : 0));
    MoveTo(input, 0);
    MoveTo(options.terminalAsStandardOutput ? slave : outPipe[1], 1);
    MoveTo(options.terminalAsStandardError ? slave : errPipe[1], 2);
    if (options.closeStandardError) {
      close(2);
    }
    int broken[2];
    if (options.brokenStandardError && pipe(broken) == 0) {
      // With the read end gone, each write to standard error raises SIGPIPE, or fails with EPIPE
      // where that signal is ignored.
      close(broken[0]);
      dup2(broken[1], 2);
      close(broken[1]);
    }
    if (chdir(workDir.c_str()) != 0) {
      Fail("chdir");
    }
    // The program is opened while still root: the unprivileged user may
    // not be able to reach the folder it was built in.
    const int programFd =
        dropRoot ? open(program.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (dropRoot &&
        (setgid(UnprivilegedId) != 0 || setuid(UnprivilegedId) != 0)) {
      Fail("setuid");
    }
    // Ignored signals and the signal mask survive exec, so both are put into a known state here.
    // SIGPIPE needs it in particular, since OpenFifoForWriting ignores it in the whole test
    // process. The ignored signals from the options come after these resets, or they would be
    // undone.
    signal(SIGINT, SIG_DFL);
    sigset_t interruptOnly;
    sigemptyset(&interruptOnly);
    sigaddset(&interruptOnly, SIGINT);
    sigprocmask(options.blockInterrupt ? SIG_BLOCK : SIG_UNBLOCK,
                &interruptOnly, nullptr);
    signal(SIGPIPE, SIG_DFL);
    // What a testing system may hand down: ignored signals, a file-size
    // limit, a limit on open files, a stack limit.
    for (const int number : options.ignoredSignals) {
      signal(number, SIG_IGN);
    }
    if (options.fileSizeLimit >= 0) {
      const rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit),
                            static_cast<rlim_t>(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (options.openFilesLimit >= 0) {
      // As a judge starts it: the three streams and nothing else open.
      for (int fd = 3; fd < 1024; fd++) {
        // The program's descriptor is spared because fexecve still needs it. The limit set below
        // binds new descriptors only and leaves it open.
        if (fd != programFd) {
          close(fd);
        }
      }
      const rlimit limit = {static_cast<rlim_t>(options.openFilesLimit),
                            static_cast<rlim_t>(options.openFilesLimit)};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (options.stackLimit >= 0) {
      const rlimit limit = {static_cast<rlim_t>(options.stackLimit),
                            static_cast<rlim_t>(options.stackLimit)};
      setrlimit(RLIMIT_STACK, &limit);
    }
    if (options.background) {
      // Only the grandchild returns from this call and goes on to exec. The process whose pid the
      // test holds stays behind as the waiter.
      BecomeBackgroundJob(slave);
    }
    if (programFd >= 0) {
      fexecve(programFd, argv.data(), envp.data());
    }
    // Reached directly when no descriptor was opened, or when fexecve failed. exec returns only on
    // failure, so a program that cannot be started shows as exit code 127 with the reason on its
    // standard error.
    execve(program.c_str(), argv.data(), envp.data());
    Fail("execv");
  }
  // As long as the parent held the write ends, the pipes would never report their end and DrainAll
  // would not finish.
  close(outPipe[1]);
  close(errPipe[1]);
  started.stdoutPipe = outPipe[0];
  started.stderrPipe = errPipe[0];
  return started;
}

// Lifts the hold set by suspendTerminal. It needs the descriptor in child.terminal, which Collect
// closes first thing, so it has to come before WaitForChild on the same child.
void ResumeTerminal(const Child& child) { tcflow(child.terminal, TCOON); }

namespace {

// Reads what the child shows to its end; then, once the companion is done,
// reaps the child.
RunResult Collect(Child& child, std::thread* companion) {
  // The parent's own hold on the slave must go before draining: the master reports no end while
  // any process has the slave open.
  if (child.terminal >= 0) {
    close(child.terminal);
    child.terminal = -1;
  }
  RunResult result;
  std::string* sinks[3] = {&result.stdoutBytes, &result.stderrBytes,
                           &result.console};
  int fds[3] = {child.stdoutPipe, child.stderrPipe, child.terminalMaster};
  DrainAll(fds, sinks, 3, child.pid, child.killAfterSeconds);
  child.stdoutPipe = child.stderrPipe = child.terminalMaster = -1;
  // The companion was given the pid. Until waitpid runs, that number cannot pass to another
  // process, so a signal it sends late still cannot hit a stranger.
  if (companion != nullptr && companion->joinable()) {
    companion->join();
  }
  int status = 0;
  waitpid(child.pid, &status, 0);
  // A child that died of a signal has exit code -1 and the number in signal; one that exited has
  // signal 0.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  // DrainAll changes only its own poll entries, so fds[2] still tells whether there was a
  // terminal. Without one, standard error counts as the console.
  if (fds[2] < 0) {
    result.console = result.stderrBytes;
  }
  return result;
}

}  // namespace

RunResult WaitForChild(Child& child) { return Collect(child, nullptr); }

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::string& workDir, const RunOptions& options) {
  Child child = StartChild(program, args, workDir, options);
  std::thread companion;
  if (options.alongside) {
    // Runs beside the draining in Collect, so it can act on the child while its output is being
    // read. Without it the thread stays unjoinable and Collect skips the join.
    companion = std::thread(options.alongside, child.pid);
  }
  return Collect(child, &companion);
}

TempDir::TempDir() {
  char pattern[] = "/tmp/intcheck-test-XXXXXX";
  // mkdtemp writes the chosen name into the array and creates the folder with mode 0700, which is
  // why the mode is widened afterwards.
  path_ = mkdtemp(pattern);
  // Children that run unprivileged must reach the folder.
  chmod(path_.c_str(), 0777);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::operator/(const std::string& name) const {
  return path_ + "/" + name;
}

std::string TempDir::Write(const std::string& name, const std::string& bytes,
                           int mode) const {
  const std::string path = *this / name;
  FILE* file = fopen(path.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
  // Set after the file is closed: chmod is not subject to the umask, and a mode without write
  // permission does not hinder the writing above.
  chmod(path.c_str(), static_cast<mode_t>(mode));
  return path;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
  // A missing file reads like an empty one; FileExists tells them apart.
  if (file == nullptr) {
    return bytes;
  }
  char chunk[4096];
  size_t got = 0;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.append(chunk, got);
  }
  fclose(file);
  return bytes;
}

bool FileExists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a dangling symbolic link counts as existing, as does a folder.
  return lstat(path.c_str(), &info) == 0;
}

std::string ToCp866(const std::string& utf8) {
  return Convert(utf8, "CP866", "UTF-8");
}

std::string FromCp866(const std::string& cp866) {
  return Convert(cp866, "UTF-8", "CP866");
}

// Takes the comment in UTF-8 and converts it, unlike CheckBothWays, whose expected comment is
// already CP866.
std::string ResultFile(int number, const std::string& description,
                       const std::string& comment) {
  return ".Result Number = " + std::to_string(number) +
         "\r\n.Result Description = " + ToCp866(description) +
         "\r\n.Check Comments = " + ToCp866(comment) + "\r\n";
}

std::string MakeFifo(const TempDir& dir, const std::string& name) {
  const std::string path = dir / name;
  mkfifo(path.c_str(), 0666);
  return path;
}

int OpenFifoForWriting(const std::string& path) {
  // Holds for the whole test process: a write after the reader has gone then fails with EPIPE
  // instead of killing the tests.
  signal(SIGPIPE, SIG_IGN);
  for (int tries = 0; tries < 1000; ++tries) {
    // A non-blocking open for writing fails while no reader has the FIFO open, so it is tried up
    // to 1000 times, 10 ms apart, about ten seconds in all. A blocking open would hang for good if
    // the reader never came. Once open, the descriptor is made blocking again; -1 means that
    // nobody came.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      fcntl(fd, F_SETFL, 0);
      return fd;
    }
    usleep(10000);
  }
  return -1;
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  // Unsigned, so that bytes from 128 up, such as CP866 or UTF-8 letters, pass unchanged instead of
  // comparing as negative. A carriage return becomes \x0d, and a backslash is doubled to keep the
  // result unambiguous.
  for (const unsigned char c : bytes) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 32 || c == 127) {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

const char* const CheckerPath = CHECKER_PATH;
const char* const VerdictProgramPath = VERDICT_PROGRAM_PATH;

namespace {

const char* const CasesDir = CASES_DIR;

}  // namespace

// Keeps carriage return and line feed as they are, where ShownText would turn them into the glyphs
// ♪ and ◙.
std::string Shown(const std::string& cp866) {
  std::string out;
  for (const char b : cp866) {
    out += b == '\r' || b == '\n' ? std::string(1, b)
                                  : ShownText(std::string(1, b));
  }
  return out;
}

std::string ShownLine(const std::string& comment) {
  // The cut applies to the whole line, its spaces and line end included. A comment of 251 bytes
  // just fits (1 + 251 + 3 = 255), one of 252 loses the line feed, and from 253 on no line end is
  // left. Only the comment and its two spaces go through ShownText, so control bytes inside the
  // comment become glyphs while the real line end stays raw.
  const std::string line = Cut(" " + comment + " \r\n");
  const size_t text = std::min(line.size(), comment.size() + 2);
  return ShownText(line.substr(0, text)) + line.substr(text);
}

std::string ShownText(const std::string& cp866) {
  // The PC glyphs of the control bytes, typed here apart from the checker's
  // own table; iconv maps these bytes to controls.
  static const char* const ControlGlyphs[32] = {
      " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙",
      "♂", "♀", "♪", "♫", "☼", "►", "◄", "↕", "‼", "¶", "§",
      "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
  std::string out;
  for (const unsigned char b : cp866) {
    if (b < 32) {
      out += ControlGlyphs[b];
    } else if (b == 127) {
      out += "⌂";
    } else {
      out += FromCp866(std::string(1, static_cast<char>(b)));
    }
  }
  return out;
}

std::string Cut(const std::string& bytes) { return bytes.substr(0, 255); }

std::string CheckBothWays(const TempDir& dir, const Expected& expected) {
  return CheckBothWays(dir, expected, {CheckerPath});
}

// The first element of checkerCommand is the program; the others go before the file names in both
// runs.
std::string CheckBothWays(const TempDir& dir, const Expected& expected,
                          const std::vector<std::string>& checkerCommand) {
  const std::string console =
      ShownText(ToCp866(expected.verdict)) + ShownLine(expected.comment);
  std::string faults;
  auto expect = [&](bool holds, const std::string& what) {
    if (!holds) {
      faults += what + "\n";
    }
  };
  auto check = [&](std::vector<std::string> files) {
    std::vector<std::string> args(checkerCommand.begin() + 1,
                                  checkerCommand.end());
    args.insert(args.end(), files.begin(), files.end());
    return Run(checkerCommand[0], args, dir.path());
  };
  // Removes a result left by an earlier check, so that a file found after the run with three
  // arguments was made by that run.
  std::remove((dir / "result").c_str());
  const RunResult plain = check({"input", "output", "answer"});
  expect(plain.exitCode == expected.exitCode,
         "3 arguments: exit code " + std::to_string(plain.exitCode));
  expect(plain.console == console, "3 arguments: console " +
                                       Escaped(plain.console) +
                                       "\n  expected " + Escaped(console));
  expect(plain.stdoutBytes.empty(),
         "3 arguments: stdout " + Escaped(plain.stdoutBytes));
  expect(!FileExists(dir / "result"), "3 arguments: a result file appeared");

  const RunResult file = check({"input", "output", "answer", "result"});
  expect(file.stdoutBytes.empty(),
         "4 arguments: stdout " + Escaped(file.stdoutBytes));
  // With exit code 5 the fourth argument changes nothing: the verdict still goes to the console
  // and no result file may appear.
  if (expected.exitCode == 5) {
    expect(file.exitCode == 5,
           "4 arguments: exit code " + std::to_string(file.exitCode));
    expect(file.console == console, "4 arguments: console " +
                                        Escaped(file.console) +
                                        "\n  expected " + Escaped(console));
    expect(!FileExists(dir / "result"),
           "4 arguments: a result file was written");
    return faults;
  }
  // For other verdicts the code moves into the file while the process exits with 0 and the console
  // stays empty. The comment is expected here in full, without the 255-byte cut of the console
  // line.
  const std::string result =
      ".Result Number = " + std::to_string(expected.exitCode) +
      "\r\n.Result Description = " + ToCp866(expected.verdict) +
      "\r\n.Check Comments = " + expected.comment + "\r\n";
  expect(file.exitCode == 0,
         "4 arguments: exit code " + std::to_string(file.exitCode));
  expect(file.console.empty(), "4 arguments: console " + Escaped(file.console));
  const std::string written = ReadFile(dir / "result");
  expect(written == result, "4 arguments: result file " + Escaped(written) +
                                "\n  expected " + Escaped(result));
  return faults;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code an absent folder gives an empty list instead of an exception. Directory
  // order is unspecified, hence the sort.
  for (const fs::directory_entry& entry :
       fs::directory_iterator(CasesDir, missing)) {
    if (entry.is_directory()) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each line is a key, a space and a value; a key alone has an empty value. An unknown or repeated
// key, an empty line or a malformed exit code gives false, and expected may then be partly filled.
// The keys exit, verdict and comment are required, the two about judges are optional.
bool ReadExpected(const std::string& caseName, Expected* expected) {
  const std::string bytes =
      ReadFile((fs::path(CasesDir) / caseName / "expected").string());
  bool seen[5] = {};
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    // The last line may lack its line feed; at then passes the end and stops the loop.
    end = end == std::string::npos ? bytes.size() : end;
    const std::string line = bytes.substr(at, end - at);
    at = end + 1;
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value =
        space == std::string::npos ? "" : line.substr(space + 1);
    const char* const keys[5] = {"exit", "verdict", "comment", "judges",
                                 "judges-class"};
    const int k = static_cast<int>(std::find(keys, keys + 5, key) - keys);
    if (k == 5 || seen[k]) {
      return false;
    }
    seen[k] = true;
    if (k == 0) {
      char* rest = nullptr;
      expected->exitCode = static_cast<int>(strtol(value.c_str(), &rest, 10));
      // An empty value would leave rest at the terminator and pass as 0, so it is refused
      // separately; 5x fails because rest stops at the x.
      if (value.empty() || *rest != '\0') {
        return false;
      }
    } else if (k == 1) {
      expected->verdict = value;
    } else if (k == 2) {
      // The comment is stored in CP866 while the verdict stays UTF-8; CheckBothWays relies on
      // exactly this split.
      expected->comment = ToCp866(value);
    } else if (k == 3) {
      // Separates a judges line with an empty value from no such line.
      expected->judgesGiven = true;
      expected->judges = value;
    } else {
      expected->judgesClass = value;
    }
  }
  return seen[0] && seen[1] && seen[2];
}

void CopyCase(const std::string& caseName, const TempDir& dir) {
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(CasesDir) / caseName)) {
    // The expectations stay behind, so the program under test cannot see them in its folder.
    // Without an overwrite option fs::copy throws on a file that already exists, so dir must not
    // yet hold files of the same names.
    if (entry.path().filename() != "expected") {
      fs::copy(entry.path(), dir / entry.path().filename().string(),
               fs::copy_options::recursive);
    }
  }
}
