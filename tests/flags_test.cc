// The flags after the feedback folder, end to end: intcheck-validator, which
// declares none and takes the two BAPCtools gives, and flags_program, which
// declares a switch and a flag with a value. Each run is held to its exit
// code and its one line, on standard error and in judgemessage.txt. Then the
// faults of a declaration, and asking for flags elsewhere, in the process.

#include <intcheck/library/flags.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/harness.h"
#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

namespace {

const char* const ValidatorPath = VALIDATOR_PATH;
const char* const FlagsProgramPath = FLAGS_PROGRAM_PATH;

struct Case {
  std::vector<std::string> flags;
  int exitCode;
  std::string line;  // without its line feed; none for a plain acceptance
};

// Runs a validator in dir on "input answer FEEDBACK FLAGS... < output" and
// describes how it differs from the case; empty if it does not.
std::string Differences(const char* program, const TempDir& dir,
                        const Case& c) {
  TempDir feedback;
  std::vector<std::string> args = {"input", "answer", feedback.path()};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  RunOptions options;
  options.standardInput = dir / "output";
  const RunResult run = ::Run(program, args, dir.path(), options);
  const std::string line = c.line.empty() ? "" : c.line + "\n";
  std::string differences;
  if (run.exitCode != c.exitCode) {
    differences += "exit code " + std::to_string(run.exitCode) + "\n";
  }
  // Standard error is no terminal here: only a judging error's reason.
  if (run.stderrBytes != (c.exitCode == 1 ? line : "")) {
    differences += "stderr " + Escaped(run.stderrBytes) + "\n";
  }
  if (ReadFile(feedback / "judgemessage.txt") != line ||
      FileExists(feedback / "judgemessage.txt") == line.empty()) {
    differences += "judgemessage.txt " +
                   Escaped(ReadFile(feedback / "judgemessage.txt")) + "\n";
  }
  if (!run.stdoutBytes.empty()) {
    differences += "stdout " + Escaped(run.stdoutBytes) + "\n";
  }
  return differences;
}

std::string Shown(const std::vector<std::string>& flags) {
  std::string shown;
  for (const std::string& flag : flags) {
    shown += "[" + flag + "]";
  }
  return shown;
}

const std::string Unknown = "judging error: unknown flag after feedback_dir: ";

TEST(FlagsTest, TheValidatorTakesTheTwoFlagsOfBapctoolsAndNoOther) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5\n");
  dir.Write("output", "5\n");
  const Case cases[] = {
      {{}, 42, ""},
      {{"case_sensitive", "space_change_sensitive"}, 42, ""},
      {{"space_change_sensitive", "case_sensitive", "case_sensitive",
        "space_change_sensitive"},
       42,
       ""},
      {{"", "case_sensitive", "", ""}, 42, ""},  // double spaces
      {{""}, 42, ""},
      {{"case_sensitive", "float_tolerance", "1e-6"},
       1,
       Unknown + "\"float_tolerance\""},
      {{"Case_sensitive"}, 1, Unknown + "\"Case_sensitive\""},
      {{"case_sensitive "}, 1, Unknown + "\"case_sensitive \""},
      {{"--case_sensitive"}, 1, Unknown + "\"--case_sensitive\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.flags));
    EXPECT_EQ("", Differences(ValidatorPath, dir, c));
  }
}

// The flag reaches the comparison: without it whitespace is free, with it
// each run around the value must be the answer's.
TEST(FlagsTest, SpaceChangeSensitiveHoldsTheValidatorToTheAnswersWhitespace) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5\n");
  const std::string before =
      "format error: the whitespace before the value differs from the "
      "answer's";
  const std::string after =
      "format error: the whitespace after the value differs from the "
      "answer's";
  struct Row {
    const char* output;
    Case free;
    Case sensitive;
  };
  const Row rows[] = {
      {"5\n", {{}, 42, ""}, {{}, 42, ""}},
      {" 5\n", {{}, 42, ""}, {{}, 43, before}},
      {"5", {{}, 42, ""}, {{}, 43, after}},
      {"5\r\n", {{}, 42, ""}, {{}, 43, after}},
      {"5\n\n", {{}, 42, ""}, {{}, 43, after}},
  };
  for (Row row : rows) {
    SCOPED_TRACE(Escaped(row.output));
    dir.Write("output", row.output);
    row.sensitive.flags = {"space_change_sensitive"};
    EXPECT_EQ("", Differences(ValidatorPath, dir, row.free));
    EXPECT_EQ("", Differences(ValidatorPath, dir, row.sensitive));
  }
}

TEST(FlagsTest, ADeclaredSwitchAndValueAreBoundAndTheirFaultsNamed) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "");
  dir.Write("output", "");
  const std::string lacks = "judging error: flag \"limit\" lacks its value";
  const std::string twice = "judging error: flag \"limit\" given twice";
  const Case cases[] = {
      {{}, 42, ""},
      {{"case_sensitive", "space_change_sensitive"},
       42,
       "accepted: case_sensitive space_change_sensitive "},
      {{"lenient", "lenient"}, 42, "accepted: lenient "},
      {{"limit", "7", "lenient"}, 42, "accepted: lenient limit=7"},
      {{"limit", "", "", "7"}, 42, "accepted: limit=7"},      // after empties
      {{"limit", "lenient"}, 42, "accepted: limit=lenient"},  // as given
      {{"limit", "-1 e"}, 42, "accepted: limit=-1 e"},
      {{"case_sensitive", "limit"}, 1, lacks},
      {{"limit", "", ""}, 1, lacks},
      {{"limit", "7", "limit", "7"}, 1, twice},
      {{"limit", "7", "lenient", "limit", "8"}, 1, twice},
      {{"limit", "7", "strict"}, 1, Unknown + "\"strict\""},
      {{"lenient=1"}, 1, Unknown + "\"lenient=1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.flags));
    EXPECT_EQ("", Differences(FlagsProgramPath, dir, c));
  }
}

