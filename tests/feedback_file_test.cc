// The ways out of intcheck-validator and intcheck-cms, end to end: the
// feedback files written whole at the end and never through a link or over a
// file of the check, what reaches standard error, CMS's admin line and the
// code points CMS refuses, a non-blocking standard input, and scores.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness.h"
#include <intcheck/library/outlet.h>

namespace intcheck {

namespace {

namespace fs = std::filesystem;

const char* const ValidatorPath = VALIDATOR_PATH;
const char* const CmsPath = CMS_PATH;
const char* const ScoreProgramPath = SCORE_PROGRAM_PATH;

const std::string R = "\xef\xbf\xbd";  // U+FFFD

// Every entry under a folder, links not followed: a file's bytes and number
// of names, a link's target, or what else it is.
std::map<std::string, std::string> Snapshot(const std::string& path) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    const fs::file_status status = entry.symlink_status();
    std::string what = "other";
    if (fs::is_symlink(status)) {
      what = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status)) {
      what = "file of " + std::to_string(fs::hard_link_count(entry.path())) +
             " names: " + ReadFile(entry.path().string());
    } else if (fs::is_directory(status)) {
      what = "folder";
    }
    entries[entry.path().string()] = what;
  }
  return entries;
}

// The three files of a check in dir, and a folder fb for the feedback.
void Files(const TempDir& dir, const std::string& output,
           const std::string& answer) {
  dir.Write("input", "2 3\n");
  dir.Write("output", output);
  dir.Write("answer", answer);
  fs::create_directory(dir / "fb");
}

RunResult RunValidator(const TempDir& dir, RunOptions options = {},
                       const std::string& answer = "answer",
                       const std::string& input = "input") {
  if (options.standardInput.empty()) {
    options.standardInput = dir / "output";
  }
  return ::Run(ValidatorPath, {input, answer, "fb"}, dir.path(), options);
}

// A judgemessage.txt that a link or a file of the check takes is never
// written, whichever verdict the check has, and nothing anywhere changes:
// the judging error names the file and why, on standard error only.
TEST(FeedbackFileTest, ALinkOrAFileOfTheCheckIsNeverWritten) {
  const std::string message = "fb/judgemessage.txt";
  struct Case {
    std::string what;
    std::function<void(const TempDir&, RunOptions*, std::string* answer,
                       std::string* input)>
        setUp;
    std::string reason;
  };
  const auto linkTo = [&](const std::string& target) {
    return [=](const TempDir& dir, RunOptions*, std::string*, std::string*) {
      ASSERT_EQ(0, symlink(target.c_str(), (dir / message).c_str()));
    };
  };
  const auto hardLinkTo = [&](const std::string& target) {
    return [=](const TempDir& dir, RunOptions*, std::string*, std::string*) {
      ASSERT_EQ(0, link((dir / target).c_str(), (dir / message).c_str()));
    };
  };
  const std::string link = "it is a symbolic link";
  const std::string hard = "it has more than one name (a hard link)";
  const Case cases[] = {
      {"a link to the answer", linkTo("../answer"), link},
      {"a link to another file", linkTo("../other"), link},
      {"a dangling link", linkTo("../nowhere"), link},
      {"a link to a folder", linkTo(".."), link},
      {"a hard link to the answer", hardLinkTo("answer"), hard},
      {"a hard link to another file", hardLinkTo("other"), hard},
      {"the answer itself",
       [&](const TempDir& dir, RunOptions*, std::string* answer, std::string*) {
         fs::rename(dir / "answer", dir / message);
         *answer = message;
       },
       "it is the answer file"},
      {"the input itself",
       [&](const TempDir& dir, RunOptions*, std::string*, std::string* input) {
         fs::rename(dir / "input", dir / message);
         *input = message;
       },
       "it is the input file"},
      {"the output on standard input",
       [&](const TempDir& dir, RunOptions* options, std::string*,
           std::string*) {
         fs::rename(dir / "output", dir / message);
         options->standardInput = dir / message;
       },
       "it is the contestant's output on standard input"},
      {"a folder",
       [&](const TempDir& dir, RunOptions*, std::string*, std::string*) {
         fs::create_directory(dir / message);
         dir.Write(message + "/kept", "kept\n");
       },
       "it is a folder"},
      {"a named pipe",
       [&](const TempDir& dir, RunOptions*, std::string*, std::string*) {
         ASSERT_EQ(0, mkfifo((dir / message).c_str(), 0644));
       },
       "it is not a regular file"},
  };
  // Accepted, rejected, and a judging error of the call.
  const std::string answers[] = {"7\n", "8\n", "seven\n"};
  for (const Case& c : cases) {
    for (const std::string& answerBytes : answers) {
      SCOPED_TRACE(c.what + ", answer " + Escaped(answerBytes));
      TempDir dir;
      Files(dir, "7\n", answerBytes);
      dir.Write("other", "precious\n");
      RunOptions options;
      options.killAfterSeconds = 10;
      std::string answer = "answer";
      std::string input = "input";
      c.setUp(dir, &options, &answer, &input);
      const auto before = Snapshot(dir.path());
      const RunResult run = RunValidator(dir, options, answer, input);
      EXPECT_EQ(1, run.exitCode);
      EXPECT_EQ(
          "judging error: cannot write " + message + ": " + c.reason + "\n",
          run.stderrBytes);
      EXPECT_EQ("", run.stdoutBytes);
      EXPECT_EQ(before, Snapshot(dir.path()));
    }
  }
}

