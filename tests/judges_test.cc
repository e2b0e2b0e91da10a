// intcheck-validator, intcheck-cms and intcheck-ejudge, run as their judges
// call them: "intcheck-validator input answer feedback_dir < output" with the
// output on standard input, from a file and through a pipe, and a fresh
// feedback folder; "intcheck-cms input answer output"; "intcheck-ejudge
// input output answer" over the shared cases. Each run is held to its exit
// code, the bytes of judgemessage.txt and of both standard streams, and to
// leaving every other file as it was. Standard error is no terminal here,
// so the validator writes only a judging error there; a plain acceptance
// writes nothing at all but CMS's outcome and stock message.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace intcheck {

namespace {

namespace fs = std::filesystem;

const char* const ValidatorPath = VALIDATOR_PATH;
const char* const CmsPath = CMS_PATH;
const char* const EjudgePath = EJUDGE_PATH;

enum VerdictClass { ClassAccepted, ClassRejected, ClassFault };

const char* const ClassNames[] = {"accepted", "rejected", "fault"};

// The class of intcheck's exit code: a wrong answer and a format error are
// both rejections for these judges.
VerdictClass ClassOfExitCode(int exitCode) {
  return exitCode == 0                    ? ClassAccepted
         : exitCode == 1 || exitCode == 2 ? ClassRejected
                                          : ClassFault;
}

// What both programs must end with: the class and the line of
// judgemessage.txt, without its line feed; no line for a plain acceptance,
// which writes none anywhere.
struct Judged {
  VerdictClass verdictClass = ClassFault;
  std::string message;
};

const int ValidatorExit[] = {42, 43, 1};

// Every file under a folder with its bytes: what a run must leave alone.
std::map<std::string, std::string> Contents(const std::string& path) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    files[entry.path().string()] =
        entry.is_regular_file() ? ReadFile(entry.path().string()) : "<other>";
  }
  return files;
}

// A pipe, named in a folder of its own, as the child's standard input: a
// thread writes the bytes into it while the child runs, then closes it.
RunOptions PipedInput(const TempDir& pipeDir, const std::string* bytes,
                      RunOptions options = {}) {
  const std::string pipe = MakeFifo(pipeDir, "stdin");
  options.standardInput = pipe;
  options.alongside = [pipe, bytes](int) {
    const int fd = OpenFifoForWriting(pipe);
    for (size_t sent = 0; fd >= 0 && sent < bytes->size();) {
      const ssize_t written =
          write(fd, bytes->data() + sent, bytes->size() - sent);
      if (written <= 0) {
        break;  // the checker is gone: it read what it needed
      }
      sent += static_cast<size_t>(written);
    }
    if (fd >= 0) {
      close(fd);
    }
  };
  return options;
}

// Collects the ways a run differs from what was expected.
struct Faults {
  std::string text;

  void Expect(bool holds, const std::string& what) {
    if (!holds) {
      text += what + "\n";
    }
  }
  template <typename T>
  void ExpectEqual(const T& expected, const T& actual,
                   const std::string& what) {
    std::ostringstream shown;
    shown << what << ": " << Escaped(ToText(actual)) << "\n  expected "
          << Escaped(ToText(expected));
    Expect(expected == actual, shown.str());
  }

 private:
  static std::string ToText(int value) { return std::to_string(value); }
  static std::string ToText(const std::string& value) { return value; }
};

