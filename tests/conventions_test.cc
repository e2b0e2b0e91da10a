// The calling conventions as a checker's author meets them, end to end: one
// source built for each convention and called as its judge calls it; the
// ejudge convention and intcheck-ejudge; a check that ends without Finish;
// scores; --help and --version.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

enum Kind { Classic, Validator, Cms, Ejudge };
const char* const KindNames[] = {"classic", "validator", "cms", "ejudge"};

std::string ConventionChecker(Kind kind) {
  return std::string(CONVENTION_CHECKER_PATH) + KindNames[kind];
}

std::string Program(const std::string& name) {
  return std::string(PROGRAMS_DIR) + "/" + name;
}

// What a run left: its exit code, standard output, and the message where
// the convention puts it (the console for classic, else standard error),
// and the validator's judgemessage.txt.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string message;
  std::string judgeMessage;
  std::string teamMessage;  // the validator's teammessage.txt; "-" if none
};

// Runs program in dir as the judge of its convention calls it on the files
// input, output and answer.
Outcome RunAs(Kind kind, const std::string& program, const TempDir& dir,
              RunOptions options = {}) {
  TempDir feedback;
  std::vector<std::string> args = {"input", "output", "answer"};
  if (kind == Validator) {
    args = {"input", "answer", feedback.path()};
    options.standardInput = dir / "output";
  } else if (kind == Cms) {
    args = {"input", "answer", "output"};
  }
  const RunResult run = ::Run(program, args, dir.path(), options);
  Outcome outcome;
  outcome.exitCode = run.exitCode;
  outcome.out = run.stdoutBytes;
  outcome.message = kind == Classic ? run.console : run.stderrBytes;
  if (FileExists(feedback / "judgemessage.txt")) {
    outcome.judgeMessage = ReadFile(feedback / "judgemessage.txt");
  }
  outcome.teamMessage = FileExists(feedback / "teammessage.txt")
                            ? ReadFile(feedback / "teammessage.txt")
                            : "-";
  return outcome;
}

void Files(const TempDir& dir, const std::string& input,
           const std::string& output, const std::string& answer) {
  dir.Write("input", input);
  dir.Write("output", output);
  dir.Write("answer", answer);
}

// The classic console's line for a verdict and a comment, given in UTF-8.
std::string ClassicLine(const std::string& verdict,
                        const std::string& comment) {
  std::string line = " ";
  line += ToCp866(comment);
  line += " \r\n";
  return Shown(ToCp866(verdict)) + Shown(line);
}

// Every convention's outcome of one check.
struct PerConvention {
  int exitCode[4];
  std::string out[4];
  std::string message[4];
};

void ExpectEveryConvention(const TempDir& dir, const PerConvention& expected,
                           const std::string& what,
                           const RunOptions& options = {}) {
  for (const Kind kind : {Classic, Validator, Cms, Ejudge}) {
    SCOPED_TRACE(what + ", " + KindNames[kind]);
    const Outcome run = RunAs(kind, ConventionChecker(kind), dir, options);
    EXPECT_EQ(expected.exitCode[kind], run.exitCode);
    EXPECT_EQ(expected.out[kind], run.out);
    if (kind == Validator) {
      // Standard error, no terminal here, holds only a judging error's line.
      EXPECT_EQ(expected.message[kind], run.judgeMessage);
      EXPECT_EQ(expected.exitCode[kind] == 1 ? expected.message[kind] : "",
                run.message);
    } else {
      EXPECT_EQ(Escaped(expected.message[kind]), Escaped(run.message));
    }
  }
}

// One source, built four times, serves each judge with its own call and
// its own way out.
TEST(ConventionsTest, OneSourceServesEveryConvention) {
  TempDir dir;
  Files(dir, "word\n", "yes\n", "yes\n");
  ExpectEveryConvention(
      dir,
      {{0, 42, 0, 0},
       {"", "", "1.0\n", ""},
       {ClassicLine("ok", ""), "", "translate:success\n", ""}},
      "accepted");
  dir.Write("answer", "no\n");
  ExpectEveryConvention(dir,
                        {{1, 43, 0, 5},
                         {"", "", "0.0\n", ""},
                         {ClassicLine("WA Неверный ответ", "not the word"),
                          "wrong answer: not the word\n",
                          "translate:wrong\nADMIN_MESSAGE: wrong answer: not "
                          "the word\n",
                          "wrong answer: not the word\n"}},
                        "wrong answer");
}

