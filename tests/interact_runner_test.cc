// intcheck-interact end to end: the real runner with a plain C stdio
// interactor and contestant's programs of every behaviour, each row run
// with direct pipes and through the runner's relay (--proxy), which must
// agree.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::string Runner = INTERACT_PATH;
const std::string PlainInteractor = PLAIN_INTERACTOR_PATH;
const std::string LibraryInteractor = LIBRARY_INTERACTOR_PATH;
const std::string Program = INTERACT_PROGRAM_PATH;

// Only keeps a hang from stalling the suite; no test measures time.
constexpr int HangGuardSeconds = 20;

std::string LastLine(const std::string& text) {
  std::string body = text;
  if (!body.empty() && body.back() == '\n') {
    body.pop_back();
  }
  const size_t start = body.rfind('\n');
  return start == std::string::npos ? body : body.substr(start + 1);
}

struct Interaction {
  std::vector<std::string> options;    // the runner's, before the interactor
  std::string input = "1000 guess\n";  // n and the mode
  std::string secret = "700\n";
  std::string behaviour = "right";
  std::string interactor = PlainInteractor;
};

RunResult RunInteraction(const TempDir& dir, const Interaction& interaction,
                         bool proxy) {
  std::vector<std::string> args = interaction.options;
  if (proxy) {
    args.push_back("--proxy");
  }
  args.push_back(interaction.interactor);
  args.push_back(dir.Write("input", interaction.input));
  args.push_back(dir.Write("answer", interaction.secret));
  args.push_back("--");
  args.push_back(Program);
  args.push_back(interaction.behaviour);
  RunOptions options;
  options.killAfterSeconds = HangGuardSeconds;
  return ::Run(Runner, args, dir.path(), options);
}

const char* Mode(bool proxy) { return proxy ? "proxy" : "direct"; }

// The two interactors of the same game: the plain one and the library's.
struct Interactor {
  const char* name;
  std::string path;
};
const Interactor Interactors[] = {{"plain", PlainInteractor},
                                  {"library", LibraryInteractor}};

TEST(InteractRunnerTest, VerdictOfEachBehaviourInBothModes) {
  struct Case {
    const char* behaviour;
    std::vector<std::string> options;
    int exitCode;
    const char* verdict;  // the last line, or the start of it
  };
  const Case cases[] = {
      {"right", {}, 0, "accepted"},
      {"wrong", {}, 1, "wrong answer"},   // 31 guesses for 700
      {"silent", {}, 1, "wrong answer"},  // no guess at all
      // A rejection first, then the program, still writing, dies by
      // SIGPIPE: the rejection stands.
      {"garbage", {}, 1, "wrong answer"},
      // The program's crash first: the interactor's rejection after it
      // does not count.
      {"crash",
       {},
       3,
       "run-time error: the program was ended by signal 11 (SIGSEGV)"},
      {"early", {}, 3, "run-time error: the program exited with code 3"},
      // Whichever ends first (the two race), the acceptance does not stand.
      {"right-3", {}, 3, "run-time error: the program exited with code 3"},
      // Both wait for each other: the limit ends it.
      {"noflush",
       {"--time-limit", "0.5"},
       2,
       "time limit exceeded: the program still ran at the time limit of 0.5 "
       "s"},
      {"sleep",
       {"--time-limit", "0.5"},
       2,
       "time limit exceeded: the program still ran at the time limit of 0.5 "
       "s"},
  };
  for (const Interactor& interactor : Interactors) {
    for (const Case& c : cases) {
      for (const bool proxy : {false, true}) {
        SCOPED_TRACE(std::string(interactor.name) + " " + c.behaviour + " " +
                     Mode(proxy));
        TempDir dir;
        Interaction interaction;
        interaction.interactor = interactor.path;
        interaction.behaviour = c.behaviour;
        interaction.options = c.options;
        const RunResult result = RunInteraction(dir, interaction, proxy);
        EXPECT_EQ(c.exitCode, result.exitCode) << result.stdoutBytes;
        EXPECT_EQ(c.verdict,
                  LastLine(result.stdoutBytes).substr(0, strlen(c.verdict)));
      }
    }
  }
}

TEST(InteractRunnerTest, FaultsOfTheInteractorAreJudgingErrors) {
  struct Case {
    const char* input;  // n and the plain interactor's mode
    std::vector<std::string> options;
    const char* verdict;
  };
  const Case cases[] = {
      {"1000 crash\n",
       {},
       "judging error: the interactor was ended by signal 6 (SIGABRT)"},
      {"1000 exit0\n",
       {},
       "judging error: the interactor exited with code 0, not 42 or 43"},
      {"1000 hang\n",
       {"--wall-limit", "0.5"},
       "judging error: the interactor still ran at the wall limit of 0.5 s"},
  };
  for (const Case& c : cases) {
    for (const bool proxy : {false, true}) {
      SCOPED_TRACE(std::string(c.input) + Mode(proxy));
      TempDir dir;
      Interaction interaction;
      interaction.input = c.input;
      interaction.options = c.options;
      const RunResult result = RunInteraction(dir, interaction, proxy);
      EXPECT_EQ(4, result.exitCode) << result.stdoutBytes;
      EXPECT_EQ(c.verdict, LastLine(result.stdoutBytes));
    }
  }
}