// A regular file of one name that is none of the check's, as an earlier
// pass of a multi-pass problem leaves, is added to: each pass's line after
// the earlier ones, and a plain acceptance's pass leaves it as it was.
// Nothing else is left in the folder.
TEST(FeedbackFileTest, EachPassAddsItsLineToTheMessage) {
  TempDir dir;
  Files(dir, "7\n", "7\n");
  const std::string earlier = std::string(5000, 'x') + "\n";
  dir.Write("fb/judgemessage.txt", earlier);
  EXPECT_EQ(42, RunValidator(dir).exitCode);
  const std::map<std::string, std::string> kept = {
      {dir / "fb/judgemessage.txt", "file of 1 names: " + earlier}};
  EXPECT_EQ(kept, Snapshot(dir / "fb"));
  dir.Write("output", "8\n");
  EXPECT_EQ(43, RunValidator(dir).exitCode);
  dir.Write("answer", "seven\n");
  EXPECT_EQ(1, RunValidator(dir).exitCode);
  const std::map<std::string, std::string> written = {
      {dir / "fb/judgemessage.txt",
       "file of 1 names: " + earlier +
           "wrong answer: 8 is greater than the jury's 7\n"
           "judging error: expected an integer, found \"seven\" (line 1, "
           "token 1 of answer)\n"}};
  EXPECT_EQ(written, Snapshot(dir / "fb"));
}

// Validators that share a folder by a judge's mistake each add a whole line
// to the message, never a splice of two, and none is lost.
TEST(FeedbackFileTest, ValidatorsSharingAFolderNeverSpliceTheMessage) {
  TempDir malformed;
  Files(malformed, "seven\n", "7\n");
  TempDir rejected;
  Files(rejected, std::string(200, '9') + "\n", "7\n");
  TempDir feedback;
  const std::string lines[] = {
      "format error: expected an integer, found \"seven\" (line 1, token "
      "1)\n",
      "wrong answer: " + std::string(20, '9') +
          "... (200 digits) is greater than the jury's 7\n"};
  for (int round = 0; round < 20; ++round) {
    std::vector<Child> children;
    for (int i = 0; i < 6; ++i) {
      const TempDir& dir = i % 2 == 0 ? malformed : rejected;
      RunOptions options;
      options.standardInput = dir / "output";
      children.push_back(StartChild(ValidatorPath,
                                    {"input", "answer", feedback.path()},
                                    dir.path(), options));
    }
    for (Child& child : children) {
      const RunResult run = WaitForChild(child);
      EXPECT_EQ(43, run.exitCode);
    }
    std::istringstream message(ReadFile(feedback / "judgemessage.txt"));
    int counts[2] = {0, 0};
    for (std::string line; std::getline(message, line);) {
      line += "\n";
      EXPECT_TRUE(line == lines[0] || line == lines[1]) << Escaped(line);
      ++counts[line == lines[0] ? 0 : 1];
    }
    EXPECT_EQ(3 * (round + 1), counts[0]);
    EXPECT_EQ(3 * (round + 1), counts[1]);
    EXPECT_EQ(1u, Snapshot(feedback.path()).size());
  }
}