// Runs the validator in dir on "input answer FEEDBACK" with the output on
// standard input as the options give it, in a fresh feedback folder, and
// holds it to what was expected: nothing on standard output, the line in
// judgemessage.txt (none for a plain acceptance) and, for a judging error,
// on standard error, no other file anywhere.
void CheckValidatorRun(const TempDir& dir, const Judged& expected,
                       const RunOptions& options, const std::string& how,
                       Faults* faults) {
  TempDir feedback;
  const auto before = Contents(dir.path());
  const RunResult run = ::Run(
      ValidatorPath, {"input", "answer", feedback.path()}, dir.path(), options);
  const std::string line = expected.message + "\n";
  faults->ExpectEqual(ValidatorExit[expected.verdictClass], run.exitCode,
                      how + ": exit code");
  faults->ExpectEqual(std::string(), run.stdoutBytes, how + ": stdout");
  faults->ExpectEqual(expected.verdictClass == ClassFault ? line : "",
                      run.stderrBytes, how + ": stderr");
  std::map<std::string, std::string> written;
  if (!expected.message.empty()) {
    written[feedback / "judgemessage.txt"] = line;
  }
  faults->Expect(Contents(feedback.path()) == written,
                 how + ": the feedback folder holds " +
                     std::to_string(Contents(feedback.path()).size()) +
                     " files, judgemessage.txt " +
                     Escaped(ReadFile(feedback / "judgemessage.txt")));
  faults->Expect(Contents(dir.path()) == before,
                 how + ": files of the check changed or appeared");
}

// Runs the CMS checker in dir on "input answer output".
void CheckCmsRun(const TempDir& dir, const Judged& expected, Faults* faults) {
  const auto before = Contents(dir.path());
  const RunResult run =
      ::Run(CmsPath, {"input", "answer", "output"}, dir.path());
  const std::string outcomes[] = {"1.0\n", "0.0\n", ""};
  // Without an output file the validator reads an empty standard input;
  // CMS is given the missing file's name.
  const std::string admin =
      expected.message.empty()
          ? ""
          : "ADMIN_MESSAGE: " +
                (FileExists(dir / "output")
                     ? expected.message
                     : "format error: missing file output") +
                "\n";
  const std::string messages[] = {"translate:success\n" + admin,
                                  "translate:wrong\n" + admin,
                                  expected.message + "\n"};
  faults->ExpectEqual(expected.verdictClass == ClassFault ? 1 : 0, run.exitCode,
                      "cms: exit code");
  faults->ExpectEqual(outcomes[expected.verdictClass], run.stdoutBytes,
                      "cms: stdout");
  faults->ExpectEqual(messages[expected.verdictClass], run.stderrBytes,
                      "cms: stderr");
  faults->Expect(Contents(dir.path()) == before,
                 "cms: files of the check changed or appeared");
}

// Runs the ejudge checker in dir on "input output answer": the class as the
// validator's, a rejection told apart by its line (4 a format error, 5 a
// wrong answer), the line on standard error and nothing on standard output.
// A missing output, which the validator meets as an empty standard input, is
// the format error that names it.
void CheckEjudgeRun(const TempDir& dir, Judged expected, Faults* faults) {
  if (!FileExists(dir / "output") && expected.verdictClass == ClassRejected) {
    expected.message = "format error: missing file output";
  }
  const auto before = Contents(dir.path());
  const RunResult run =
      ::Run(EjudgePath, {"input", "output", "answer"}, dir.path());
  const bool wrongAnswer = expected.message.rfind("wrong answer", 0) == 0;
  const int exitCodes[] = {0, wrongAnswer ? 5 : 4, 6};
  faults->ExpectEqual(exitCodes[expected.verdictClass], run.exitCode,
                      "ejudge: exit code");
  faults->ExpectEqual(std::string(), run.stdoutBytes, "ejudge: stdout");
  faults->ExpectEqual(expected.message.empty() ? "" : expected.message + "\n",
                      run.stderrBytes, "ejudge: stderr");
  faults->Expect(Contents(dir.path()) == before,
                 "ejudge: files of the check changed or appeared");
}

// The three programs on the files of dir, the validator given the output as
// a file and through a pipe; a check without an output file gives the
// validator an empty standard input. Empty when all went as expected.
std::string CheckJudges(const TempDir& dir, const Judged& expected) {
  Faults faults;
  const bool hasOutput = FileExists(dir / "output");
  RunOptions fromFile;
  fromFile.standardInput = hasOutput ? dir / "output" : "/dev/null";
  CheckValidatorRun(dir, expected, fromFile, "validator, file", &faults);
  TempDir pipeDir;
  const std::string output = hasOutput ? ReadFile(dir / "output") : "";
  CheckValidatorRun(dir, expected, PipedInput(pipeDir, &output),
                    "validator, pipe", &faults);
  CheckCmsRun(dir, expected, &faults);
  CheckEjudgeRun(dir, expected, &faults);
  return faults.text;
}