TEST(InteractRunnerTest, PrintsTheTranscriptAndTheJudgeMessage) {
  // Binary search for 7 in 1..10: 5, 8, 6, 7. Direct, the interactor's own
  // record is printed; through the relay, the runner's, which must be the
  // same bytes.
  const std::string transcript = "<10\n>5\n<<\n>8\n<>\n>6\n<<\n>7\n<=\n";
  const std::string plainEnd = "found\naccepted\n";
  const std::string libraryEnd = "accepted: found\naccepted\n";
  for (const Interactor& interactor : Interactors) {
    for (const bool proxy : {false, true}) {
      SCOPED_TRACE(std::string(interactor.name) + " " + Mode(proxy));
      TempDir dir;
      Interaction interaction;
      interaction.interactor = interactor.path;
      interaction.input = "10 guess\n";
      interaction.secret = "7\n";
      const RunResult result = RunInteraction(dir, interaction, proxy);
      EXPECT_EQ(0, result.exitCode);
      EXPECT_EQ(transcript + (interactor.path == PlainInteractor ? plainEnd
                                                                 : libraryEnd),
                result.stdoutBytes);
    }
  }
}

TEST(InteractRunnerTest, TheFeedbackFolderIsKeptWhereAsked) {
  TempDir dir;
  Interaction interaction;
  interaction.behaviour = "wrong";
  interaction.input = "1000\n";
  interaction.options = {"--feedback-dir", dir / "feedback"};
  const RunResult result = RunInteraction(dir, interaction, false);
  EXPECT_EQ(1, result.exitCode);
  EXPECT_EQ("more than 30 guesses\n",
            ReadFile(dir / "feedback/judgemessage.txt"));
  // Run again into the same folder: its judge message would be appended
  // to, so the runner refuses it.
  const RunResult again = RunInteraction(dir, interaction, false);
  EXPECT_EQ(5, again.exitCode);
  EXPECT_NE(std::string::npos, again.stderrBytes.find("must be empty"))
      << again.stderrBytes;
  EXPECT_EQ("", again.stdoutBytes);
}

TEST(InteractRunnerTest, MultiPass) {
  struct Case {
    const std::string& interactor;
    const char* input;
    std::vector<std::string> options;
    int exitCode;
    const char* verdict;
    int separators;  // "---" lines in the transcript
  };
  const Case cases[] = {
      {PlainInteractor,
       "1000 pass 1 3\n",
       {"--passes", "3"},
       0,
       "accepted (pass 3)",
       2},
      {PlainInteractor,
       "1000 pass 1 3\n",
       {},
       4,
       "judging error: the interactor asked for pass 3, more than --passes 2 "
       "(pass 2)",
       1},
      {PlainInteractor, "1000 pass 1 1\n", {}, 0, "accepted", 0},
      {PlainInteractor,
       "1000 passreject\n",
       {},
       4,
       "judging error: the interactor rejected but wrote nextpass.in",
       0},
      // The library keeps its pass number in the feedback folder, and is
      // given the moved nextpass.in as its input.
      {LibraryInteractor,
       "1000 pass 3\n",
       {"--passes", "3"},
       0,
       "accepted (pass 3)",
       2},
      {LibraryInteractor,
       "1000 pass 3\n",
       {},
       4,
       "judging error: the interactor asked for pass 3, more than --passes 2 "
       "(pass 2)",
       1},
  };
  for (const Case& c : cases) {
    for (const bool proxy : {false, true}) {
      SCOPED_TRACE(c.interactor + " " + c.input + Mode(proxy));
      TempDir dir;
      Interaction interaction;
      interaction.interactor = c.interactor;
      interaction.input = c.input;
      interaction.options = c.options;
      const RunResult result = RunInteraction(dir, interaction, proxy);
      EXPECT_EQ(c.exitCode, result.exitCode);
      EXPECT_EQ(c.verdict, LastLine(result.stdoutBytes));
      int separators = 0;
      for (size_t at = result.stdoutBytes.find("\n---\n");
           at != std::string::npos;
           at = result.stdoutBytes.find("\n---\n", at + 1)) {
        ++separators;
      }
      EXPECT_EQ(c.separators, separators) << result.stdoutBytes;
    }
  }
}