// One message, composed of the jury's Russian, an integer, an integer of any
// size and the contestant's word, reaches each convention in its encoding
// through every function that takes a message: CP866 in the classic result
// file and console, UTF-8 in judgemessage.txt and on CMS's and ejudge's
// standard error. The word comes back as the bytes the output holds, and a
// composed name names the value.
TEST(ConventionsTest, AComposedMessageReachesEachConventionInItsEncoding) {
  const std::string number = "123456789012345678901234567890";
  const std::string message = "Ответ 7: " + number + ", слово \"ответ\"";
  const struct {
    std::string how;
    bool wrong;           // a wrong answer, else a format error
    std::string classic;  // the classic comment
    std::string english;  // the others' message after the verdict's name
  } cases[] = {
      {"finish", true, message, message},
      {"problem", false, message, message},
      {"token", false, message, message + " (line 1, token 2)"},
      {"value", true, "точка 3, y: " + message, "точка 3, y: " + message},
      // A Text(u8"...") is CP866 in every build: decoded as such, it reads
      // the same in each convention.
      {"text", true, "Текст жюри, ответ", "Текст жюри, ответ"},
      {"comparison", true, "Меньше, чем у жюри",
       "№" + number + " is less than the jury's ответ"},
      {"name", false,
       "точка -3, y: неожиданный конец файла, ожидалось 64-битное целое "
       "число (строка 2, слово 3)",
       "точка -3, y: unexpected end of the data, expected a 64-bit integer "
       "(line 2, token 3)"},
  };
  for (const auto& c : cases) {
    const std::string verdict =
        c.wrong ? "WA Неверный ответ" : "PE Неверный формат вывода";
    const std::string line =
        (c.wrong ? "wrong answer: " : "format error: ") + c.english + "\n";
    const int exitCodes[4] = {c.wrong ? 1 : 2, 43, 0, c.wrong ? 5 : 4};
    for (const Kind kind : {Classic, Validator, Cms, Ejudge}) {
      SCOPED_TRACE(c.how + ", " + KindNames[kind]);
      TempDir dir;
      const std::string word = kind == Classic ? ToCp866("ответ") : "ответ";
      Files(dir, "message " + c.how, number + " " + word + "\n", "");
      const Outcome run = RunAs(kind, ConventionChecker(kind), dir);
      EXPECT_EQ(exitCodes[kind], run.exitCode);
      if (kind == Classic) {
        EXPECT_EQ(Escaped(ClassicLine(verdict, c.classic)),
                  Escaped(run.message));
        ::Run(ConventionChecker(Classic),
              {"input", "output", "answer", "result"}, dir.path());
        EXPECT_EQ(ResultFile(c.wrong ? 1 : 2, verdict, c.classic),
                  ReadFile(dir / "result"));
      } else if (kind == Validator) {
        EXPECT_EQ(line, run.judgeMessage);
      } else {
        EXPECT_EQ(
            (kind == Cms ? "translate:wrong\nADMIN_MESSAGE: " : "") + line,
            run.message);
      }
    }
  }
}

// A checker error in every convention: the classic comment, then the
// others' (in English), given in UTF-8.
PerConvention CheckerErrorInEach(const std::string& classic,
                                 const std::string& english) {
  const std::string line = "judging error: " + english + "\n";
  return {{5, 1, 1, 6},
          {"", "", "", ""},
          {ClassicLine("ОШИБКА", classic), line, line, line}};
}