// The end-to-end case folders of intcheck. Each expected file also says
// what the three programs give: their line ("judges", alone for a plain
// acceptance), and their verdict class ("judges-class": accepted, rejected
// or fault) only where it differs from intcheck's.
class JudgesCaseTest : public testing::TestWithParam<std::string> {};

TEST_P(JudgesCaseTest, EndsAsExpected) {
  Expected classic;
  ASSERT_TRUE(ReadExpected(GetParam(), &classic) && classic.judgesGiven)
      << "the case needs an expected file with a judges line";
  Judged expected;
  expected.message = classic.judges;
  expected.verdictClass = ClassOfExitCode(classic.exitCode);
  if (!classic.judgesClass.empty()) {
    const auto named = std::find(std::begin(ClassNames), std::end(ClassNames),
                                 classic.judgesClass);
    ASSERT_NE(std::end(ClassNames), named) << classic.judgesClass;
    const auto given = static_cast<VerdictClass>(named - ClassNames);
    ASSERT_NE(expected.verdictClass, given)
        << "a class is given only where it differs from intcheck's";
    expected.verdictClass = given;
  }
  ASSERT_TRUE(!expected.message.empty() ||
              expected.verdictClass == ClassAccepted)
      << "only a plain acceptance writes no line";
  TempDir dir;
  CopyCase(GetParam(), dir);
  EXPECT_EQ("", CheckJudges(dir, expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgesCaseTest, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return param.param;
                         });

// Writes the three files of a check.
void Files(const TempDir& dir, const std::string& output,
           const std::string& answer, int mode = 0644) {
  dir.Write("input", "2 3\n", mode);
  dir.Write("output", output, mode);
  dir.Write("answer", answer, mode);
}

// The judge's own way: whole paths, from a working folder that is neither
// the data's nor the feedback's, and that stays empty.
TEST(JudgesTest, WholePathsFromAnotherWorkingFolder) {
  TempDir data;
  TempDir work;
  TempDir feedback;
  Files(data, "5\n", "seven\n");
  RunOptions options;
  options.standardInput = data / "output";
  const RunResult validator =
      ::Run(ValidatorPath, {data / "input", data / "answer", feedback.path()},
            work.path(), options);
  const std::string line =
      "judging error: expected an integer, found "
      "\"seven\" (line 1, token 1 of " +
      data / "answer" + ")\n";
  EXPECT_EQ(1, validator.exitCode);
  EXPECT_EQ(line, ReadFile(feedback / "judgemessage.txt"));
  EXPECT_EQ(line, validator.stderrBytes);
  const RunResult cms = ::Run(
      CmsPath, {data / "input", data / "answer", data / "output"}, work.path());
  EXPECT_EQ(1, cms.exitCode);
  EXPECT_EQ(line, cms.stderrBytes);
  EXPECT_EQ("", cms.stdoutBytes);
  EXPECT_TRUE(fs::is_empty(work.path()));
}

// Judges run the checker as another user on read-only test data: every file
// is opened for reading only. intcheck, on the same files, keeps its own
// rule and refuses them.
TEST(JudgesTest, ReadOnlyFilesOfAnotherUserAreRead) {
  TempDir data;
  Files(data, "9223372036854775808\n", "9223372036854775808\n", 0444);
  chmod(data.path().c_str(), 0555);
  RunOptions unprivileged;
  unprivileged.unprivileged = true;
  TempDir feedback;
  RunOptions fromFile = unprivileged;
  fromFile.standardInput = data / "output";
  const RunResult validator =
      ::Run(ValidatorPath, {"input", "answer", feedback.path()}, data.path(),
            fromFile);
  EXPECT_EQ(42, validator.exitCode) << validator.stderrBytes;
  EXPECT_TRUE(fs::is_empty(feedback.path()));
  const RunResult cms =
      ::Run(CmsPath, {"input", "answer", "output"}, data.path(), unprivileged);
  EXPECT_EQ(0, cms.exitCode);
  EXPECT_EQ("1.0\n", cms.stdoutBytes);
  EXPECT_EQ("translate:success\n", cms.stderrBytes);
  const RunResult classic = ::Run(CheckerPath, {"input", "output", "answer"},
                                  data.path(), unprivileged);
  EXPECT_EQ(5, classic.exitCode);
  EXPECT_EQ(Shown(ToCp866("ОШИБКА Ошибка открытия файла input \r\n")),
            classic.console);
  chmod(data.path().c_str(), 0777);
}

// The feedback folder is made ready before anything else: one that cannot
// take judgemessage.txt is a judging error, reported on standard error only,
// that says which folder and why, as the system does; nothing is created
// anywhere.
TEST(JudgesTest, AFeedbackFolderThatCannotTakeTheMessageIsAJudgingError) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  dir.Write("plain", "");
  TempDir locked;
  chmod(locked.path().c_str(), 0555);
  const std::string cannot =
      "judging error: cannot create judgemessage.txt "
      "in the feedback folder \"";
  const std::string why = "\": ";
  struct Case {
    std::string folder;
    std::string message;
  };
  const Case cases[] = {
      {dir / "missing", cannot + dir / "missing" + why + "no such folder\n"},
      {dir / "plain", cannot + dir / "plain" + why + "not a folder\n"},
      {locked.path(), cannot + locked.path() + why + "permission denied\n"},
      {"", "judging error: the feedback folder is an empty parameter\n"},
      // The longest name taken reaches the system, which refuses it; one
      // byte more is refused at once: no path can be that long with the
      // longest name joined to it, a temporary file's.
      {std::string(3 * 32768 - 49, 'f'),
       cannot + std::string(200, 'f') + "\n"},  // cut at 255 bytes
      {std::string(3 * 32768 - 48, 'f'),
       "judging error: the name of the feedback folder is too long\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const auto before = Contents(dir.path());
    RunOptions options;
    options.unprivileged = true;  // root could write the locked folder
    options.standardInput = dir / "output";
    const RunResult run = ::Run(ValidatorPath, {"input", "answer", c.folder},
                                dir.path(), options);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(c.message, run.stderrBytes);
    EXPECT_EQ("", run.stdoutBytes);
    EXPECT_EQ(before, Contents(dir.path()));
    EXPECT_TRUE(fs::is_empty(locked.path()));
  }
  chmod(locked.path().c_str(), 0777);
}

// The validator knows no flag but the two of BAPCtools (flags_test.cc):
// another after feedback_dir is a judging error naming it, which reaches the
// judges' message too. Nothing is left for the team.
TEST(JudgesTest, AnUnknownFlagAfterTheFeedbackFolderIsAJudgingError) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  const std::string unknown =
      "judging error: unknown flag after feedback_dir: \"";
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;
  };
  const Case cases[] = {
      {{"case_sensitive", "float_tolerance", "1e-6"}, "float_tolerance"},
      {{"", "x"}, "x"},  // the first that is not empty is named
      {{"\x1b[2J\xff"}, "\xef\xbf\xbd[2J\xef\xbf\xbd"},  // made safe
      {{std::string(100, 'f')},
       std::string(19, 'f') + "..." + std::string(18, 'f')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.arguments[0]));
    TempDir feedback;
    std::vector<std::string> args = {"input", "answer", feedback.path()};
    args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    RunOptions options;
    options.standardInput = dir / "output";
    const RunResult run = ::Run(ValidatorPath, args, dir.path(), options);
    const std::string line = unknown + c.shown + "\"\n";
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(line, run.stderrBytes);
    EXPECT_EQ("", run.stdoutBytes);
    const std::map<std::string, std::string> written = {
        {feedback / "judgemessage.txt", line}};
    EXPECT_EQ(written, Contents(feedback.path()));
  }
}

