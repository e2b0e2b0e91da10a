// Interactors under CMS and ejudge, end to end as each judge connects them:
// CMS's Communication manager with a FIFO pair for each contestant process
// and the input on its standard input; ejudge's interactor with the
// contestant on its standard input and output, its exit codes and the
// output file that ejudge's checker then reads. Contestants are shell
// scripts of the guessing game of tests/judge_interactor.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

// How a process ended: its exit code, or the signal that ended it.
struct Ended {
  int exitCode = -1;  // -1 when it did not exit normally
  int signal = 0;
};

// What the judge collects of one interaction.
struct Interaction {
  Ended interactor;
  std::string out;  // the interactor's standard output (CMS: the outcome)
  std::string err;  // its standard error (the message)
  std::vector<Ended> contestants;
  std::string outputFile = "-";  // ejudge: the output file, "-" when none
};

// Starts argv[0] in a session of its own, its descriptors set up by
// connect, SIGPIPE at its default as a judge leaves it, nothing open but
// what connect made 0, 1 and 2.
pid_t Spawn(const std::vector<std::string>& argv,
            const std::vector<std::string>& environment,
            const std::function<void()>& connect) {
  std::vector<char*> args;
  std::vector<std::string> owned = argv;
  for (std::string& arg : owned) {
    args.push_back(arg.data());
  }
  args.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    variables.push_back(*variable);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& variable : variables) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    signal(SIGPIPE, SIG_DFL);
    connect();
    for (int fd = 3; fd < 1024; ++fd) {
      close(fd);
    }
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// Makes from its descriptor 0, 1 or 2, and closes from.
void MoveTo(int from, int to) {
  dup2(from, to);
  close(from);
}

void ToNull(int to) { MoveTo(open("/dev/null", O_RDWR), to); }

// Reads out and err to their ends, then waits for every process. Past the
// limit, which only keeps a fault from hanging the suite, all are killed.
void Collect(int outPipe, int errPipe, pid_t interactor,
             const std::vector<pid_t>& contestants, Interaction* result) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
  const auto killAll = [&] {
    kill(interactor, SIGKILL);
    for (const pid_t pid : contestants) {
      kill(pid, SIGKILL);
    }
  };
  pollfd polled[2] = {{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}};
  std::string* sinks[2] = {&result->out, &result->err};
  int open = outPipe >= 0 ? 2 : 1;
  if (outPipe < 0) {
    polled[0].fd = -1;
  }
  bool killed = false;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    const int wait =
        killed ? -1 : static_cast<int>(std::max<int64_t>(left.count(), 0));
    if (poll(polled, 2, wait) == 0) {
      killAll();
      killed = true;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      if (polled[i].fd < 0 || polled[i].revents == 0) {
        continue;
      }
      char chunk[4096];
      const ssize_t got = read(polled[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[i]->append(chunk, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(polled[i].fd);
        polled[i].fd = -1;
        --open;
      }
    }
  }
  const auto reap = [](pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    Ended ended;
    ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ended;
  };
  result->interactor = reap(interactor);
  // The judge ends what is left of the contestant's processes once the
  // interactor has given its verdict; a moment's grace lets them end of
  // their own first.
  for (int tries = 0; tries < 100; ++tries) {
    bool allEnded = true;
    for (const pid_t pid : contestants) {
      siginfo_t info = {};
      waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
      allEnded = allEnded && info.si_pid == pid;
    }
    if (allEnded) {
      break;
    }
    usleep(20000);
  }
  for (const pid_t pid : contestants) {
    kill(pid, SIGKILL);
    result->contestants.push_back(reap(pid));
  }
}

const char* const Shell = "/bin/sh";