// A format error in every convention, the same way.
PerConvention FormatErrorInEach(const std::string& classic,
                                const std::string& english) {
  const std::string line = "format error: " + english + "\n";
  return {{2, 43, 0, 4},
          {"", "", "0.0\n", ""},
          {ClassicLine("PE Неверный формат вывода", classic), line,
           "translate:wrong\nADMIN_MESSAGE: " + line, line}};
}

// A jury's file that cannot be opened ends the check in StartCheck, whatever
// the checker reads first, with the reason; the output's end where a value
// is expected is the contestant's format error, the answer's a checker
// error, and never an empty token that equals another.
TEST(ConventionsTest, JuryFilesAreNeverAnEmptyAnswer) {
  const PerConvention noAnswer = CheckerErrorInEach(
      "Ошибка открытия файла answer: файла нет",
      "cannot open the file answer: no such file, or a loop of links");
  const PerConvention noInput = CheckerErrorInEach(
      "Ошибка открытия файла input: файла нет",
      "cannot open the file input: no such file, or a loop of links");
  for (const std::string mode : {"word", "number", "int64"}) {
    TempDir dir;
    Files(dir, mode, "", "");
    std::remove((dir / "answer").c_str());
    ExpectEveryConvention(dir, noAnswer, mode + ", no answer, empty output");
    dir.Write("output", "5\n");
    ExpectEveryConvention(dir, noAnswer, mode + ", no answer");
    std::remove((dir / "input").c_str());
    dir.Write("answer", "5\n");
    ExpectEveryConvention(dir, noInput, mode + ", no input");
  }
  const struct {
    std::string mode, output, answer;
    PerConvention expected;
  } ends[] = {
      {"word", "yes\n", " \n",
       CheckerErrorInEach(
           "Неожиданный конец файла, ожидалось слово (answer)",
           "unexpected end of the file, expected a token (answer)")},
      {"word", "\n", "yes\n",
       FormatErrorInEach("Неожиданный конец файла, ожидалось слово",
                         "unexpected end of the file, expected a token")},
      {"word", "", "",
       FormatErrorInEach("Неожиданный конец файла, ожидалось слово",
                         "unexpected end of the file, expected a token")},
      {"number", "5\n", "",
       CheckerErrorInEach(
           "Неожиданный конец файла, ожидалось целое число (answer)",
           "unexpected end of the file, expected an integer (answer)")},
  };
  for (const auto& c : ends) {
    TempDir dir;
    Files(dir, c.mode, c.output, c.answer);
    ExpectEveryConvention(
        dir, c.expected,
        c.mode + " after " + Escaped(c.output) + " and " + Escaped(c.answer));
  }
}

// Surplus output after what was read turns only an acceptance into a format
// error, a whole score too; partial credit, or half a score, stands alike in
// every convention.
TEST(ConventionsTest, SurplusOutputRejectsOnlyAWholeAcceptance) {
  TempDir dir;
  Files(dir, "half", "yes\nmore\n", "yes\n");
  RunOptions scoring;
  scoring.environment = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};
  ExpectEveryConvention(
      dir,
      {{56, 42, 0, 0},
       {"", "", "0.5\n", "5\n"},
       {ClassicLine("PC50 Частично верный ответ", "as asked"),
        "accepted, score 0.5: as asked\n",
        "translate:partial\nADMIN_MESSAGE: accepted, score 0.5: as asked\n",
        "score 5 of 10: as asked\n"}},
      "half", scoring);
  dir.Write("input", "whole");
  PerConvention whole = FormatErrorInEach("Лишняя информация в выходном файле",
                                          "more than blanks after the value");
  whole.out[Ejudge] = "0\n";
  ExpectEveryConvention(dir, whole, "whole", scoring);
}