TEST(JudgesTest, AWrongNumberOfParametersIsAJudgingErrorWithTheUsage) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  // The usage names the program as it was called: a validator folder's run
  // is the program itself once its build has run.
  const std::string validatorUsage =
      " given; usage: " + fs::path(ValidatorPath).filename().string() +
      " input_file answer_file feedback_dir < contestant_output\n";
  const std::string cmsUsage =
      " given; usage: intcheck-cms input correct_output contestant_output\n";
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::string message;
  };
  const std::string count = "judging error: wrong number of parameters: ";
  const Case cases[] = {
      {ValidatorPath, {}, count + "0" + validatorUsage},
      {ValidatorPath, {"input"}, count + "1" + validatorUsage},
      {ValidatorPath, {"input", "answer"}, count + "2" + validatorUsage},
      {CmsPath, {}, count + "0" + cmsUsage},
      {CmsPath, {"input", "answer"}, count + "2" + cmsUsage},
      {CmsPath, {"input", "answer", "output", "x"}, count + "4" + cmsUsage},
      {CmsPath,
       {"input", "answer", "output", "result", "x"},
       count + "5" + cmsUsage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const auto before = Contents(dir.path());
    RunOptions options;
    // The usage names the program after the last slash of its path.
    options.programName =
        std::string("/usr/bin/") + fs::path(c.program).filename().string();
    options.standardInput = dir / "output";
    const RunResult run = ::Run(c.program, c.args, dir.path(), options);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(c.message, run.stderrBytes);
    EXPECT_EQ("", run.stdoutBytes);
    EXPECT_EQ(before, Contents(dir.path()));
  }
}