// Runs a CMS Communication manager: a FIFO pair for each script, the
// manager called "manager u0_to_m m_to_u0 [u1_to_m m_to_u1 ...]" with the
// input on its standard input, and each contestant process with its
// standard input opened first on m_to_u and then its standard output on
// u_to_m, as CMS's sandbox opens them.
Interaction RunCms(const std::string& manager, const std::string& input,
                   const std::vector<std::string>& scripts) {
  TempDir dir;
  const std::string inputPath = dir.Write("input.txt", input);
  std::vector<std::string> args = {manager};
  for (size_t i = 0; i < scripts.size(); ++i) {
    std::string toManager = "u";
    toManager.append(std::to_string(i)).append("_to_m");
    std::string fromManager = "m_to_u";
    fromManager.append(std::to_string(i));
    args.push_back(MakeFifo(dir, toManager));
    args.push_back(MakeFifo(dir, fromManager));
  }
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "pipe";
    return {};
  }
  const pid_t interactor = Spawn(args, {}, [&] {
    MoveTo(open(inputPath.c_str(), O_RDONLY), 0);
    MoveTo(out[1], 1);
    MoveTo(err[1], 2);
  });
  std::vector<pid_t> contestants;
  for (size_t i = 0; i < scripts.size(); ++i) {
    const std::string fromManager = args[2 * i + 2];
    const std::string toManager = args[2 * i + 1];
    contestants.push_back(Spawn({Shell, "-c", scripts[i]}, {}, [&] {
      MoveTo(open(fromManager.c_str(), O_RDONLY), 0);
      MoveTo(open(toManager.c_str(), O_WRONLY), 1);
      ToNull(2);
    }));
  }
  close(out[1]);
  close(err[1]);
  Interaction result;
  Collect(out[0], err[0], interactor, contestants, &result);
  return result;
}

// Runs an ejudge interactor as "interactor input output [more...]" in a
// folder holding input.txt and, when given, correct.txt, with EJUDGE=1:
// the contestant's script on the other ends of its standard input and
// output, two pipes.
Interaction RunEjudge(const std::string& interactor, const std::string& input,
                      const std::string* correct,
                      const std::vector<std::string>& more,
                      const std::string& script) {
  TempDir dir;
  std::vector<std::string> args = {interactor, dir.Write("input.txt", input),
                                   dir / "output.txt"};
  if (correct != nullptr) {
    args.push_back(dir.Write("correct.txt", *correct));
  }
  args.insert(args.end(), more.begin(), more.end());
  int toContestant[2];
  int toInteractor[2];
  int err[2];
  if (pipe(toContestant) != 0 || pipe(toInteractor) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "pipe";
    return {};
  }
  const pid_t pid = Spawn(args, {"EJUDGE=1"}, [&] {
    MoveTo(toInteractor[0], 0);
    MoveTo(toContestant[1], 1);
    MoveTo(err[1], 2);
  });
  const pid_t contestant = Spawn({Shell, "-c", script}, {}, [&] {
    MoveTo(toContestant[0], 0);
    MoveTo(toInteractor[1], 1);
    ToNull(2);
  });
  for (const int fd : {toContestant[0], toContestant[1], toInteractor[0],
                       toInteractor[1], err[1]}) {
    close(fd);
  }
  Interaction result;
  Collect(-1, err[0], pid, {contestant}, &result);
  const std::string outputPath = dir / "output.txt";
  if (FileExists(outputPath)) {
    result.outputFile = ReadFile(outputPath);
  }
  return result;
}

// The contestants of the guessing game, one behaviour each.
const std::string Right =
    "read n; lo=1; hi=$n; while :; do m=$(((lo + hi) / 2)); echo $m; "
    "read r; case $r in lower) hi=$((m - 1));; higher) lo=$((m + 1));; "
    "*) break;; esac; done";
const std::string OffRange = "read n; echo 0; read r";
const std::string Stubborn =
    "read n; while :; do echo 1; read r || exit 0; done";
const std::string Garbage = "read n; echo abc; read r";
const std::string ExitsEarly = "read n; exit 0";
const std::string StopsReading = "exec 0<&-; echo 1; echo 1";
const std::string WritesAfter = Right + "; echo 5";

}  // namespace