// The setter's slips are checker errors that name them, in each
// convention's form: a second StartCheck, a problem reported with a code
// that does not reject, an exception nothing caught (with its what()), a
// call of abort.
TEST(ConventionsTest, TheSettersSlipsAreCheckerErrors) {
  const std::string notRejecting =
      " was given the code \x01, which does not reject: a problem takes "
      "VerdictWrongAnswer, VerdictFormatError or VerdictCheckerError";
  const std::string notRejectingRu =
      " получила код \x01, который не отвергает ответ: проблема задаётся "
      "кодом VerdictWrongAnswer, VerdictFormatError или VerdictCheckerError";
  const auto withCode = [](std::string text, const std::string& code) {
    return text.replace(text.find('\x01'), 1, code);
  };
  const struct {
    std::string input;
    PerConvention expected;
  } cases[] = {
      {"twice",
       CheckerErrorInEach("StartCheck вызвана второй раз: проверка уже начата",
                          "StartCheck was called a second time: the check "
                          "has started already")},
      {"problem 0",
       CheckerErrorInEach("ReportProblem" + withCode(notRejectingRu, "0"),
                          "ReportProblem" + withCode(notRejecting, "0"))},
      {"problem 6",
       CheckerErrorInEach("ReportProblem" + withCode(notRejectingRu, "6"),
                          "ReportProblem" + withCode(notRejecting, "6"))},
      {"token-problem 0",
       CheckerErrorInEach("ReportTokenProblem" + withCode(notRejectingRu, "0"),
                          "ReportTokenProblem" + withCode(notRejecting, "0"))},
      {"problem 2", FormatErrorInEach("as asked", "as asked")},
      {"throw",
       CheckerErrorInEach("Программа проверки завершилась исключением, которое "
                          "никто не перехватил: no such vertex 7",
                          "the checker ended by an exception that nothing "
                          "caught: no such vertex 7")},
      {"throw-int",
       CheckerErrorInEach("Программа проверки завершилась исключением, которое "
                          "никто не перехватил, не типа std::exception",
                          "the checker ended by an exception that nothing "
                          "caught, not a std::exception")},
      {"abort", CheckerErrorInEach(
                    "Программа проверки завершилась аварийно (abort или "
                    "нарушенный assert)",
                    "the checker aborted (abort, or an assert that failed)")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    Files(dir, c.input, "yes\n", "yes\n");
    ExpectEveryConvention(dir, c.expected, c.input);
  }
}

// An exception or abort leaves what any checker error leaves: no result
// file in the classic convention, and only judgemessage.txt in the
// validator's feedback folder, its temporary file gone.
TEST(ConventionsTest, AnExceptionOrAbortLeavesNoOtherFile) {
  for (const std::string mode : {"throw", "abort"}) {
    SCOPED_TRACE(mode);
    TempDir dir;
    Files(dir, mode, "yes\n", "yes\n");
    const RunResult classic =
        ::Run(ConventionChecker(Classic),
              {"input", "output", "answer", "result"}, dir.path());
    EXPECT_EQ(5, classic.exitCode);
    EXPECT_FALSE(FileExists(dir / "result"));
    TempDir feedback;
    RunOptions options;
    options.standardInput = dir / "output";
    const RunResult validator =
        ::Run(ConventionChecker(Validator),
              {"input", "answer", feedback.path()}, dir.path(), options);
    EXPECT_EQ(1, validator.exitCode);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(feedback.path())) {
      names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(std::vector<std::string>{"judgemessage.txt"}, names);
  }
}

// "$" hexadecimal is the classic convention's: elsewhere ReadNumber refuses
// it, in the output as a format error, in the answer as a checker error.
TEST(ConventionsTest, HexadecimalIsReadInTheClassicConventionOnly) {
  const std::string refused =
      "expected a decimal integer, found \"$FF\": \"$\" hexadecimal is read in "
      "the classic convention only (line 1, token 1";
  TempDir dir;
  Files(dir, "number", "$FF\n", "255\n");
  PerConvention output = FormatErrorInEach("", refused + ")");
  output.exitCode[Classic] = 0;
  output.message[Classic] = ClassicLine("ok", "");
  ExpectEveryConvention(dir, output, "in the output");
  Files(dir, "number", "255\n", "-$FF\n");
  PerConvention answer = CheckerErrorInEach(
      "",
      "expected a decimal integer, found \"-$FF\": \"$\" hexadecimal is "
      "read in the classic convention only (line 1, token 1 of answer)");
  answer.exitCode[Classic] = 1;
  answer.message[Classic] =
      ClassicLine("WA Неверный ответ", "Больше, чем у жюри");
  ExpectEveryConvention(dir, answer, "in the answer");
}

// Under CMS the first line of standard error is the contestant's message:
// what the setter writes there is silenced. The other conventions leave it
// where it was written.
TEST(ConventionsTest, TheSettersStandardErrorNeverLeadsCmsMessage) {
  TempDir dir;
  Files(dir, "stderr", "yes\n", "yes\n");
  const Outcome cms = RunAs(Cms, ConventionChecker(Cms), dir);
  EXPECT_EQ(0, cms.exitCode);
  EXPECT_EQ("1.0\n", cms.out);
  EXPECT_EQ("translate:success\n", cms.message);
  const Outcome ejudge = RunAs(Ejudge, ConventionChecker(Ejudge), dir);
  EXPECT_EQ("debug: reading\n", ejudge.message);
  const Outcome validator = RunAs(Validator, ConventionChecker(Validator), dir);
  EXPECT_EQ("debug: reading\n", validator.message);
  EXPECT_EQ("", validator.judgeMessage);
}

// A team message reaches the team where its judge shows the team one: the
// validator's teammessage.txt, CMS's message for the contestant in place of
// the stock text. ejudge and the classic convention show the team nothing,
// so their outcome is the one without it; a judging error shows it nowhere.
TEST(ConventionsTest, ATeamMessageReachesTheTeamWhereTheJudgeShowsOne) {
  const std::string team = "Ответ команды №1 проверен\n";
  struct Case {
    std::string input;
    std::string answer;
    std::string validatorTeam;  // "-": no teammessage.txt
    std::string cmsFirstLine;
  };
  const Case cases[] = {
      {"team word\n", "yes\n", team, team},
      {"team word\n", "no\n", team, team},
      {"team score 1 2\n", "yes\n", team, team},
      {"team verdict 5\n", "yes\n", "-", "judging error: as asked\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + c.answer);
    TempDir dir;
    Files(dir, c.input, "yes\n", c.answer);
    TempDir plain;
    Files(plain, c.input.substr(5), "yes\n", c.answer);
    for (const Kind kind : {Classic, Validator, Cms, Ejudge}) {
      SCOPED_TRACE(KindNames[kind]);
      const Outcome with = RunAs(kind, ConventionChecker(kind), dir);
      const Outcome without = RunAs(kind, ConventionChecker(kind), plain);
      EXPECT_EQ(without.exitCode, with.exitCode);
      EXPECT_EQ(without.out, with.out);
      EXPECT_EQ(without.judgeMessage, with.judgeMessage);
      EXPECT_EQ(kind == Validator ? c.validatorTeam : "-", with.teamMessage);
      EXPECT_EQ("-", without.teamMessage);
      if (kind == Cms) {
        // The first line is the contestant's; the rest stays.
        const size_t end = without.message.find('\n') + 1;
        EXPECT_EQ(c.cmsFirstLine + without.message.substr(end), with.message);
      } else {
        EXPECT_EQ(without.message, with.message);
      }
    }
  }
}

// A checker that returns from main or calls exit has given no verdict: a
// checker error in every convention, never an acceptance, and never a
// result file.
TEST(ConventionsTest, ACheckThatEndsWithoutFinishIsACheckerError) {
  const std::string english =
      "judging error: the checker ended without a verdict: it did not call "
      "Finish\n";
  const PerConvention expected = {
      {5, 1, 1, 6},
      {"", "", "", ""},
      {ClassicLine("ОШИБКА",
                   "Программа проверки завершилась, не вынеся вердикта"),
       english, english, english}};
  for (const std::string mode : {"return", "exit"}) {
    TempDir dir;
    Files(dir, mode + "\n", "yes\n", "yes\n");
    ExpectEveryConvention(dir, expected, mode);
    const RunResult withResult =
        ::Run(ConventionChecker(Classic),
              {"input", "output", "answer", "result"}, dir.path());
    EXPECT_EQ(5, withResult.exitCode) << mode;
    EXPECT_FALSE(FileExists(dir / "result")) << mode;
  }
}

// ejudge reads 0 as OK, 4 as a presentation error, 5 as a wrong answer and
// 6 as a check failure; the line goes to standard error.
TEST(ConventionsTest, EjudgeExitCodeOfEachVerdict) {
  const struct {
    std::string input;
    std::string output;
    int exitCode;
    std::string message;
  } cases[] = {
      {"verdict 0", "\n", 0, "accepted: as asked"},
      {"verdict 1", "\n", 5, "wrong answer: as asked"},
      {"verdict 2", "\n", 4, "format error: as asked"},
      {"verdict 5", "\n", 6, "judging error: as asked"},
      {"verdict 3", "\n", 6, "judging error: invalid verdict code"},
      {"verdict 0", "more\n", 4,
       "format error: more than blanks after the value"},
      {"verdict 6", "\n", 6,
       "judging error: partial-credit codes are verdicts of the classic "
       "convention only: give a score with FinishWithScore"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input + " after " + Escaped(c.output));
    TempDir dir;
    Files(dir, c.input, c.output, "yes\n");
    const Outcome run = RunAs(Ejudge, ConventionChecker(Ejudge), dir);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.message + "\n", run.message);
    EXPECT_EQ("", run.out);
  }
}

// Partial-credit codes are the classic convention's alone; elsewhere they
// are a checker error that says what to use.
TEST(ConventionsTest, PartialCreditOutsideClassicIsACheckerError) {
  TempDir dir;
  Files(dir, "verdict 6", "\n", "yes\n");
  const std::string line =
      "judging error: partial-credit codes are verdicts of the classic "
      "convention only: give a score with FinishWithScore\n";
  for (const Kind kind : {Validator, Cms}) {
    const Outcome run = RunAs(kind, ConventionChecker(kind), dir);
    EXPECT_EQ(1, run.exitCode) << KindNames[kind];
    EXPECT_EQ(line, run.message) << KindNames[kind];
  }
  const Outcome classic = RunAs(Classic, ConventionChecker(Classic), dir);
  EXPECT_EQ(6, classic.exitCode);
}

// Under ejudge's scoring_checker the points go to standard output: the
// fraction of EJUDGE_MAX_SCORE rounded down exactly, the whole maximum for
// an accepted verdict and none for a rejected one.
TEST(ConventionsTest, EjudgeScores) {
  const std::vector<std::string> scoring = {"EJUDGE_SCORING_CHECKER=1"};
  const struct {
    std::string input;
    std::string max;  // EJUDGE_MAX_SCORE; "unset" leaves it out
    int exitCode;
    std::string out;
    std::string message;
  } cases[] = {
      {"score 2 3", "10", 0, "6\n", "score 6 of 10: as asked"},
      // 0.29 * 100 is 28.999... in floating point.
      {"score 29 100", "100", 0, "29\n", "score 29 of 100: as asked"},
      // The largest maximum taken, 18 digits; the product needs 128 bits.
      {"big", "999999999999999999", 0, "999999999998999999\n",
       "score 999999999998999999 of 999999999999999999: as asked"},
      {"score 1 1", "7", 0, "7\n", "score 7 of 7: as asked"},
      {"score 0 5", "10", 5, "0\n", "score 0 of 10: as asked"},
      // A positive score is accepted, even when it rounds to no point.
      {"score 1 3", "2", 0, "0\n", "score 0 of 2: as asked"},
      {"points 7 2", "10", 0, "3\n", "score 3 of 10: as asked"},
      {"points 11 1", "10", 6, "",
       "judging error: 11 points are more than EJUDGE_MAX_SCORE, 10"},
      {"verdict 0", "10", 0, "10\n", "accepted: as asked"},
      {"verdict 1", "10", 5, "0\n", "wrong answer: as asked"},
      {"verdict 2", "0", 4, "0\n", "format error: as asked"},
      {"verdict 5", "10", 6, "", "judging error: as asked"},
      {"score 3 2", "10", 6, "",
       "judging error: invalid score 3/2: a fraction must be from 0 to 1"},
      {"score 1 0", "10", 6, "",
       "judging error: invalid score 1/0: a fraction must be from 0 to 1"},
      {"points -1 1", "10", 6, "",
       "judging error: invalid score -1/1: points must be 0 or more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input + ", max " + c.max);
    TempDir dir;
    Files(dir, c.input, "\n", "yes\n");
    RunOptions options;
    options.environment = scoring;
    options.environment.push_back("EJUDGE_MAX_SCORE=" + c.max);
    const Outcome run = RunAs(Ejudge, ConventionChecker(Ejudge), dir, options);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.out, run.out);
    EXPECT_EQ(c.message + "\n", run.message);
  }
  // A plain acceptance: the points alone, and no line.
  TempDir plain;
  Files(plain, "word", "yes\n", "yes\n");
  RunOptions options;
  options.environment = scoring;
  options.environment.push_back("EJUDGE_MAX_SCORE=10");
  const Outcome run = RunAs(Ejudge, ConventionChecker(Ejudge), plain, options);
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ("10\n", run.out);
  EXPECT_EQ("", run.message);
}

// A maximum that is not a whole number of points leaves no score ejudge
// could trust; a score where the problem is not scored by its checker
// neither. Surplus after a scored answer is a format error.
TEST(ConventionsTest, EjudgeScoreFaults) {
  const std::string badMax =
      "judging error: EJUDGE_MAX_SCORE is missing or not a whole number of "
      "points from 0 up\n";
  for (const std::string max :
       {"", "abc", "-1", "+5", "1e3", " 10", "10 ", "1000000000000000000"}) {
    SCOPED_TRACE("max \"" + max + "\"");
    TempDir dir;
    Files(dir, "score 1 2", "\n", "yes\n");
    RunOptions options;
    options.environment = {"EJUDGE_SCORING_CHECKER=1",
                           "EJUDGE_MAX_SCORE=" + max};
    const Outcome run = RunAs(Ejudge, ConventionChecker(Ejudge), dir, options);
    EXPECT_EQ(6, run.exitCode);
    EXPECT_EQ("", run.out);
    EXPECT_EQ(badMax, run.message);
  }
  TempDir dir;
  Files(dir, "score 1 2", "\n", "yes\n");
  const Outcome unscored = RunAs(Ejudge, ConventionChecker(Ejudge), dir);
  EXPECT_EQ(6, unscored.exitCode);
  EXPECT_EQ(
      "judging error: the checker gives a score, and the problem is not "
      "scored by its checker: EJUDGE_SCORING_CHECKER is not set\n",
      unscored.message);
  // Surplus output makes a whole score a format error, and leaves half a
  // score as it is.
  dir.Write("output", "more\n");
  RunOptions options;
  options.environment = {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};
  dir.Write("input", "score 1 1");
  const Outcome surplus =
      RunAs(Ejudge, ConventionChecker(Ejudge), dir, options);
  EXPECT_EQ(4, surplus.exitCode);
  EXPECT_EQ("0\n", surplus.out);
  EXPECT_EQ("format error: more than blanks after the value\n",
            surplus.message);
  dir.Write("input", "score 1 2");
  const Outcome half = RunAs(Ejudge, ConventionChecker(Ejudge), dir, options);
  EXPECT_EQ(0, half.exitCode);
  EXPECT_EQ("5\n", half.out);
}

// A checker built for a convention with scores and started in the classic
// one: its score is refused when the check ends, with no result file.
TEST(ConventionsTest, AScoreInTheClassicConventionIsRefusedAtRunTime) {
  TempDir dir;
  Files(dir, "", "\n", "yes\n");
  const Outcome run = RunAs(Classic, SCORE_IN_CLASSIC_PATH, dir);
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ(Escaped(ClassicLine("ОШИБКА",
                                "Классический вызов не знает оценок: "
                                "частичный ответ задаётся PartialVerdict")),
            Escaped(run.message));
  const RunResult withResult =
      ::Run(SCORE_IN_CLASSIC_PATH, {"input", "output", "answer", "result"},
            dir.path());
  EXPECT_EQ(5, withResult.exitCode);
  EXPECT_FALSE(FileExists(dir / "result"));
}

// intcheck-ejudge as ejudge calls it: the answer only with use_corr, and
// whatever it adds after the answer ignored.
TEST(ConventionsTest, EjudgeCall) {
  TempDir dir;
  Files(dir, "", "5\n", "7\n");
  const std::string ejudge = Program("intcheck-ejudge");
  const RunResult withExtras = ::Run(
      ejudge, {"input", "output", "answer", "info", "tgz", "work"}, dir.path());
  EXPECT_EQ(5, withExtras.exitCode);
  EXPECT_EQ("wrong answer: 5 is less than the jury's 7\n",
            withExtras.stderrBytes);
  EXPECT_EQ("", withExtras.stdoutBytes);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"input", "output"}}) {
    const RunResult run = ::Run(ejudge, args, dir.path());
    EXPECT_EQ(6, run.exitCode);
    EXPECT_EQ("judging error: no correct answer file: " +
                  std::to_string(args.size()) +
                  " parameters given, and ejudge passes the answer only when "
                  "the problem sets use_corr; usage: intcheck-ejudge input "
                  "output correct [info...]\n",
              run.stderrBytes);
  }
  // Read-only test data of another user is read, as CMS's is.
  TempDir data;
  Files(data, "", "7\n", "7\n");
  for (const char* name : {"input", "output", "answer"}) {
    chmod((data / name).c_str(), 0444);
  }
  chmod(data.path().c_str(), 0555);
  RunOptions unprivileged;
  unprivileged.unprivileged = true;
  const RunResult readOnly =
      ::Run(ejudge, {data / "input", data / "output", data / "answer"},
            dir.path(), unprivileged);
  chmod(data.path().c_str(), 0755);
  EXPECT_EQ(0, readOnly.exitCode);
  EXPECT_EQ("", readOnly.stderrBytes);
}