// The contestant's output can be gigabytes through a pipe; here 64 MiB of
// blanks after the value, which are read to the end, and what ends them.
TEST(JudgesTest, AHugeBlankTailThroughAPipe) {
  std::string blanks;
  while (blanks.size() < 64 * 1024 * 1024) {
    blanks += "  \t\r\n    ";
  }
  struct Case {
    std::string tail;
    Judged expected;
  };
  const Case cases[] = {
      {"", {ClassAccepted, ""}},
      {"x", {ClassRejected, "format error: more than blanks after the value"}},
      // Byte 26 is a token's byte like any other.
      {"\x1a then anything",
       {ClassRejected, "format error: more than blanks after the value"}},
  };
  TempDir dir;
  Files(dir, "", "-123456789012345678901234567890\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.tail));
    const std::string output =
        "-123456789012345678901234567890" + blanks + c.tail;
    TempDir pipeDir;
    Faults faults;
    CheckValidatorRun(dir, c.expected, PipedInput(pipeDir, &output),
                      "validator, pipe", &faults);
    EXPECT_EQ("", faults.text);
  }
}

// Whatever bytes a contestant writes, the judges' message is one line of
// valid UTF-8 without a control character, and a long token is cut.
TEST(JudgesTest, ContestantBytesInTheMessageAreMadeSafe) {
  const std::string R = "\xef\xbf\xbd";  // U+FFFD
  const std::string found = "format error: expected an integer, found \"";
  const std::string at = "\" (line 1, token 1)";
  struct Case {
    std::string output;
    std::string message;
  };
  const Case cases[] = {
      {"\x1b]0;owned\x07\n", found + R + "]0;owned" + R + at},
      {"5\xc3\xa9\xff\xfe\n", found + "5\xc3\xa9" + R + R + at},
      {std::string(255, 'z'),
       found + std::string(19, 'z') + "..." + std::string(18, 'z') + at},
      {"\xd0\xb6" + std::string(100, '1') + "\xd0\xb6",
       found + "\xd0\xb6" + std::string(18, '1') + "..." +
           std::string(17, '1') + "\xd0\xb6" + at},  // no character cut in two
      // A token of any length: both ends, as a shorter one.
      {"\xd0\xb6" + std::string(100000, '1') + "\x1b",
       found + "\xd0\xb6" + std::string(18, '1') + "..." +
           std::string(17, '1') + R + at},
      {std::string(256, '1'),
       "wrong answer: 11111111111111111111... (256 digits) is greater than "
       "the jury's 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.output.substr(0, 300)));
    TempDir dir;
    Files(dir, c.output, "5\n");
    EXPECT_EQ("", CheckJudges(dir, {ClassRejected, c.message}));
  }
}

// A message or an outcome that cannot be written leaves no verdict the judge
// would trust: exit 1, and standard error says why. A link is never written
// through.
TEST(JudgesTest, AVerdictThatCannotBeWrittenIsAJudgingError) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  TempDir feedback;
  ASSERT_EQ(0, symlink("/dev/full", (feedback / "judgemessage.txt").c_str()));
  RunOptions options;
  options.standardInput = dir / "output";
  const RunResult validator = ::Run(
      ValidatorPath, {"input", "answer", feedback.path()}, dir.path(), options);
  EXPECT_EQ(1, validator.exitCode);
  EXPECT_EQ("judging error: cannot write " + feedback / "judgemessage.txt" +
                ": it is a symbolic link\n",
            validator.stderrBytes);
  // The shell gives the checker a standard output that is full.
  const RunResult cms = ::Run("/bin/sh",
                              {"-c", "exec \"$0\" \"$@\" >/dev/full", CmsPath,
                               "input", "answer", "output"},
                              dir.path());
  EXPECT_EQ(1, cms.exitCode);
  EXPECT_EQ("judging error: cannot write the outcome to standard output\n",
            cms.stderrBytes);
}

