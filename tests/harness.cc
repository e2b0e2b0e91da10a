#include <intcheck/tests/harness.h>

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

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

// The user a root test run lends to children that must not be root.
constexpr uid_t UnprivilegedId = 65534;

void Fail(const char* what) {
  perror(what);
  _exit(127);
}

void DrainAll(int fds[], std::string* sinks[], int count) {
  pollfd polled[3];
  int open = count;
  for (int i = 0; i < count; ++i) {
    polled[i] = {fds[i], POLLIN, 0};
  }
  while (open > 0) {
    if (poll(polled, count, -1) < 0) {
      continue;
    }
    for (int i = 0; i < count; ++i) {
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

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::string& workDir, const RunOptions& options) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    Fail("pipe");
  }
  int master = -1;
  int slave = -1;
  if (options.terminal) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
      Fail("pty");
    }
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios modes;
    tcgetattr(slave, &modes);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &modes);
  }
  std::vector<std::string> argv0 = {options.programName.empty()
                                        ? program
                                        : options.programName};
  if (options.emptyProgramName) {
    argv0[0].clear();
  }
  argv0.insert(argv0.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv0) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  const bool dropRoot = options.unprivileged && geteuid() == 0;

  const pid_t child = fork();
  if (child == 0) {
    setsid();
    if (options.terminal) {
      close(master);
      ioctl(slave, TIOCSCTTY, 0);
    }
    const int input = open(options.standardInput.empty()
                               ? "/dev/null"
                               : options.standardInput.c_str(),
                           O_RDONLY);
    dup2(input, 0);
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    if (options.closeStandardError) {
      close(2);
    }
    int broken[2];
    if (options.brokenStandardError && pipe(broken) == 0) {
      close(broken[0]);
      dup2(broken[1], 2);
    }
    if (chdir(workDir.c_str()) != 0) {
      Fail("chdir");
    }
    // The program is opened while still root: the unprivileged user may
    // not be able to reach the folder it was built in.
    const int programFd =
        dropRoot ? open(program.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (dropRoot && (setgid(UnprivilegedId) != 0 || setuid(UnprivilegedId) != 0)) {
      Fail("setuid");
    }
    signal(SIGINT, SIG_DFL);
    sigset_t interruptOnly;
    sigemptyset(&interruptOnly);
    sigaddset(&interruptOnly, SIGINT);
    sigprocmask(options.blockInterrupt ? SIG_BLOCK : SIG_UNBLOCK,
                &interruptOnly, nullptr);
    signal(SIGPIPE, SIG_DFL);
    // What a testing system may hand down: ignored signals, a file-size
    // limit; and the test's own bound on how long the child may run.
    for (const int number : options.ignoredSignals) {
      signal(number, SIG_IGN);
    }
    if (options.fileSizeLimit >= 0) {
      const rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit),
                            static_cast<rlim_t>(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    alarm(options.timeLimit);
    if (programFd >= 0) {
      fexecve(programFd, argv.data(), environ);
    }
    execv(program.c_str(), argv.data());
    Fail("execv");
  }
  close(outPipe[1]);
  close(errPipe[1]);
  std::thread companion;
  if (options.alongside) {
    companion = std::thread(options.alongside, static_cast<int>(child));
  }
  RunResult result;
  std::string* sinks[3] = {&result.stdoutBytes, &result.stderrBytes,
                           &result.console};
  int fds[3] = {outPipe[0], errPipe[0], master};
  if (options.terminal) {
    close(slave);
  }
  DrainAll(fds, sinks, options.terminal ? 3 : 2);
  if (companion.joinable()) {
    companion.join();
  }
  int status = 0;
  waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  if (!options.terminal) {
    result.console = result.stderrBytes;
  }
  return result;
}

TempDir::TempDir() {
  char pattern[] = "/tmp/intcheck-test-XXXXXX";
  path_ = mkdtemp(pattern);
  // Children that run unprivileged must reach the folder.
  chmod(path_.c_str(), 0777);
}

TempDir::~TempDir() {
  std::error_code ignored;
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
  chmod(path.c_str(), static_cast<mode_t>(mode));
  return path;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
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
  return lstat(path.c_str(), &info) == 0;
}

std::string ToCp866(const std::string& utf8) {
  return Convert(utf8, "CP866", "UTF-8");
}

std::string FromCp866(const std::string& cp866) {
  return Convert(cp866, "UTF-8", "CP866");
}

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
  signal(SIGPIPE, SIG_IGN);
  for (int tries = 0; tries < 1000; ++tries) {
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

std::string Shown(const std::string& cp866) {
  // The PC glyphs of the control bytes, typed here apart from the checker's
  // own table; iconv maps these bytes to controls.
  static const char* const ControlGlyphs[32] = {
      " ", "☺", "☻",  "♥", "♦", "♣", "♠", "•", "◘", "○", "\n",
      "♂", "♀", "\r", "♫", "☼", "►", "◄", "↕",  "‼",  "¶", "§",
      "▬", "↨", "↑",  "↓", "→", "←", "∟", "↔",  "▲",  "▼"};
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

std::string Cut(const std::string& bytes) {
  return bytes.substr(0, 255);
}

std::string CheckBothWays(const TempDir& dir, const Expected& expected) {
  const std::string console = Shown(ToCp866(expected.verdict)) +
                              Shown(Cut(" " + expected.comment + " \r\n"));
  std::string faults;
  auto expect = [&](bool holds, const std::string& what) {
    if (!holds) {
      faults += what + "\n";
    }
  };
  std::remove((dir / "result").c_str());
  const RunResult plain =
      Run(CheckerPath, {"input", "output", "answer"}, dir.path());
  expect(plain.exitCode == expected.exitCode,
         "3 arguments: exit code " + std::to_string(plain.exitCode));
  expect(plain.console == console, "3 arguments: console " +
                                       Escaped(plain.console) +
                                       "\n  expected " + Escaped(console));
  expect(plain.stdoutBytes.empty(),
         "3 arguments: stdout " + Escaped(plain.stdoutBytes));
  expect(!FileExists(dir / "result"), "3 arguments: a result file appeared");

  const RunResult file =
      Run(CheckerPath, {"input", "output", "answer", "result"}, dir.path());
  expect(file.stdoutBytes.empty(),
         "4 arguments: stdout " + Escaped(file.stdoutBytes));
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