TEST(FlagsTest, AskingForAFlagNotDeclaredOrAValueOfASwitchIsAJudgingError) {
  TempDir dir;
  dir.Write("answer", "");
  dir.Write("output", "");
  const struct {
    const char* asked;
    std::string line;
  } cases[] = {
      {"undeclared",
       "judging error: flag \"float_tolerance\" asked for but not declared"},
      {"switch_value",
       "judging error: flag \"lenient\" is declared without a value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    dir.Write("input", c.asked);
    EXPECT_EQ("", Differences(FlagsProgramPath, dir, {{"lenient"}, 1, c.line}));
  }
}

// The call of the package format the declarations are tried on: it gives
// "lenient".
struct ValidatorCall {
  TempDir dir;
  std::string input = dir.Write("input", "");
  std::string answer = dir.Write("answer", "");
  std::string feedback = dir.path();
  std::string flag = "lenient";
  char* argv[5] = {const_cast<char*>("validator"), input.data(), answer.data(),
                   feedback.data(), flag.data()};
};

void DeclareThenStart(ValidatorCall& call, const Flag* flags, int count) {
  setsid();
  DeclareFlags(flags, count);
  StartCheck(5, call.argv, ConventionValidator);
  Finish(VerdictOk, "started");
}

}  // namespace

// A declaration that breaks its rules is a judging error once the check has
// started: each runs in a child of its own, on a call that gives "lenient".
TEST(FlagsTest, AFaultyDeclarationIsACheckerErrorThatSaysWhy) {
  const Flag lenient[] = {{"lenient", false}};
  const Flag twice[] = {{"lenient", false}, {"lenient", true}};
  const Flag bapctools[] = {{"space_change_sensitive", false}};
  const Flag unnamed[] = {{"lenient", false}, {"", true}};
  const Flag none[] = {{nullptr, false}};
  Flag many[FlagCapacity + 1];
  std::string names[FlagCapacity + 1];
  for (int i = 0; i <= FlagCapacity; ++i) {
    names[i] = std::to_string(i);
    names[i].insert(names[i].begin(), 'f');
    many[i] = {names[i].c_str(), false};
  }
  ValidatorCall call;
  const ::testing::ExitedWithCode judgingError(1);
  // A verdict's line reaches standard error only on a terminal.
  EXPECT_EXIT(DeclareThenStart(call, lenient, 1), ::testing::ExitedWithCode(42),
              "^$");
  // The most it takes, the flag given last among them.
  many[FlagCapacity - 1].name = "lenient";
  EXPECT_EXIT(DeclareThenStart(call, many, FlagCapacity),
              ::testing::ExitedWithCode(42), "^$");
  EXPECT_EXIT(DeclareThenStart(call, many, FlagCapacity + 1), judgingError,
              "^judging error: more than 32 flags declared\n$");
  EXPECT_EXIT(DeclareThenStart(call, twice, 2), judgingError,
              "^judging error: flag \"lenient\" declared twice\n$");
  EXPECT_EXIT(DeclareThenStart(call, bapctools, 1), judgingError,
              "^judging error: flag \"space_change_sensitive\" declared "
              "twice\n$");
  EXPECT_EXIT(DeclareThenStart(call, unnamed, 2), judgingError,
              "^judging error: a declared flag has no name\n$");
  EXPECT_EXIT(DeclareThenStart(call, none, 1), judgingError,
              "^judging error: a declared flag has no name\n$");
  EXPECT_EXIT((DeclareFlags(lenient), DeclareThenStart(call, lenient, 1)),
              judgingError, "^judging error: DeclareFlags called twice\n$");
}

// In the classic convention no flag is given, and a question still needs
// the flag declared; before StartCheck no question can be asked.
TEST(FlagsTest, ElsewhereNoFlagIsGivenAndAnUndeclaredOneIsStillAnError) {
  TempDir dir;
  std::string files[3] = {dir.Write("input", ""), dir.Write("output", ""),
                          dir.Write("answer", "")};
  char* argv[4] = {const_cast<char*>("checker"), files[0].data(),
                   files[1].data(), files[2].data()};
  const Flag flags[] = {{"lenient", false}, {"limit", true}};
  const auto classic = [&] {
    setsid();
    DeclareFlags(flags);
    StartCheck(4, argv, ConventionClassic);
  };
  const auto given = [](bool any) {
    Finish(any ? VerdictWrongAnswer : VerdictOk, "");
  };
  EXPECT_EXIT((classic(), given(FlagGiven("lenient") || FlagGiven("limit") ||
                                FlagGiven(FlagCaseSensitive) ||
                                FlagValue("limit") != nullptr)),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT((classic(), given(FlagGiven("strict"))),
              ::testing::ExitedWithCode(5),
              "^ОШИБКА Флаг \"strict\" не объявлен в DeclareFlags \r\n$");
  EXPECT_EXIT((classic(), DeclareFlags(flags), given(false)),
              ::testing::ExitedWithCode(5),
              "^ОШИБКА DeclareFlags вызвана после StartCheck \r\n$");
  EXPECT_EXIT((setsid(), given(FlagGiven(FlagCaseSensitive))),
              ::testing::ExitedWithCode(5),
              "^ОШИБКА Проверка не начата: программа проверки не вызвала "
              "StartCheck \r\n$");
}

}  // namespace intcheck