TEST(InteractRunnerTest, FloodOfTheInteractorEndsInBothModes) {
  // 64 MiB from the judge: to a program that exits at once, the interactor
  // finds it gone and rejects; to one that reads it all, the interactor
  // ends as it chooses. To one that never reads, the plain interactor stays
  // blocked until the program's limit kills it; the library's tells that
  // the contestant stopped reading within about a second, and the runner
  // ends the program at once.
  struct Case {
    const std::string& interactor;
    const char* behaviour;
    const char* timeLimit;  // the library's must be well above a second
    int exitCode;
    const char* verdict;
  };
  const Case cases[] = {
      {PlainInteractor, "silent", "1", 1, "wrong answer"},
      {PlainInteractor, "drain", "1", 1, "wrong answer"},
      {PlainInteractor, "sleep", "1", 2,
       "time limit exceeded: the program still ran at the time limit of 1 s"},
      {LibraryInteractor, "silent", "5", 1, "wrong answer"},
      {LibraryInteractor, "drain", "5", 1, "wrong answer"},
      {LibraryInteractor, "sleep", "5", 1, "wrong answer"},
  };
  for (const Case& c : cases) {
    for (const bool proxy : {false, true}) {
      SCOPED_TRACE(c.interactor + " " + c.behaviour + " " + Mode(proxy));
      TempDir dir;
      Interaction interaction;
      interaction.interactor = c.interactor;
      interaction.input = "1000 flood\n";
      interaction.behaviour = c.behaviour;
      interaction.options = {"--time-limit", c.timeLimit};
      const RunResult result = RunInteraction(dir, interaction, proxy);
      EXPECT_EQ(c.exitCode, result.exitCode);
      EXPECT_EQ(c.verdict, LastLine(result.stdoutBytes));
    }
  }
}

TEST(InteractRunnerTest, OwnTranscriptIsCutAndSaysHowMuch) {
  TempDir dir;
  Interaction interaction;
  interaction.input = "1000 flood\n";
  interaction.behaviour = "drain";
  const RunResult result = RunInteraction(dir, interaction, true);
  EXPECT_EQ(1, result.exitCode);
  const std::string& out = result.stdoutBytes;
  ASSERT_EQ('<', out[0]);
  const size_t recorded = out.find_first_not_of('7', 1) - 1;
  const size_t cut = out.find("[transcript cut at 64 KiB: ");
  ASSERT_NE(std::string::npos, cut) << out.substr(0, 200);
  EXPECT_LE(cut, static_cast<size_t>(64 * 1024));
  const long long more = std::stoll(out.substr(cut + 27));
  EXPECT_EQ(64LL << 20, static_cast<long long>(recorded) + more);
  EXPECT_NE(
      std::string::npos,
      out.find(" more bytes sent and 0 more taken are not shown]\n", cut));
}

TEST(InteractRunnerTest, CallErrorsExitWithFiveAndSayWhy) {
  TempDir dir;
  const std::string input = dir.Write("input", "10\n");
  const std::string answer = dir.Write("answer", "7\n");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "the interactor, the input and the answer come first"},
      {{PlainInteractor, input, answer}, "no program to run"},
      {{PlainInteractor, input, answer, "--"}, "no program to run"},
      {{"--speed", "2", PlainInteractor, input, answer, "--", Program},
       "unknown option --speed"},
      {{"--time-limit", "0", PlainInteractor, input, answer, "--", Program},
       "--time-limit takes seconds"},
      {{"--time-limit", "2s", PlainInteractor, input, answer, "--", Program},
       "--time-limit takes seconds"},
      {{"--passes", "0", PlainInteractor, input, answer, "--", Program},
       "--passes takes a count"},
      {{"--passes"}, "no value after --passes"},
      {{dir / "absent", input, answer, "--", Program},
       "cannot start the interactor"},
      {{PlainInteractor, input, answer, "--", dir / "absent"},
       "cannot start the program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    RunOptions options;
    options.killAfterSeconds = HangGuardSeconds;
    const RunResult result = ::Run(Runner, c.args, dir.path(), options);
    EXPECT_EQ(5, result.exitCode);
    EXPECT_NE(std::string::npos, result.stderrBytes.find(c.says))
        << result.stderrBytes;
    EXPECT_EQ("", result.stdoutBytes);
  }
}

TEST(InteractRunnerTest, PassesTheInteractorsArgumentsAfterTheFolder) {
  // The interactor is a shell that writes its arguments to the judge
  // message and accepts: the package format's call, the feedback folder
  // third, the arguments after it.
  TempDir dir;
  const std::string script = dir.Write(
      "interactor.sh",
      "#!/bin/sh\n"
      "cat >/dev/null\n"
      "echo \"$1|$2|$(basename \"$3\")|$4|$5\" >\"$3/judgemessage.txt\"\n"
      "exit 42\n",
      0755);
  RunOptions options;
  options.killAfterSeconds = HangGuardSeconds;
  const RunResult result = ::Run(Runner,
                                 {script, "in", "ans", "space_change_sensitive",
                                  "float_tolerance", "--", Program, "silent"},
                                 dir.path(), options);
  EXPECT_EQ(0, result.exitCode);
  EXPECT_EQ(
      "in|ans|feedback|space_change_sensitive|float_tolerance\naccepted\n",
      result.stdoutBytes);
}

}  // namespace
