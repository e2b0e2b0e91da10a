#pragma once

// Runs a checker binary the way a testing system does: files in a temporary
// folder, arguments, exit code; and captures what it shows on its console.
// Every child runs in a session of its own, so it never reaches the terminal
// of whoever runs the tests.

#include <functional>
#include <string>
#include <vector>

// The binaries under test; the build passes their paths.
extern const char* const CheckerPath;
extern const char* const VerdictProgramPath;

struct RunOptions {
  // Give the child a pseudo-terminal as its controlling terminal (output
  // post-processing off); otherwise it has none and its console is stderr.
  bool terminal = false;
  // Make the pseudo-terminal the child's standard error, or its standard
  // output; with these alone it has one that does not control it.
  bool terminalAsStandardError = false;
  bool terminalAsStandardOutput = false;
  // Run the child as a background job of its controlling terminal, with
  // tostop set (stty tostop): in a process group of its own, while the
  // group of a parent in its session holds the terminal's foreground. That
  // parent reports a child stopped by a signal as exit code 128 + the
  // signal, once it has killed it. Needs terminal.
  bool background = false;
  // Start with the terminal's output suspended, as by Ctrl-S: the child's
  // first write to it waits until ResumeTerminal.
  bool suspendTerminal = false;
  // When the tests run as root, run the child as an unprivileged user, so
  // that file permissions hold for it.
  bool unprivileged = false;
  // argv[0] for the child; the binary's path when empty.
  std::string programName;
  // Give the child an empty argv[0], which programName cannot ask for.
  bool emptyProgramName = false;
  // A file to give the child as its standard input; /dev/null when empty.
  std::string standardInput;
  // Open it non-blocking, as a parent may hand a pipe over.
  bool nonBlockingStandardInput = false;
  // Start the child with its standard error closed.
  bool closeStandardError = false;
  // Start the child with SIGINT blocked, as a parent may hand it down.
  bool blockInterrupt = false;
  // Give the child as standard error a pipe whose reading end is closed.
  bool brokenStandardError = false;
  // Kill the child when it has not ended after this many seconds (its exit
  // code is then -1); 0 waits for ever. Only keeps a fault from hanging
  // the suite: no test measures time with it.
  int killAfterSeconds = 0;
  // Runs in a thread of its own while the child runs, given its process id.
  std::function<void(int pid)> alongside;
  // Signals the child starts with ignored, as a shell hands them to a
  // background job or nohup does SIGHUP.
  std::vector<int> ignoredSignals;
  // The child's limit on the size of files it writes (ulimit -f), in bytes;
  // none when negative.
  long fileSizeLimit = -1;
  // The child's limit on open files (ulimit -n); none when negative.
  long openFilesLimit = -1;
  // The child's stack limit (ulimit -s), in bytes; none when negative.
  long stackLimit = -1;
  // Variables set in the child's environment, each "NAME=VALUE", in place
  // of one of the same name the tests have.
  std::vector<std::string> environment;
};

struct RunResult {
  int exitCode = -1;        // -1 when the child did not exit normally
  int signal = 0;           // the signal that ended the child; 0 if none
  std::string console;      // bytes on the terminal, or on stderr without one
  std::string stdoutBytes;  // must stay empty: the verdict never goes there
  std::string stderrBytes;  // with a terminal: must stay empty
};

// Runs a program to its end: StartChild, then WaitForChild.
RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::string& workDir, const RunOptions& options = {});

// A started child, for the tests that act on it while it runs.
struct Child {
  int pid = -1;
  // The child's side of its pseudo-terminal, open until WaitForChild; -1
  // without one.
  int terminal = -1;
  // The harness's ends of what the child shows, and its time limit.
  int terminalMaster = -1;
  int stdoutPipe = -1;
  int stderrPipe = -1;
  int killAfterSeconds = 0;
};

// Starts a program in a session of its own, as Run does, and returns at once.
Child StartChild(const std::string& program,
                 const std::vector<std::string>& args,
                 const std::string& workDir, const RunOptions& options = {});
// Lets a suspended terminal's output go on.
void ResumeTerminal(const Child& child);
// Collects what the child shows until it ends, and its exit code.
RunResult WaitForChild(Child& child);

// A fresh temporary folder, removed with its contents when this goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of a file in the folder.
  std::string operator/(const std::string& name) const;
  // Writes a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes,
                    int mode = 0644) const;

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Converts UTF-8 to CP866 and back with the C library's converter, which is
// independent of the checker's own tables.
std::string ToCp866(const std::string& utf8);
std::string FromCp866(const std::string& cp866);

// The bytes of a result file for a verdict, texts given in UTF-8.
std::string ResultFile(int number, const std::string& description,
                       const std::string& comment);

// Makes a named pipe and returns its path.
std::string MakeFifo(const TempDir& dir, const std::string& name);
// Opens a named pipe for writing once a reader has it open, with SIGPIPE
// ignored; -1 when no reader comes within ten seconds.
int OpenFifoForWriting(const std::string& path);

// Bytes made printable for failure messages.
std::string Escaped(const std::string& bytes);

// CP866 bytes as the checker's console shows its own line ends: CR and LF
// as they are, every other byte as its PC glyph in UTF-8.
std::string Shown(const std::string& cp866);
// CP866 bytes of a text (a name, a token, a comment) as the console shows
// them: every byte as its PC glyph, CR and LF too.
std::string ShownText(const std::string& cp866);
// The line the console shows after the verdict for a comment (CP866): " ",
// the comment and " " as text, then CR LF, the whole cut at 255 bytes.
std::string ShownLine(const std::string& comment);

// The first 255 bytes, as every text of the checker is cut.
std::string Cut(const std::string& bytes);

// What a check must end with: the exit code without a result file, the
// verdict text (UTF-8) and the comment (CP866 bytes, as Finish gets it).
struct Expected {
  int exitCode = 0;
  std::string verdict;
  std::string comment;
  // What intcheck-validator, intcheck-cms and intcheck-ejudge say of the
  // same files: their one line, empty for a plain acceptance, which writes
  // none; and their verdict class (accepted, rejected or fault) only where
  // it differs from intcheck's. ejudge tells a rejection's kind by the
  // line's verdict.
  bool judgesGiven = false;
  std::string judges = {};
  std::string judgesClass = {};
};

// Runs the checker in dir on "input output answer", then with "result" added,
// and describes every way the two runs differ from expected; empty if none.
std::string CheckBothWays(const TempDir& dir, const Expected& expected);
// The same with the checker started by a command: a program, then the
// arguments that come before the check's files (Wine and the Windows
// checker, say).
std::string CheckBothWays(const TempDir& dir, const Expected& expected,
                          const std::vector<std::string>& checkerCommand);

// The end-to-end cases, each a folder of tests/cases holding the files of a
// check (a file left out is a missing file) and "expected"; sorted by name.
std::vector<std::string> CaseNames();
// Reads a case's "expected": the lines "exit CODE", "verdict TEXT" and
// "comment TEXT", and optionally "judges TEXT" and "judges-class CLASS"
// (texts in UTF-8; a key alone has an empty text, "judges" alone the
// plain acceptance that writes no line), each once and nothing
// else; false when it does not hold exactly these.
bool ReadExpected(const std::string& caseName, Expected* expected);
// Copies a case's files, all but "expected", into dir.
void CopyCase(const std::string& caseName, const TempDir& dir);
