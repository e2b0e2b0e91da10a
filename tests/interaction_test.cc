// An interactor on the library, run as the problem package format's judges
// run one: "interactor input answer feedback_dir", its standard input the
// contestant's standard output and the other way round, through two pipes,
// with no terminal. The contestant is a small program of the tests, a
// behaviour a run.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

const std::string Interactor = INTERACTOR_PROGRAM_PATH;
const std::string Contestant = CONTESTANT_PROGRAM_PATH;
const std::string ExampleInteractor = EXAMPLE_INTERACTOR_PATH;

struct Outcome {
  int interactorExit = -1;  // -1: it did not exit (a signal, or killed)
  int interactorSignal = 0;
  int contestantExit = -1;
  int contestantSignal = 0;
  bool interactorEndedFirst = false;
  std::string judgeMessage;  // feedback/judgemessage.txt
  std::string transcript;    // feedback/transcript.interaction
  std::string interactorError;
};

// Starts a program in a session of its own with the given descriptors as
// its standard input and output (closed when output is -1), and its
// standard error into errorPath.
pid_t Spawn(const std::vector<std::string>& argv, int input, int output,
            const std::string& errorPath, const std::vector<int>& closing) {
  const pid_t pid = fork();
  if (pid != 0) {
    return pid;
  }
  setsid();
  signal(SIGPIPE, SIG_DFL);
  const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(input, 0);
  if (output < 0) {
    close(1);
  } else {
    dup2(output, 1);
  }
  dup2(error, 2);
  for (int descriptor : closing) {
    close(descriptor);
  }
  close(error);
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

struct Call {
  std::string interactor = Interactor;
  std::string feedback = "feedback";  // the folder as given on the call
  // Kills the contestant after this long, as a judge's time limit does;
  // 0: never.
  int killContestantAfterMilliseconds = 0;
  // Start the interactor with its standard output closed.
  bool closedChannel = false;
};

// Runs the interactor on dir/in and dir/ans with the contestant in mode,
// and returns how both ended. Both are killed after 20 seconds, which only
// keeps a hang from stalling the suite.
Outcome Interact(const TempDir& dir, const std::string& mode,
                 const Call& call = {}) {
  int toContestant[2];
  int fromContestant[2];
  EXPECT_EQ(pipe(toContestant), 0);
  EXPECT_EQ(pipe(fromContestant), 0);
  const std::vector<int> ends = {toContestant[0], toContestant[1],
                                 fromContestant[0], fromContestant[1]};
  const pid_t contestant =
      Spawn({Contestant, mode}, toContestant[0], fromContestant[1],
            dir / "contestant.err", ends);
  const pid_t interactor =
      Spawn({call.interactor, dir / "in", dir / "ans", dir / call.feedback},
            fromContestant[0], call.closedChannel ? -1 : toContestant[1],
            dir / "interactor.err", ends);
  for (int end : ends) {
    close(end);
  }
  Outcome outcome;
  bool interactorDone = false;
  bool contestantDone = false;
  bool killed = false;
  const auto start = std::chrono::steady_clock::now();
  while (!interactorDone || !contestantDone) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (elapsed > std::chrono::seconds(20) && !killed) {
      killed = true;
      kill(interactor, SIGKILL);
      kill(contestant, SIGKILL);
      ADD_FAILURE() << "still running after 20 s: "
                    << (interactorDone ? "the contestant" : "the interactor");
    } else if (!contestantDone && call.killContestantAfterMilliseconds > 0 &&
               elapsed > std::chrono::milliseconds(
                             call.killContestantAfterMilliseconds)) {
      kill(contestant, SIGKILL);
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    const bool isInteractor = ended == interactor;
    (isInteractor ? interactorDone : contestantDone) = true;
    if (isInteractor && !contestantDone) {
      outcome.interactorEndedFirst = true;
    }
    int& exit = isInteractor ? outcome.interactorExit : outcome.contestantExit;
    int& by =
        isInteractor ? outcome.interactorSignal : outcome.contestantSignal;
    if (WIFEXITED(status)) {
      exit = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      by = WTERMSIG(status);
    }
  }
  const std::string folder = dir / "feedback";
  if (FileExists(folder + "/judgemessage.txt")) {
    outcome.judgeMessage = ReadFile(folder + "/judgemessage.txt");
  }
  if (FileExists(folder + "/transcript.interaction")) {
    outcome.transcript = ReadFile(folder + "/transcript.interaction");
  }
  outcome.interactorError = ReadFile(dir / "interactor.err");
  return outcome;
}

// A folder with the game's input, the answer and an empty feedback folder.
void Prepare(const TempDir& dir, const std::string& input,
             const std::string& answer = "737\n") {
  dir.Write("in", input);
  dir.Write("ans", answer);
  mkdir((dir / "feedback").c_str(), 0755);
}

struct Behaviour {
  const char* mode;
  int exitCode;
  const char* judgeMessage;
};

// Each contestant's behaviour and the verdict it must get. The judge speaks
// first; the secret is 737 of 1..1000, twelve guesses allowed.
const Behaviour Behaviours[] = {
    {"right", 42, "accepted: 10 guesses\n"},
    {"wrong", 43, "wrong answer: guess 1001 is outside 1..1000\n"},
    {"silent", 43,
     "format error: guess: unexpected end of the data, expected a 64-bit "
     "integer (line 1, token 1)\n"},
    {"garbage", 43,
     "format error: guess: expected a 64-bit integer, found \"fifty\" (line "
     "1, token 1)\n"},
    {"linear", 43, "wrong answer: more than 12 guesses\n"},
    // Reads the first message, then waits for a reply to what it never
    // flushed, until the judge's time limit kills it.
    {"unflushed", 43,
     "format error: guess: unexpected end of the data, expected a 64-bit "
     "integer (line 1, token 1)\n"},
    {"closed", 43, "wrong answer: the contestant stopped reading\n"},
    {"flood", 43, "wrong answer: more than 12 guesses\n"},
    {"signal", 43,
     "format error: guess: unexpected end of the data, expected a 64-bit "
     "integer (line 1, token 1)\n"},
    {"after", 43, "format error: output after the end of the interaction\n"},
    {"blankafter", 42, "accepted: 10 guesses\n"},
    // The race of a rejection and a crash: the rejection comes first, and
    // stands.
    {"crash", 43, "wrong answer: guess 0 is outside 1..1000\n"},
};

TEST(InteractionTest, EachBehaviourGetsItsVerdict) {
  for (const Behaviour& behaviour : Behaviours) {
    SCOPED_TRACE(behaviour.mode);
    TempDir dir;
    Prepare(dir, "guess 1000 12\n");
    Call call;
    if (std::string(behaviour.mode) == "unflushed") {
      call.killContestantAfterMilliseconds = 1000;
    }
    const Outcome outcome = Interact(dir, behaviour.mode, call);
    EXPECT_EQ(outcome.interactorSignal, 0);
    EXPECT_EQ(outcome.interactorExit, behaviour.exitCode);
    EXPECT_EQ(outcome.judgeMessage, behaviour.judgeMessage);
    // DOMjudge appends standard error to the judge's message.
    EXPECT_EQ(outcome.interactorError, "");
  }
}

// The README's interactor, on the same contestants.
TEST(InteractionTest, ReadmeInteractor) {
  const Behaviour behaviours[] = {
      {"right", 42, "accepted: 10 guesses\n"},
      {"linear", 43, "wrong answer: no guesses left\n"},
      {"wrong", 43, "wrong answer: guess 1001 is not in 1..1000\n"},
      {"after", 43, "format error: output after the end of the interaction\n"},
  };
  for (const Behaviour& behaviour : behaviours) {
    SCOPED_TRACE(behaviour.mode);
    TempDir dir;
    Prepare(dir, "1000\n");
    Call call;
    call.interactor = ExampleInteractor;
    const Outcome outcome = Interact(dir, behaviour.mode, call);
    EXPECT_EQ(outcome.interactorExit, behaviour.exitCode);
    EXPECT_EQ(outcome.judgeMessage, behaviour.judgeMessage);
  }
}

// A contestant that exits before the first message meets either a channel
// already closed or an end of its output: a rejection either way, never a
// signal.
TEST(InteractionTest, ContestantGoneBeforeTheFirstMessageIsRejected) {
  TempDir dir;
  Prepare(dir, "guess 1000 12\n");
  const Outcome outcome = Interact(dir, "early");
  EXPECT_EQ(outcome.interactorSignal, 0);
  EXPECT_EQ(outcome.interactorExit, 43);
  EXPECT_TRUE(
      outcome.judgeMessage ==
          "wrong answer: the contestant stopped reading\n" ||
      outcome.judgeMessage.rfind("format error: guess: unexpected end", 0) == 0)
      << outcome.judgeMessage;
}

// A rejection closes the channel and ends at once: a contestant still
// writing dies of the broken pipe, one that crashes later does so after the
// interactor has ended.
TEST(InteractionTest, RejectionEndsBeforeTheContestant) {
  TempDir dir;
  Prepare(dir, "guess 1000 12\n");
  const Outcome flood = Interact(dir, "flood");
  EXPECT_EQ(flood.interactorExit, 43);
  EXPECT_EQ(flood.contestantSignal, SIGPIPE);
  const Outcome crash = Interact(dir, "crash");
  EXPECT_EQ(crash.interactorExit, 43);
  EXPECT_TRUE(crash.interactorEndedFirst);
  EXPECT_EQ(crash.contestantSignal, SIGABRT);
}

// An acceptance closes the channel before it waits for the contestant's
// output to end: a contestant that reads to the end of its input ends.
TEST(InteractionTest, AcceptanceLetsAContestantReadingToTheEndFinish) {
  TempDir dir;
  Prepare(dir, "guess 1000 12\n");
  const Outcome outcome = Interact(dir, "right");
  EXPECT_EQ(outcome.interactorExit, 42);
  EXPECT_EQ(outcome.contestantExit, 0);
  EXPECT_FALSE(outcome.interactorEndedFirst);
}

// Each read takes what the contestant has written and nothing beyond the
// line feed that ends it, whichever reader ends there (a line, a strict
// integer and its line feed): the contestant, waiting for the reply, is
// never waited on. A token written in two pieces is one token.
TEST(InteractionTest, ReadersNeverWaitBeyondTheLine) {
  TempDir dir;
  Prepare(dir, "talk\n");
  const Outcome outcome = Interact(dir, "talk");
  EXPECT_EQ(outcome.interactorExit, 42);
  EXPECT_EQ(outcome.contestantExit, 0);
  EXPECT_EQ(outcome.judgeMessage, "accepted: a b  c / 42 / bye\n");
  EXPECT_EQ(outcome.transcript,
            "<hello\n>a b  c\n<you said: a b  c\n>42\n<twice 84\n>bye\n");
}

// The feedback folder as each judge passes it: with a trailing slash, and
// as DOMjudge does, relative and without one (and without flags).
TEST(InteractionTest, FeedbackFolderWithOrWithoutTrailingSlash) {
  for (const char* folder : {"feedback/", "feedback"}) {
    SCOPED_TRACE(folder);
    TempDir dir;
    Prepare(dir, "guess 1000 12\n");
    Call call;
    call.feedback = folder;
    const Outcome outcome = Interact(dir, "right", call);
    EXPECT_EQ(outcome.interactorExit, 42);
    EXPECT_EQ(outcome.judgeMessage, "accepted: 10 guesses\n");
  }
}

TEST(InteractionTest, TranscriptHoldsBothSidesLineByLine) {
  TempDir dir;
  Prepare(dir, "guess 1000 12\n", "250\n");
  const Outcome outcome = Interact(dir, "after");
  EXPECT_EQ(outcome.interactorExit, 43);
  // The output after the end is what the contestant wrote, read at Finish.
  EXPECT_EQ(outcome.transcript,
            "<1000\n>500\n<lower\n>250\n<correct\n>and one more thing\n");
}

// 64 KiB at most, cut at a line's end or within one, and a last line that
// says what was left out: here 70000 lines "line I" were sent.
TEST(InteractionTest, TranscriptIsCappedAndSaysWhatWasCut) {
  TempDir dir;
  Prepare(dir, "lines 70000\n");
  const Outcome outcome = Interact(dir, "drain");
  EXPECT_EQ(outcome.interactorExit, 42);
  const std::string& transcript = outcome.transcript;
  EXPECT_LE(transcript.size(), 65536u);
  EXPECT_GT(transcript.size(), 65000u);
  ASSERT_EQ(transcript.rfind("<line 1\n<line 2\n", 0), 0u);
  int64_t sent = 0;
  for (int i = 1; i <= 70000; ++i) {
    sent += 6 + static_cast<int64_t>(std::to_string(i).size());
  }
  const size_t last = transcript.rfind('\n', transcript.size() - 2) + 1;
  const std::string shown = transcript.substr(0, last);
  // Each line shown is "<" and a line sent, in order, the last perhaps cut
  // within it; the sent bytes not shown are counted in the last line.
  int64_t kept = 0;
  int number = 0;
  bool cutWithin = false;
  for (size_t at = 0; at < shown.size();) {
    const size_t end = shown.find('\n', at);
    const std::string line = shown.substr(at, end - at);
    const std::string whole = "<line " + std::to_string(++number);
    cutWithin = line != whole;
    ASSERT_TRUE(line == whole ||
                (end + 1 == shown.size() && whole.rfind(line, 0) == 0))
        << line;
    kept += static_cast<int64_t>(line.size()) - 1 + (cutWithin ? 0 : 1);
    at = end + 1;
  }
  const std::string left = transcript.substr(last);
  const std::string head = "[transcript cut at 64 KiB: ";
  ASSERT_EQ(left.rfind(head, 0), 0u) << left;
  const int64_t leftOut = std::stoll(left.substr(head.size()));
  EXPECT_EQ(leftOut, sent - kept) << kept << " of " << sent << " shown";
  EXPECT_EQ(left.substr(left.find(" more bytes sent")),
            " more bytes sent and 0 more taken are not shown]\n");
}

// Three passes in one feedback folder, each pass's input the last one's
// nextpass.in as the judges give it: the pass number, the interactor's own
// state file, the judge's message added to and the transcript's passes
// apart.
TEST(InteractionTest, MultiPassOverThreePasses) {
  TempDir dir;
  Prepare(dir, "passes 3 10\n");
  const std::string next = dir / "feedback/nextpass.in";
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    const Outcome outcome = Interact(dir, "echo");
    EXPECT_EQ(outcome.interactorExit, 42);
    ASSERT_EQ(FileExists(next), pass < 3);
    if (pass < 3) {
      EXPECT_EQ(ReadFile(next), "passes 3 " + std::to_string(10 + pass) + "\n");
      ASSERT_EQ(rename(next.c_str(), (dir / "in").c_str()), 0);
    }
  }
  EXPECT_EQ(ReadFile(dir / "feedback/judgemessage.txt"),
            "accepted: pass 1\naccepted: pass 2\n"
            "accepted: last pass 3, state 11 12 13 \n");
  EXPECT_EQ(ReadFile(dir / "feedback/transcript.interaction"),
            "<1 10\n>11\n---\n<2 11\n>12\n---\n<3 12\n>13\n");
}

