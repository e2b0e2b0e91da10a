// The Windows builds of intcheck-validator and intcheck-cms under Wine: the
// standard handles of the Windows platform layer, the validator's output
// on standard input from a file and through a pipe, and the outcome and
// message on the standard streams; judgemessage.txt written whole by a
// move, never over a link or a file of the check.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

const char* const WinePath = WINE_PATH;
const char* const ValidatorPath = WINE_VALIDATOR_PATH;
const char* const CmsPath = WINE_CMS_PATH;

RunResult RunUnderWine(const char* program, std::vector<std::string> args,
                       const TempDir& dir, const RunOptions& options = {}) {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("WINEDEBUG", "-all", 0);
  args.insert(args.begin(), program);
  return Run(WinePath, args, dir.path(), options);
}

TEST(WineJudgesTest, TheValidatorReadsItsStandardInputFromAFileAndAPipe) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "18446744073709551616\n");
  dir.Write("output", "+018446744073709551616\r\n");
  fs::create_directory(dir / "feedback");
  RunOptions fromFile;
  fromFile.standardInput = dir / "output";
  const RunResult file = RunUnderWine(
      ValidatorPath, {"input", "answer", "feedback"}, dir, fromFile);
  EXPECT_EQ(42, file.exitCode);
  // A plain acceptance writes no message.
  EXPECT_TRUE(fs::is_empty(dir / "feedback"));
  EXPECT_EQ("", file.stderrBytes);  // no console
  EXPECT_EQ("", file.stdoutBytes);

  const std::string pipe = MakeFifo(dir, "pipe");
  RunOptions throughPipe;
  throughPipe.standardInput = pipe;
  throughPipe.alongside = [&pipe](int) {
    const int fd = OpenFifoForWriting(pipe);
    if (fd >= 0) {
      const std::string bytes =
          "18446744073709551615" + std::string(1 << 20, ' ');
      for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t written =
            write(fd, bytes.data() + sent, bytes.size() - sent);
        if (written <= 0) {
          break;
        }
        sent += static_cast<size_t>(written);
      }
      close(fd);
    }
  };
  const RunResult piped = RunUnderWine(
      ValidatorPath, {"input", "answer", "feedback"}, dir, throughPipe);
  const std::string line =
      "wrong answer: 18446744073709551615 is less than "
      "the jury's 18446744073709551616\n";
  EXPECT_EQ(43, piped.exitCode);
  EXPECT_EQ(line, ReadFile(dir / "feedback/judgemessage.txt"));
  EXPECT_EQ("", piped.stderrBytes);
  // Nothing but the message is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       fs::directory_iterator(dir / "feedback")) {
    ++entries;
  }
  EXPECT_EQ(1, entries);
}

// An old message is kept and the line added after it, as a later pass
// does; a hard link, or the answer itself, is a judging error, and every
// file keeps its bytes.
TEST(WineJudgesTest, TheValidatorNeverWritesOverALinkOrAFileOfTheCheck) {
  struct Case {
    std::string what;
    std::string answer;  // the answer's path
    bool hardLink;       // judgemessage.txt another name of the answer
    std::string stderrBytes;
  };
  const std::string cannot =
      "judging error: cannot write fb/judgemessage.txt: ";
  const Case cases[] = {
      {"an old message", "answer", false, ""},
      {"a hard link", "answer", true,
       cannot + "it has more than one name (a hard link)\n"},
      {"the answer", "fb/judgemessage.txt", false,
       cannot + "it is the answer file\n"},
      // Wine shows a Unix link as the file it names, no reparse point: it
      // is refused as that file.
      {"a symbolic link", "answer", false, cannot + "it is the answer file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("input", "");
    fs::create_directory(dir / "fb");
    dir.Write("output", "6\n");
    dir.Write(c.answer, "5\n");
    if (c.hardLink) {
      fs::create_hard_link(dir / "answer", dir / "fb/judgemessage.txt");
    } else if (c.what == "a symbolic link") {
      fs::create_symlink("../answer", dir / "fb/judgemessage.txt");
    } else if (c.answer == "answer") {
      dir.Write("fb/judgemessage.txt", "old\n");
    }
    RunOptions fromFile;
    fromFile.standardInput = dir / "output";
    const RunResult run =
        RunUnderWine(ValidatorPath, {"input", c.answer, "fb"}, dir, fromFile);
    EXPECT_EQ(c.stderrBytes.empty() ? 43 : 1, run.exitCode);
    EXPECT_EQ(c.stderrBytes, run.stderrBytes);
    EXPECT_EQ(c.stderrBytes.empty()
                  ? "old\nwrong answer: 6 is greater than the jury's 5\n"
                  : "5\n",
              ReadFile(dir / "fb/judgemessage.txt"));
    EXPECT_EQ("5\n", ReadFile(dir / c.answer));
  }
}

TEST(WineJudgesTest, TheValidatorRefusesAMissingFeedbackFolder) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5\n");
  dir.Write("output", "5\n");
  RunOptions fromFile;
  fromFile.standardInput = dir / "output";
  const RunResult run = RunUnderWine(
      ValidatorPath, {"input", "answer", "missing"}, dir, fromFile);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(
      "judging error: cannot create judgemessage.txt in the feedback "
      "folder \"missing\": no such folder\n",
      run.stderrBytes);
}

TEST(WineJudgesTest, TheCmsCheckerWritesOutcomeAndMessage) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "-9223372036854775809\n");
  dir.Write("output", "-9223372036854775809\n");
  dir.Write("bad", "five\n");
  const RunResult accepted =
      RunUnderWine(CmsPath, {"input", "answer", "output"}, dir);
  EXPECT_EQ(0, accepted.exitCode);
  EXPECT_EQ("1.0\n", accepted.stdoutBytes);
  EXPECT_EQ("translate:success\n", accepted.stderrBytes);
  const RunResult fault =
      RunUnderWine(CmsPath, {"input", "bad", "output"}, dir);
  EXPECT_EQ(1, fault.exitCode);
  EXPECT_EQ("", fault.stdoutBytes);
  EXPECT_EQ(
      "judging error: expected an integer, found \"five\" (line 1, token 1 of "
      "bad)\n",
      fault.stderrBytes);
}

}  // namespace