namespace {

const std::string Cms = JUDGE_INTERACTOR_DIR "/judge_interactor_cms";
const std::string Ejudge = JUDGE_INTERACTOR_DIR "/judge_interactor_ejudge";
const std::string VerdictChecker =
    JUDGE_INTERACTOR_DIR "/interaction_verdict_checker";

// What a contestant's behaviour gets from the interactor, in the line it
// writes: the verdict's name and its comment.
struct Behaviour {
  const char* name;
  const std::string* script;
  bool accepted;
  int ejudgeExit;    // 0 accepted, 4 format error, 5 wrong answer
  const char* line;  // the verdict's line, without its line feed
};

const Behaviour Behaviours[] = {
    {"right", &Right, true, 0, "accepted: 1 guessed"},
    {"off range", &OffRange, false, 5,
     "wrong answer: guess 1 is 0, not from 1 to 1000"},
    {"too many guesses", &Stubborn, false, 5,
     "wrong answer: no right guess in 20 guesses"},
    {"garbage", &Garbage, false, 4,
     "format error: guess 1: expected a 64-bit integer, found \"abc\" "
     "(line 1, token 1)"},
    {"exits early", &ExitsEarly, false, 4,
     "format error: guess 1: unexpected end of the data, expected a 64-bit "
     "integer (line 1, token 1)"},
    {"stops reading", &StopsReading, false, 5,
     "wrong answer: the contestant stopped reading"},
    {"writes after the end", &WritesAfter, false, 4,
     "format error: output after the end of the interaction"},
};

// The CMS manager: the outcome on standard output, the contestant's stock
// text and the admins' line on standard error, exit 0 whatever the
// contestant did; a broken pipe never ends it.
TEST(CmsManagerTest, JudgesEachBehaviourOfOneProcess) {
  for (const Behaviour& behaviour : Behaviours) {
    SCOPED_TRACE(behaviour.name);
    const Interaction run = RunCms(Cms, "1000 617\n", {*behaviour.script});
    EXPECT_EQ(0, run.interactor.exitCode);
    EXPECT_EQ(0, run.interactor.signal);
    EXPECT_EQ(behaviour.accepted ? "1.0\n" : "0.0\n", run.out);
    EXPECT_EQ(std::string(behaviour.accepted ? "translate:success"
                                             : "translate:wrong") +
                  "\nADMIN_MESSAGE: " + behaviour.line + "\n",
              run.err);
  }
}

// Several processes, each with its own pair of pipes, played in turn: the
// verdict names the process at fault, and a process left waiting when
// another fails is released by the closed channels.
TEST(CmsManagerTest, TalksWithSeveralProcesses) {
  const struct {
    const char* name;
    std::vector<std::string> scripts;
    const char* outcome;
    const char* admin;
  } cases[] = {
      {"both right", {Right, Right}, "1.0\n", "accepted: 2 guessed"},
      {"three right", {Right, Right, Right}, "1.0\n", "accepted: 3 guessed"},
      {"the second garbage",
       {Right, Garbage},
       "0.0\n",
       "format error: process 1, guess 1: expected a 64-bit integer, found "
       "\"abc\" (line 1, token 1)"},
      {"the first exits early",
       {ExitsEarly, Right},
       "0.0\n",
       "format error: process 0, guess 1: unexpected end of the data, "
       "expected a 64-bit integer (line 1, token 1)"},
      {"the second stops reading",
       {Right, StopsReading},
       "0.0\n",
       "wrong answer: contestant process 1 stopped reading"},
      {"the first writes after the end",
       {WritesAfter, Right},
       "0.0\n",
       "format error: output after the end of the interaction from "
       "contestant process 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Interaction run = RunCms(Cms, "1000 617 4 999\n", c.scripts);
    EXPECT_EQ(0, run.interactor.exitCode);
    EXPECT_EQ(c.outcome, run.out);
    EXPECT_EQ(std::string(c.outcome[0] == '1' ? "translate:success"
                                              : "translate:wrong") +
                  "\nADMIN_MESSAGE: " + c.admin + "\n",
              run.err);
    for (const Ended& contestant : run.contestants) {
      EXPECT_NE(SIGKILL, contestant.signal);  // none left hanging
    }
  }
}

// What CMS cannot give or got wrong is the manager's fault: exit 1, which
// CMS reports to its admins as a failed evaluation, and no outcome.
TEST(CmsManagerTest, RefusesWhatCmsCannotGive) {
  const Interaction noAnswer = RunCms(Cms, "answer 1000\n", {Right});
  EXPECT_EQ(1, noAnswer.interactor.exitCode);
  EXPECT_EQ("", noAnswer.out);
  EXPECT_EQ(
      "judging error: CMS gives a Communication manager no answer file: what "
      "the interactor needs of the jury belongs in the input, which it reads "
      "on standard input\n",
      noAnswer.err);

  TempDir dir;
  const struct {
    std::vector<std::string> args;
    const char* message;
  } calls[] = {
      {{},
       "judging error: wrong number of parameters: 0 given; usage: manager "
       "u0_to_m m_to_u0 [u1_to_m m_to_u1 ...] < input, a pair of named pipes "
       "for each of at most 16 processes\n"},
      {{"u0_to_m", "m_to_u0", "u1_to_m"},
       "judging error: wrong number of parameters: 3 given; usage: manager "
       "u0_to_m m_to_u0 [u1_to_m m_to_u1 ...] < input, a pair of named pipes "
       "for each of at most 16 processes\n"},
      {{"u0_to_m", "absent"}, "judging error: cannot open the file absent\n"},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.message);
    RunOptions options;
    options.standardInput = dir.Write("input", "1000 617\n");
    options.killAfterSeconds = 20;
    const RunResult run = ::Run(Cms, call.args, dir.path(), options);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ("", run.stdoutBytes);
    EXPECT_EQ(call.message, run.stderrBytes);
  }
}

// A score is CMS's outcome, as the CMS checker gives it; ejudge takes
// points from its checker alone, so an interactor's is a judging error.
TEST(InteractorScoreTest, IsTheOutcomeUnderCmsAndRefusedUnderEjudge) {
  const Interaction cms = RunCms(Cms, "score 1000 617\n", {Right});
  EXPECT_EQ(0, cms.interactor.exitCode);
  EXPECT_EQ("0.5\n", cms.out);
  EXPECT_EQ(
      "translate:partial\nADMIN_MESSAGE: accepted, score 0.5: half the "
      "score\n",
      cms.err);
  const Interaction ejudge =
      RunEjudge(Ejudge, "score 1000 617\n", nullptr, {}, Right);
  const std::string refused =
      "judging error: an ejudge interactor gives no score: ejudge takes a "
      "test's points from its checker\n";
  EXPECT_EQ(6, ejudge.interactor.exitCode);
  EXPECT_EQ(refused, ejudge.err);
  EXPECT_EQ(refused, ejudge.outputFile);
}

// Passes and the feedback folder are the package format's: neither CMS nor
// ejudge has them, and asking is the interactor's fault.
TEST(InteractorPassTest, IsAJudgingErrorUnderCmsAndEjudge) {
  const std::string refused =
      "judging error: PassNumber: only the problem package format (the "
      "validator convention) has passes and a feedback folder\n";
  const Interaction cms = RunCms(Cms, "pass\n", {Right});
  EXPECT_EQ(1, cms.interactor.exitCode);
  EXPECT_EQ("", cms.out);
  EXPECT_EQ(refused, cms.err);
  const Interaction ejudge = RunEjudge(Ejudge, "pass\n", nullptr, {}, Right);
  EXPECT_EQ(6, ejudge.interactor.exitCode);
  EXPECT_EQ(refused, ejudge.err);
}

// A call ejudge would never make, or an output file that cannot be made,
// is the interactor's fault, before the contestant is read.
TEST(EjudgeInteractorTest, RefusesAWrongCall) {
  TempDir dir;
  dir.Write("input", "1000 617\n");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } calls[] = {
      {{"input"},
       "judging error: wrong number of parameters: 1 given; usage: "
       "interactor input output_file [correct] [pid] [info]\n"},
      {{"input", dir / "absent/output"},
       "judging error: cannot create the output file for ejudge's checker, "
       "\"" +
           dir / "absent/output" + "\"\n"},
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.message);
    RunOptions options;
    options.environment = {"EJUDGE=1"};
    options.killAfterSeconds = 20;
    const RunResult run = ::Run(Ejudge, call.args, dir.path(), options);
    EXPECT_EQ(6, run.exitCode);
    EXPECT_EQ(call.message, run.stderrBytes);
  }
}