// The programs for today's judges answer --help and --version alone, on
// standard output; intcheck keeps its call rules, and so does a --help
// that is not alone.
TEST(ConventionsTest, HelpAndVersion) {
  TempDir dir;
  for (const std::string name : {"intcheck-validator", "intcheck-tokens",
                                 "intcheck-cms", "intcheck-ejudge"}) {
    SCOPED_TRACE(name);
    const RunResult help = ::Run(Program(name), {"--help"}, dir.path());
    EXPECT_EQ(0, help.exitCode);
    EXPECT_EQ(0u, help.stdoutBytes.find("usage: " + name + " "));
    EXPECT_NE(std::string::npos, help.stdoutBytes.find("\nexit status: "));
    EXPECT_EQ("", help.stderrBytes);
    const RunResult version = ::Run(Program(name), {"--version"}, dir.path());
    EXPECT_EQ(0, version.exitCode);
    EXPECT_EQ(name + " " PROJECT_VERSION "\n", version.stdoutBytes);
    EXPECT_EQ("", version.stderrBytes);
    const RunResult notAlone =
        ::Run(Program(name), {"--help", "--version"}, dir.path());
    EXPECT_NE(0, notAlone.exitCode);
    EXPECT_EQ("", notAlone.stdoutBytes);
  }
  for (const std::string option : {"--help", "--version"}) {
    const RunResult classic = ::Run(Program("intcheck"), {option}, dir.path());
    EXPECT_EQ(5, classic.exitCode);
    EXPECT_EQ("", classic.stdoutBytes);
    EXPECT_NE(std::string::npos,
              classic.console.find(
                  Shown(ToCp866("Тестирующая программа должна вызываться"))));
  }
}

}  // namespace