// A standard input that cannot be read is no verdict on the contestant.
TEST(JudgesTest, AStandardInputThatCannotBeReadIsAJudgingError) {
  TempDir dir;
  Files(dir, "", "5\n");
  TempDir feedback;
  RunOptions options;
  options.standardInput = dir.path();  // a folder opens, but is not read
  const RunResult run = ::Run(
      ValidatorPath, {"input", "answer", feedback.path()}, dir.path(), options);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ("judging error: cannot read standard input\n", run.stderrBytes);
  EXPECT_EQ("judging error: cannot read standard input\n",
            ReadFile(feedback / "judgemessage.txt"));
}

// An output the system fails to open for a reason of its own (here a
// socket, which no open reaches) is no verdict on the contestant either, and
// the message says what failed. One that is missing is the contestant's.
TEST(JudgesTest, AnOutputTheSystemCannotOpenIsAJudgingError) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  const std::string socketPath = dir / "socket";
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  const int bound = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(0, bind(bound, reinterpret_cast<const sockaddr*>(&address),
                    sizeof address));
  const RunResult run =
      ::Run(CmsPath, {"input", "answer", "socket"}, dir.path());
  close(bound);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ("", run.stdoutBytes);
  EXPECT_EQ("judging error: cannot open the file socket\n", run.stderrBytes);
  const RunResult missing =
      ::Run(CmsPath, {"input", "answer", "missing"}, dir.path());
  EXPECT_EQ(0, missing.exitCode);
  EXPECT_EQ("0.0\n", missing.stdoutBytes);
  EXPECT_EQ(
      "translate:wrong\nADMIN_MESSAGE: format error: missing file "
      "missing\n",
      missing.stderrBytes);
}

// An empty parameter where the contestant's output belongs names no file the
// contestant could have failed to write: the call's fault, whatever the
// other files hold.
TEST(JudgesTest, AnEmptyOutputParameterIsAJudgingError) {
  const std::string line =
      "judging error: the contestant's output is an empty parameter\n";
  struct Case {
    const char* program;
    std::vector<std::string> args;
    int exitCode;
  };
  const Case cases[] = {
      {CmsPath, {"input", "answer", ""}, 1},
      {EjudgePath, {"input", "", "answer"}, 6},
  };
  for (const Case& c : cases) {
    for (const std::string answer : {"5\n", "seven\n"}) {
      SCOPED_TRACE(std::string(c.program) + ", answer " + Escaped(answer));
      TempDir dir;
      Files(dir, "5\n", answer);
      const auto before = Contents(dir.path());
      const RunResult run = ::Run(c.program, c.args, dir.path());
      EXPECT_EQ(c.exitCode, run.exitCode);
      EXPECT_EQ("", run.stdoutBytes);
      EXPECT_EQ(line, run.stderrBytes);
      EXPECT_EQ(before, Contents(dir.path()));
    }
  }
}

}  // namespace

}  // namespace intcheck