// Whether the process runs the validator and sleeps in the kernel, twice
// 20 ms apart: it sleeps only where a test makes it wait for its input.
bool WaitUntilAsleep(int pid) {
  char validator[PATH_MAX];
  if (realpath(ValidatorPath, validator) == nullptr) {
    return false;
  }
  const std::string proc = "/proc/" + std::to_string(pid);
  const auto asleep = [&] {
    char exe[PATH_MAX] = {};
    if (readlink((proc + "/exe").c_str(), exe, sizeof exe - 1) < 0 ||
        std::string(exe) != validator) {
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

// Starts a validator in dir whose output is a pipe held open and empty;
// returns once it waits there, its start-up done.
Child StartWaitingValidator(const TempDir& dir, int* writer) {
  if (!FileExists(dir / "pipe")) {
    MakeFifo(dir, "pipe");
  }
  *writer = open((dir / "pipe").c_str(), O_RDWR | O_CLOEXEC);
  RunOptions options;
  options.standardInput = dir / "pipe";
  options.killAfterSeconds = 20;
  Child child =
      StartChild(ValidatorPath, {"input", "answer", "fb"}, dir.path(), options);
  EXPECT_TRUE(WaitUntilAsleep(child.pid));
  return child;
}

// A validator makes no file before its verdict; asked to end (a judge's
// time limit), it ends as the signal does and leaves nothing in the folder.
TEST(FeedbackFileTest, AValidatorAskedToEndLeavesNothing) {
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(number);
    TempDir dir;
    Files(dir, "", "7\n");
    int writer = -1;
    Child child = StartWaitingValidator(dir, &writer);
    EXPECT_TRUE(fs::is_empty(dir / "fb"));
    kill(child.pid, number);
    const RunResult run = WaitForChild(child);
    close(writer);
    if (number == SIGINT) {
      EXPECT_EQ(255, run.exitCode);
    } else {
      EXPECT_EQ(number, run.signal);
    }
    EXPECT_TRUE(fs::is_empty(dir / "fb"));
  }
}

// A kill that cannot be caught while a validator writes leaves its
// temporary file, named by its process: a hundred such names taken never
// keep a later validator of the same number from writing its message, and
// are left as they are.
TEST(FeedbackFileTest, KilledValidatorsLeftoversNeverBlockALaterOne) {
  TempDir dir;
  Files(dir, "", "7\n");
  int writer = -1;
  Child child = StartWaitingValidator(dir, &writer);
  for (int i = 0; i < 100; ++i) {
    dir.Write("fb/.judgemessage.txt." + std::to_string(child.pid) + "." +
                  std::to_string(i) + ".tmp",
              "left\n");
  }
  std::map<std::string, std::string> expected = Snapshot(dir / "fb");
  ASSERT_EQ(2, write(writer, "8\n", 2));
  close(writer);
  EXPECT_EQ(43, WaitForChild(child).exitCode);
  expected[dir / "fb/judgemessage.txt"] =
      "file of 1 names: wrong answer: 8 is greater than the jury's 7\n";
  EXPECT_EQ(expected, Snapshot(dir / "fb"));
}

// A validator killed before its verdict leaves nothing at all, no message
// and no part of one.
TEST(FeedbackFileTest, AKilledValidatorLeavesNoMessage) {
  TempDir dir;
  Files(dir, "", "7\n");
  int writer = -1;
  Child child = StartWaitingValidator(dir, &writer);
  ASSERT_EQ(1, write(writer, "8", 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(child.pid, SIGKILL);
  const RunResult run = WaitForChild(child);
  close(writer);
  EXPECT_EQ(SIGKILL, run.signal);
  EXPECT_TRUE(fs::is_empty(dir / "fb"));
}

// A standard input a parent made non-blocking is waited on: empty at first,
// then half a value, then the rest.
TEST(FeedbackFileTest, ANonBlockingStandardInputIsWaitedOn) {
  TempDir dir;
  Files(dir, "", "123\n");
  const std::string pipe = MakeFifo(dir, "pipe");
  // Held open for writing from the start, so that the validator meets an
  // empty pipe and not its end.
  const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  RunOptions options;
  options.standardInput = pipe;
  options.nonBlockingStandardInput = true;
  options.killAfterSeconds = 20;
  options.alongside = [writer](int) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(2, write(writer, "12", 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(2, write(writer, "3\n", 2));
    close(writer);
  };
  const RunResult run = RunValidator(dir, options);
  EXPECT_EQ(42, run.exitCode) << run.stderrBytes;
  EXPECT_TRUE(fs::is_empty(dir / "fb"));
  EXPECT_EQ("", run.stderrBytes);
}

// The judge appends standard error to judgemessage.txt: a verdict's line
// goes there only when a person reads it at a terminal. A judging error's
// reason always does, where a judge that finds no message looks. A plain
// acceptance writes no judgemessage.txt: exit 42 says it all.
TEST(FeedbackFileTest, StandardErrorHasTheVerdictOnlyAtATerminal) {
  struct Case {
    std::string answer;
    bool terminal;
    int exitCode;
    std::string message;  // of judgemessage.txt, none when empty
    std::string shown;    // on standard error
  };
  const std::string wrong = "wrong answer: 7 is less than the jury's 8\n";
  const std::string fault =
      "judging error: expected an integer, found \"x\" (line 1, token 1 of "
      "answer)\n";
  const Case cases[] = {
      {"7\n", false, 42, "", ""},       // a plain acceptance: nothing anywhere
      {"8\n", false, 43, wrong, ""},    // the message alone
      {"x\n", false, 1, fault, fault},  // and where a judge looks
      {"7\n", true, 42, "", "accepted\n"},  // for the person at the terminal
      {"8\n", true, 43, wrong, wrong},      // the same
      {"x\n", true, 1, fault, fault},       // the same
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer + (c.terminal ? " at a terminal" : ""));
    TempDir dir;
    Files(dir, "7\n", c.answer);
    RunOptions options;
    options.terminalAsStandardError = c.terminal;
    const RunResult run = RunValidator(dir, options);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.shown, c.terminal ? run.console : run.stderrBytes);
    EXPECT_EQ(!c.message.empty(), FileExists(dir / "fb/judgemessage.txt"));
    EXPECT_EQ(c.message, ReadFile(dir / "fb/judgemessage.txt"));
  }
}

// The code points of a decoded line; a forbidden one when it is not UTF-8.
std::u32string Decoded(std::string line) {
  std::u32string decoded(line.size(), U'\0');
  iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
  char* in = line.data();
  size_t inLeft = line.size();
  char* out = reinterpret_cast<char*>(decoded.data());
  size_t outLeft = decoded.size() * 4;
  const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) {
    return U"\x01";
  }
  decoded.resize(decoded.size() - outLeft / 4);
  return decoded;
}

// What CMS refuses in a message, and what would break or reorder one line
// of a web page.
bool Forbidden(char32_t c) {
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF) ||
         c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
         c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Whatever a contestant writes, each line the judges read holds only safe
// code points: CMS's two lines, and judgemessage.txt.
TEST(FeedbackFileTest, NoLineHoldsACodePointTheJudgesRefuse) {
  const std::string found = "format error: expected an integer, found \"";
  struct Case {
    std::string token;
    std::string shown;
  };
  const Case cases[] = {
      {"5\xc2\xab\xc2\xbb", "5" + R + R},          // guillemets
      {"\xc2\xa0\xc2\xad\xc2\xb0", R + R + R},     // NBSP, soft hyphen, °
      {"\x7f\xc2\x80\xc2\x9f", R + R + R},         // DEL, C1 controls
      {"a\x01\x08\x0e\x1f", "a" + R + R + R + R},  // C0 controls
      {"\xe2\x80\xa8\xe2\x80\xa9", R + R},         // line, paragraph
      {"\xe2\x80\x8e\xe2\x80\x8f", R + R},         // direction marks
      {"\xd8\x9c"
       "5",
       R + "5"},                                    // Arabic letter mark
      {"\xe2\x80\xaa\xe2\x80\xae", R + R},          // embedding, override
      {"\xe2\x81\xa6\xe2\x81\xa9", R + R},          // isolates
      {"\xef\xbb\xbf", R},                          // byte order mark
      {"\xef\xb7\x90\xef\xb7\xaf", R + R},          // U+FDD0, U+FDEF
      {"\xef\xbf\xbe\xef\xbf\xbf", R + R},          // U+FFFE, U+FFFF
      {"\xf0\x9f\xbf\xbf\xf4\x8f\xbf\xbe", R + R},  // U+1FFFF, U+10FFFE
      {"\xff\xc3", R + R},                          // not UTF-8
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
       "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.token));
    TempDir dir;
    Files(dir, c.token + "\n", "5\n");
    const std::string line = found + c.shown + "\" (line 1, token 1)";
    const RunResult cms =
        ::Run(CmsPath, {"input", "answer", "output"}, dir.path());
    EXPECT_EQ(0, cms.exitCode);
    EXPECT_EQ("0.0\n", cms.stdoutBytes);
    EXPECT_EQ("translate:wrong\nADMIN_MESSAGE: " + line + "\n",
              cms.stderrBytes);
    RunValidator(dir);
    const std::string message = ReadFile(dir / "fb/judgemessage.txt");
    EXPECT_EQ(line + "\n", message);
    for (const std::string& text : {cms.stderrBytes, message}) {
      std::istringstream lines(text);
      for (std::string one; std::getline(lines, one);) {
        for (const char32_t code : Decoded(one)) {
          EXPECT_FALSE(Forbidden(code))
              << std::hex << static_cast<uint32_t>(code);
        }
      }
    }
  }
}

// A message the folder cannot take says why, as the system does, and
// leaves nothing: here no descriptor is left for it once the input and the
// answer are open (the shell lowers the limit to six), or the file-size
// limit stands for a full disk. A plain acceptance, which writes nothing,
// never meets either.
TEST(FeedbackFileTest, AMessageThatCannotBeWrittenSaysWhy) {
  struct Case {
    std::string limit;  // the shell's ulimit option and value
    std::string output;
    int exitCode;
    std::string message;
  };
  const std::string cannot =
      "judging error: cannot write fb/judgemessage.txt: ";
  const Case cases[] = {
      {"-n 6", "8\n", 1, cannot + "no file descriptors left\n"},
      {"-n 6", "7\n", 42, ""},
      {"-f 0", "8\n", 1, cannot + "the file size limit is reached\n"},
      {"-f 0", "7\n", 42, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit + ", output " + Escaped(c.output));
    TempDir dir;
    Files(dir, c.output, "7\n");
    RunOptions fromOutput;
    fromOutput.standardInput = dir / "output";
    const RunResult run =
        ::Run("/bin/sh",
              {"-c", "ulimit " + c.limit + " && exec \"$0\" \"$@\"",
               ValidatorPath, "input", "answer", "fb"},
              dir.path(), fromOutput);
    if (run.stderrBytes.find("error while loading shared libraries") !=
        std::string::npos) {
      GTEST_SKIP() << "a dynamically linked validator";
    }
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.message, run.stderrBytes);
    EXPECT_TRUE(fs::is_empty(dir / "fb"));
  }
}

TEST(FeedbackFileTest, ScoresAsDecimals) {
  struct Case {
    int64_t numerator, denominator;
    std::string text;
  };
  const Case cases[] = {
      {1, 1, "1.0"},
      {0, 5, "0.0"},
      {1, 8, "0.125"},
      {1, 1024, "0.0009765625"},
      {5, 4, "1.25"},
      {1, 3, "0.333333333333333"},  // 15 significant digits
      {2, 3, "0.666666666666667"},  // rounded half up
      {1, 7, "0.142857142857143"},
      {1, 3000, "0.000333333333333333"},  // leading zeros do not count
      {99999999999999999, 100000000000000000, "1.0"},  // carried through
      {INT64_MAX - 1, INT64_MAX, "1.0"},
      {1, INT64_MAX, "0.00000000000000000010842021724855"},
      {INT64_MAX, 1, "9223372036854775807.0"},
      {INT64_MAX, 2, "4611686018427387904.0"},  // to the unit: a half up
      {INT64_MAX, 3, "3074457345618258602.0"},  // the integer kept whole
      {123456789012345678, 10, "12345678901234568.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.numerator) + "/" +
                 std::to_string(c.denominator));
    const ShortText text = DecimalScore(c.numerator, c.denominator);
    EXPECT_EQ(c.text, std::string(text.bytes, text.length));
  }
}

// A score through both outlets: the package format's exit code and score
// file, CMS's outcome and message.
TEST(FeedbackFileTest, ScoresReachBothJudges) {
  struct Case {
    std::string numerator, denominator, kind;
    int exitCode;
    std::map<std::string, std::string> files;  // in the feedback folder
    std::string outcome, translated;
  };
  const std::string scored = ": scored\n";
  const Case cases[] = {
      {"1",
       "1",
       "fraction",
       42,
       {{"judgemessage.txt", "accepted" + scored}},
       "1.0",
       "success"},
      {"0",
       "3",
       "fraction",
       43,
       {{"judgemessage.txt", "wrong answer" + scored}},
       "0.0",
       "wrong"},
      {"1",
       "2",
       "fraction",
       42,
       {{"judgemessage.txt", "accepted, score 0.5" + scored},
        {"score_multiplier.txt", "0.5\n"}},
       "0.5",
       "partial"},
      {"2",
       "3",
       "fraction",
       42,
       {{"judgemessage.txt", "accepted, score 0.666666666666667" + scored},
        {"score_multiplier.txt", "0.666666666666667\n"}},
       "0.666666666666667",
       "partial"},
      {"7",
       "2",
       "points",
       42,
       {{"judgemessage.txt", "accepted, score 3.5" + scored},
        {"score.txt", "3.5\n"}},
       "3.5",
       "partial"},
      // No point is a wrong answer, as in every convention: no score file.
      {"0",
       "1",
       "points",
       43,
       {{"judgemessage.txt", "wrong answer" + scored}},
       "0.0",
       "wrong"},
      {"1",
       "1",
       "points",
       42,
       {{"judgemessage.txt", "accepted, score 1.0" + scored},
        {"score.txt", "1.0\n"}},
       "1.0",
       "partial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numerator + "/" + c.denominator + " " + c.kind);
    TempDir dir;
    Files(dir, "7\n", "7\n");
    RunOptions options;
    options.standardInput = dir / "output";
    const RunResult validator = ::Run(ScoreProgramPath,
                                      {"validator", c.numerator, c.denominator,
                                       c.kind, "input", "answer", "fb"},
                                      dir.path(), options);
    EXPECT_EQ(c.exitCode, validator.exitCode);
    EXPECT_EQ("", validator.stderrBytes);
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / "fb")) {
      files[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    EXPECT_EQ(c.files, files);
    const RunResult cms = ::Run(ScoreProgramPath,
                                {"cms", c.numerator, c.denominator, c.kind,
                                 "input", "answer", "output"},
                                dir.path());
    EXPECT_EQ(0, cms.exitCode);
    EXPECT_EQ(c.outcome + "\n", cms.stdoutBytes);
    EXPECT_EQ("translate:" + c.translated +
                  "\nADMIN_MESSAGE: " + c.files.at("judgemessage.txt"),
              cms.stderrBytes);
  }
  // A fraction above 1 is no score of the test.
  TempDir dir;
  Files(dir, "7\n", "7\n");
  RunOptions options;
  options.standardInput = dir / "output";
  const RunResult invalid =
      ::Run(ScoreProgramPath,
            {"validator", "3", "2", "fraction", "input", "answer", "fb"},
            dir.path(), options);
  const std::string line =
      "judging error: the score is not a number from 0 to 1, or points "
      "below 0\n";
  EXPECT_EQ(1, invalid.exitCode);
  EXPECT_EQ(line, invalid.stderrBytes);
  EXPECT_EQ(line, ReadFile(dir / "fb/judgemessage.txt"));
}

// A score file that cannot be written leaves no verdict: a judging error
// that says why, in judgemessage.txt too.
TEST(FeedbackFileTest, AScoreFileThatCannotBeWrittenIsAJudgingError) {
  TempDir dir;
  Files(dir, "7\n", "7\n");
  fs::create_directory(dir / "fb/score_multiplier.txt");
  RunOptions options;
  options.standardInput = dir / "output";
  const RunResult run =
      ::Run(ScoreProgramPath,
            {"validator", "1", "2", "fraction", "input", "answer", "fb"},
            dir.path(), options);
  const std::string line =
      "judging error: cannot write fb/score_multiplier.txt: it is a folder\n";
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(line, run.stderrBytes);
  EXPECT_EQ(line, ReadFile(dir / "fb/judgemessage.txt"));
  EXPECT_TRUE(fs::is_empty(dir / "fb/score_multiplier.txt"));
  EXPECT_EQ(2u, Snapshot(dir / "fb").size());  // no temporary file left
}

}  // namespace

}  // namespace intcheck