// Runs the verdict checker as ejudge runs its checker after the
// interactor: "checker input output [correct]", EJUDGE=1.
RunResult RunVerdictChecker(const TempDir& dir, const std::string& output,
                            bool withCorrect) {
  dir.Write("input", "1000 617\n");
  dir.Write("output", output);
  std::vector<std::string> args = {"input", "output"};
  if (withCorrect) {
    args.push_back(dir.Write("correct", "617\n"));
  }
  RunOptions options;
  options.environment = {"EJUDGE=1"};
  return ::Run(VerdictChecker, args, dir.path(), options);
}

// ejudge's interactor: the verdict as its exit code and its line on
// standard error and in the output file, from which the checker ejudge
// runs next gives the same verdict.
TEST(EjudgeInteractorTest, JudgesEachBehaviourAndLeavesItForTheChecker) {
  for (const Behaviour& behaviour : Behaviours) {
    SCOPED_TRACE(behaviour.name);
    const Interaction run =
        RunEjudge(Ejudge, "1000 617\n", nullptr, {}, *behaviour.script);
    const std::string line = std::string(behaviour.line) + "\n";
    EXPECT_EQ(behaviour.ejudgeExit, run.interactor.exitCode);
    EXPECT_EQ(line, run.err);
    EXPECT_EQ(line, run.outputFile);
    TempDir dir;
    const RunResult checked = RunVerdictChecker(dir, run.outputFile, false);
    EXPECT_EQ(behaviour.ejudgeExit, checked.exitCode);
    EXPECT_EQ(line, checked.stderrBytes);
  }
}