// The interactor's own mistakes are judging errors that say what they
// were: a next pass asked for and then a rejection (and no nextpass.in is
// left), a message longer than a message holds (and nothing is sent).
TEST(InteractionTest, InteractorMistakesAreJudgingErrors) {
  const struct {
    const char* game;
    const char* judgeMessage;
  } cases[] = {
      {"rejectpass",
       "judging error: the next pass's input was given "
       "(WriteNextPassInput), but the verdict rejects: rejected after "
       "asking for a pass\n"},
      {"toolong",
       "judging error: Send: the message is longer than 1020 bytes; nothing "
       "was sent\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.game);
    TempDir dir;
    Prepare(dir, std::string(row.game) + "\n");
    const Outcome outcome = Interact(dir, "drain");
    EXPECT_EQ(outcome.interactorExit, 1);
    EXPECT_EQ(outcome.judgeMessage, row.judgeMessage);
    EXPECT_EQ(outcome.transcript, "");
    EXPECT_FALSE(FileExists(dir / "feedback/nextpass.in"));
  }
}

// An interactor started without a channel tells so, in the judge's
// message: nothing it opens takes the channel's place.
TEST(InteractionTest, ClosedChannelIsAJudgingError) {
  TempDir dir;
  Prepare(dir, "guess 1000 12\n");
  Call call;
  call.closedChannel = true;
  const Outcome outcome = Interact(dir, "right", call);
  EXPECT_EQ(outcome.interactorExit, 1);
  EXPECT_EQ(outcome.judgeMessage,
            "judging error: no channel to the contestant: the interactor's "
            "standard output is closed\n");
}

TEST(InteractionTest, TrailingOutputAllowed) {
  TempDir dir;
  Prepare(dir, "trailing\n");
  const Outcome outcome = Interact(dir, "trailing");
  EXPECT_EQ(outcome.interactorExit, 42);
  EXPECT_EQ(outcome.judgeMessage, "accepted: took done\n");
}

// A contestant that stops reading: the verdict the interactor chose, and a
// code that does not reject is the interactor's fault.
TEST(InteractionTest, StoppedReadingVerdict) {
  const struct {
    const char* code;
    int exitCode;
    const char* judgeMessage;
  } cases[] = {
      {"1", 43, "wrong answer: the contestant stopped reading\n"},
      {"2", 43, "format error: the contestant stopped reading\n"},
      {"0", 1,
       "judging error: SetStoppedReadingVerdict takes VerdictWrongAnswer or "
       "VerdictFormatError, not 0\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.code);
    TempDir dir;
    Prepare(dir, std::string("stopped ") + row.code + "\n");
    const Outcome outcome = Interact(dir, "twolines");
    EXPECT_EQ(outcome.interactorExit, row.exitCode);
    EXPECT_EQ(outcome.judgeMessage, row.judgeMessage);
  }
}

// 64 MiB to send to a contestant that exits at once, or lives on without
// reading: the interactor ends, a rejection, never a signal or a hang (the
// 20 s bound of Interact), and before the contestant that lives on (2 s): a
// channel full for a second is enough.
TEST(InteractionTest, FloodToAContestantThatDoesNotRead) {
  for (const char* mode : {"early", "sleeper"}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    Prepare(dir, "flood 64\n");
    const Outcome outcome = Interact(dir, mode);
    EXPECT_EQ(outcome.interactorSignal, 0);
    EXPECT_EQ(outcome.interactorExit, 43);
    EXPECT_EQ(outcome.judgeMessage,
              "wrong answer: the contestant stopped reading\n");
    if (std::string(mode) == "sleeper") {
      EXPECT_TRUE(outcome.interactorEndedFirst);
    }
  }
}

}  // namespace