// A plain acceptance writes no line for people (no ADMIN_MESSAGE, no line
// in ejudge's log), but ejudge's checker still finds it in the output file.
TEST(InteractorPlainAcceptanceTest, StillReachesEjudgesChecker) {
  const Interaction cms = RunCms(Cms, "plain 1000 617\n", {Right});
  EXPECT_EQ(0, cms.interactor.exitCode);
  EXPECT_EQ("1.0\n", cms.out);
  EXPECT_EQ("translate:success\n", cms.err);
  const Interaction ejudge =
      RunEjudge(Ejudge, "plain 1000 617\n", nullptr, {}, Right);
  EXPECT_EQ(0, ejudge.interactor.exitCode);
  EXPECT_EQ("", ejudge.err);
  EXPECT_EQ("accepted\n", ejudge.outputFile);
  TempDir dir;
  EXPECT_EQ(0, RunVerdictChecker(dir, ejudge.outputFile, false).exitCode);
}

// The answer is the third parameter when ejudge passes it (use_corr), and
// not a pid that follows the output file without it.
TEST(EjudgeInteractorTest, ReadsTheAnswerOnlyWhenGiven) {
  const std::string correct = "617\n";
  const std::string noCorrect =
      "judging error: no correct answer file: ejudge passes it to an "
      "interactor only when the problem sets use_corr\n";
  const struct {
    const char* name;
    const std::string* correct;
    std::vector<std::string> more;
    int exitCode;
    std::string line;
  } cases[] = {
      {"correct", &correct, {}, 0, "accepted: 1 guessed\n"},
      {"correct, pid and info",
       &correct,
       {"4242", "info"},
       0,
       "accepted: 1 guessed\n"},
      {"none", nullptr, {}, 6, noCorrect},
      {"a pid alone", nullptr, {"4242"}, 6, noCorrect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Interaction run =
        RunEjudge(Ejudge, "answer 1000\n", c.correct, c.more, Right);
    EXPECT_EQ(c.exitCode, run.interactor.exitCode);
    EXPECT_EQ(c.line, run.err);
    EXPECT_EQ(c.line, run.outputFile);
  }
}

// The checker of the output file trusts only the line an interactor on the
// library writes: anything else there is a checker error.
TEST(InteractionVerdictCheckerTest, GivesTheVerdictOfTheLineAlone) {
  const struct {
    const char* output;
    bool withCorrect;
    int exitCode;
    const char* line;
  } cases[] = {
      {"accepted\n", true, 0, ""},  // a plain acceptance writes no line
      {"accepted: 3 guesses", false, 0, "accepted: 3 guesses\n"},
      {"wrong answer: too many\n", true, 5, "wrong answer: too many\n"},
      {"format error: guess 1\n", false, 4, "format error: guess 1\n"},
      {"", false, 6,
       "judging error: the interactor's output file \"output\" holds no "
       "verdict of an interactor on this library: \"\"\n"},
      {"accepted!\n", false, 6,
       "judging error: the interactor's output file \"output\" holds no "
       "verdict of an interactor on this library: \"accepted!\"\n"},
      {"judging error: no answer\n", false, 6,
       "judging error: the interactor's output file \"output\" holds no "
       "verdict of an interactor on this library: \"judging error: no "
       "answer\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    TempDir dir;
    const RunResult run = RunVerdictChecker(dir, c.output, c.withCorrect);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.line, run.stderrBytes);
  }
}

}  // namespace
