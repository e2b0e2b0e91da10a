// Hostile bytes in the files and in the names: every byte value inside a
// token and around one, byte 26 everywhere, tokens about the longest length,
// names with blanks, control bytes and more than 255 bytes. Whatever the
// bytes, the verdict follows the rules, the result file holds them as they
// are, the console gets nothing a terminal would act on beyond the
// checker's own line ends and beep, and files are opened by their whole
// names.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace intcheck {

namespace {

// The first thing in the console that a terminal would act on, other than
// the checker's own: its colour sequences, its beep (the BEL right after the
// verdict of a checker error) and its line ends (the CR LF that ends the
// line, or what the cut at 255 bytes left of it, and the one after the head
// of the usage text); empty when none.
std::string ActiveSequence(const std::string& console) {
  static const std::regex Colour("^\x1b\\[(25;(3[0-7]|9[0-7])|0)m");
  std::string body = console;
  if (body.ends_with("\x1b[0m")) {
    body.resize(body.size() - 4);
  }
  const size_t lineEnd = body.ends_with("\r\n") ? body.size() - 2
                         : body.ends_with("\r") ? body.size() - 1
                                                : body.size();
  const std::string usageHead = "параметрами:";
  for (size_t i = 0; i < console.size();) {
    const unsigned char b = static_cast<unsigned char>(console[i]);
    std::smatch match;
    const std::string rest = console.substr(i, 16);
    if (b == 0x1b && std::regex_search(rest, match, Colour)) {
      i += static_cast<size_t>(match.length(0));
      continue;
    }
    const bool beep = b == '\a' && console.substr(0, i).ends_with("ОШИБКА");
    const bool usageBreak = console.substr(0, i).ends_with(usageHead) &&
                            console.substr(i, 2) == "\r\n";
    if (usageBreak) {
      i += 2;
      continue;
    }
    if (((b == '\r' || b == '\n') && i >= lineEnd) || beep) {
      ++i;
      continue;
    }
    if (b < 0x20 || b == 0x7f) {
      return "control byte at " + std::to_string(i);
    }
    // UTF-8, without the C1 controls U+0080..U+009F.
    int length = b < 0x80                ? 1
                 : b >= 0xc2 && b < 0xe0 ? 2
                 : b >= 0xe0 && b < 0xf0 ? 3
                                         : 0;
    if (length == 0 || i + static_cast<size_t>(length) > console.size()) {
      return "bad UTF-8 at " + std::to_string(i);
    }
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(console[i + k]) & 0xc0) != 0x80) {
        return "bad UTF-8 at " + std::to_string(i);
      }
    }
    if (b == 0xc2 && static_cast<unsigned char>(console[i + 1]) < 0xa0) {
      return "C1 control at " + std::to_string(i);
    }
    i += static_cast<size_t>(length);
  }
  return "";
}

// The outcome of one check; the comment in CP866 bytes.
struct Outcome {
  int exitCode;
  std::string description;  // UTF-8; unused for a checker error
  std::string comment;
};

std::string Cp(const std::string& utf8) { return ToCp866(utf8); }

const std::string Red = "\x1b[25;91m";
const std::string Gray = "\x1b[25;37m";
const std::string Reset = "\x1b[0m";

const std::string Extra = Cp("Лишняя информация в выходном файле");

std::string NotInteger(const std::string& token) {
  return (Cp("Вместо \"") + token + Cp("\" ожидалось целое число"))
      .substr(0, 255);
}

std::string Jury(const std::string& message, const std::string& name) {
  return (message + " (" + name + ")").substr(0, 255);
}

Outcome Accepted() { return {0, "ok", ""}; }
Outcome FormatError(const std::string& comment) {
  return {2, "PE Неверный формат вывода", comment};
}
Outcome CheckerError(const std::string& comment) { return {5, "", comment}; }

// Runs the check in the folder with three arguments in a terminal and with
// four, and holds both runs against the outcome.
void ExpectOutcome(const TempDir& dir, const std::vector<std::string>& args,
                   const Outcome& expected, const RunOptions& base = {}) {
  RunOptions options = base;
  options.terminal = true;
  RunResult run = ::Run(CheckerPath, args, dir.path(), options);
  EXPECT_EQ(expected.exitCode, run.exitCode);
  EXPECT_EQ("", ActiveSequence(run.console)) << Escaped(run.console);
  EXPECT_EQ("", run.stdoutBytes);

  std::vector<std::string> withResult = args;
  withResult.push_back("result");
  remove((dir / "result").c_str());
  RunResult file = ::Run(CheckerPath, withResult, dir.path());
  if (expected.exitCode == 5) {
    EXPECT_EQ(5, file.exitCode);
    EXPECT_FALSE(FileExists(dir / "result"));
    return;
  }
  EXPECT_EQ(0, file.exitCode);
  EXPECT_EQ("", file.console);
  // Each key is followed by its whole text, however long.
  auto line = [](const std::string& key, const std::string& text) {
    return key + text + "\r\n";
  };
  EXPECT_EQ(line(".Result Number = ", std::to_string(expected.exitCode)) +
                line(".Result Description = ", Cp(expected.description)) +
                line(".Check Comments = ", expected.comment),
            ReadFile(dir / "result"))
      << Escaped(ReadFile(dir / "result"));
}

bool IsBlank(int b) { return b == 9 || b == 10 || b == 13 || b == 32; }
bool IsDigit(int b) { return b >= '0' && b <= '9'; }

TEST(HostileTest, EveryByteInsideAToken) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "1");
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string output = std::string("1") + static_cast<char>(b) + "2";
    dir.Write("output", output);
    Outcome expected = FormatError(NotInteger(output));
    if (IsBlank(b)) {
      expected = FormatError(Extra);
    } else if (b == 26) {
      expected = Accepted();
    } else if (IsDigit(b)) {
      expected = {1, "WA Неверный ответ", Cp("Больше, чем у жюри")};
    }
    ExpectOutcome(dir, {"input", "output", "answer"}, expected);
  }
}

TEST(HostileTest, EveryByteAroundTheContestantsValue) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("answer", "5");
  const Outcome less = {1, "WA Неверный ответ", Cp("Меньше, чем у жюри")};
  const Outcome greater = {1, "WA Неверный ответ", Cp("Больше, чем у жюри")};
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string c(1, static_cast<char>(b));
    // Before the value: a blank is skipped, byte 26 ends the data, a sign,
    // "$" or a digit joins the token.
    Outcome before = FormatError(NotInteger(c + "5"));
    if (IsBlank(b) || b == '+' || b == '$' || b == '0') {
      before = Accepted();
    } else if (b == 26) {
      before =
          FormatError(Cp("Неожиданный конец файла, ожидалось целое число"));
    } else if (b == '-') {
      before = less;
    } else if (IsDigit(b)) {
      before = greater;
    }
    dir.Write("output", c + "5");
    ExpectOutcome(dir, {"input", "output", "answer"}, before);
    // After it, as the last byte of the output.
    dir.Write("output", "5" + c);
    ExpectOutcome(dir, {"input", "output", "answer"},
                  IsBlank(b) || b == 26 ? Accepted()
                  : IsDigit(b)          ? greater
                                        : FormatError(NotInteger("5" + c)));
  }
}

TEST(HostileTest, EveryByteAfterTheJurysValue) {
  TempDir dir;
  dir.Write("input", "");
  dir.Write("output", "5");
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    // What follows a blank or byte 26 is never read.
    const std::string answer =
        "5" + std::string(1, static_cast<char>(b)) + "junk";
    dir.Write("answer", answer);
    RunOptions terminal;
    terminal.terminal = true;
    RunResult run =
        ::Run(CheckerPath, {"input", "output", "answer"}, dir.path(), terminal);
    EXPECT_EQ(IsBlank(b) || b == 26 ? 0 : 5, run.exitCode);
    EXPECT_EQ("", ActiveSequence(run.console)) << Escaped(run.console);
  }
}

TEST(HostileTest, ByteTwentySixInEveryPositionEndsTheData) {
  const std::string value = "-12345";
  TempDir dir;
  dir.Write("input", "");
  for (size_t k = 0; k <= value.size(); ++k) {
    SCOPED_TRACE(k);
    // What follows byte 26 would change every verdict if it were read.
    const std::string cut =
        value.substr(0, k) + '\x1a' + value.substr(k) + " 99 x";
    const std::string kept = value.substr(0, k);
    Outcome contestant = Accepted();
    Outcome jury = Accepted();
    if (k == 0) {
      const std::string end =
          Cp("Неожиданный конец файла, ожидалось целое число");
      contestant = FormatError(end);
      jury = CheckerError(Jury(end, "answer"));
    } else if (k == 1) {
      contestant = FormatError(NotInteger(kept));
      jury = CheckerError(Jury(NotInteger(kept), "answer"));
    } else if (k < value.size()) {
      contestant = {1, "WA Неверный ответ", Cp("Больше, чем у жюри")};
      jury = {1, "WA Неверный ответ", Cp("Меньше, чем у жюри")};
    }
    dir.Write("output", cut);
    dir.Write("answer", value);
    ExpectOutcome(dir, {"input", "output", "answer"}, contestant);
    dir.Write("output", value);
    dir.Write("answer", cut);
    ExpectOutcome(dir, {"input", "output", "answer"}, jury);
  }
}

TEST(HostileTest, TokensAroundTheLongestLength) {
  TempDir dir;
  dir.Write("input", "");
  const std::string tooLong = Cp("Слишком длинная строка во входном файле");
  for (int n = 254; n <= 257; ++n) {
    SCOPED_TRACE(n);
    const std::string zeros(static_cast<size_t>(n), '0');
    const std::string letters(static_cast<size_t>(n), 'x');
    dir.Write("output", zeros + "\n");
    dir.Write("answer", "0");
    ExpectOutcome(dir, {"input", "output", "answer"},
                  n <= 255 ? Accepted() : FormatError(tooLong));
    dir.Write("output", letters);
    ExpectOutcome(dir, {"input", "output", "answer"},
                  FormatError(n <= 255 ? NotInteger(letters) : tooLong));
    dir.Write("output", "0");
    dir.Write("answer", zeros);
    ExpectOutcome(
        dir, {"input", "output", "answer"},
        n <= 255 ? Accepted() : CheckerError(Jury(tooLong, "answer")));
  }
}

// Backspaces in a token would move the cursor back over the verdict, and
// "ok" written there with NULs after it would blank out the rest: the screen
// would say accepted while the exit code says format error. A BEL would beep
// like a checker error. Both are shown as their glyphs; only a checker
// error beeps.
TEST(HostileTest, BackspacesAndBellsCannotForgeTheVerdict) {
  const std::string forged =
      std::string(34, '\b') + "ok" + std::string(40, '\0');
  struct Case {
    std::string output;
    std::string answer;
    int exitCode;
    std::string verdict;  // as the terminal gets it
    std::string comment;  // CP866, as Finish gets it
  } cases[] = {
      {forged, "5", 2, Red + "PE Неверный формат вывода", NotInteger(forged)},
      {"5\a", "5", 2, Red + "PE Неверный формат вывода", NotInteger("5\a")},
      {"\b\a5", "5", 2, Red + "PE Неверный формат вывода", NotInteger("\b\a5")},
      // A checker error, named by the jury's bytes: one beep, the speaker's.
      {"5", "\a\b", 5, Red + "ОШИБКА\a", Jury(NotInteger("\a\b"), "answer")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.output + " " + c.answer));
    TempDir dir;
    dir.Write("input", "");
    dir.Write("output", c.output);
    dir.Write("answer", c.answer);
    RunOptions terminal;
    terminal.terminal = true;
    const RunResult run =
        ::Run(CheckerPath, {"input", "output", "answer"}, dir.path(), terminal);
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(c.verdict + Gray + ShownLine(c.comment) + Reset, run.console)
        << Escaped(run.console);
    EXPECT_EQ(std::string::npos, run.console.find('\b'));
    EXPECT_EQ(c.exitCode == 5 ? 1 : 0,
              std::count(run.console.begin(), run.console.end(), '\a'));
    const std::string bytes = c.output + c.answer;
    EXPECT_EQ(bytes.find('\b') != std::string::npos,
              run.console.find("◘") != std::string::npos);
    EXPECT_EQ(bytes.find('\a') != std::string::npos,
              run.console.find("•") != std::string::npos);
  }
}

TEST(HostileTest, HostileNamesInEveryRole) {
  // A name of more than 255 bytes: the checker's texts keep only its first
  // 255 bytes, and a decoy waits at that shorter path.
  const std::string folder(200, 'd');
  const std::string longName = folder + "/" + std::string(100, 'f');
  const std::string decoy = longName.substr(0, 255);
  struct Case {
    std::string name;
    std::string text;  // the name as the checker's texts carry it, CP866
  } cases[] = {
      {"with spaces in it", "with spaces in it"},
      {"esc\x1b[2J\x1b]0;title\a", "esc\x1b[2J\x1b]0;title\a"},
      {"bel\a\a", "bel\a\a"},
      {"cr\rover", "cr\rover"},
      {"lf\nover", "lf\nover"},
      {"crlf\r\nok", "crlf\r\nok"},
      {"bs\b\bx", "bs\b\bx"},
      {"csi\302\23331m", "csi?31m"},  // U+009B, a one-character CSI
      {"raw\23331m", "raw?31m"},      // not UTF-8
      {"\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb", Cp("файл")},
      {longName, decoy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.name));
    TempDir dir;
    mkdir((dir / folder).c_str(), 0755);
    dir.Write(decoy, "1");
    dir.Write("input", "");
    dir.Write("five", "5");

    // As the contestant's output and as the jury's answer: read in full by
    // the whole name.
    dir.Write(c.name, "5");
    ExpectOutcome(dir, {"input", c.name, "five"}, Accepted());
    ExpectOutcome(dir, {"input", "five", c.name}, Accepted());
    // Named in messages: a missing output, a malformed answer.
    remove((dir / c.name).c_str());
    ExpectOutcome(
        dir, {"input", c.name, "five"},
        FormatError((Cp("Отсутствует файл ") + c.text).substr(0, 255)));
    dir.Write(c.name, "x");
    ExpectOutcome(dir, {"input", "five", c.name},
                  CheckerError(Jury(NotInteger("x"), c.text)));
    // As the result file: written at the whole name, the decoy untouched.
    remove((dir / c.name).c_str());
    RunResult run =
        ::Run(CheckerPath, {"input", "five", "five", c.name}, dir.path());
    EXPECT_EQ(0, run.exitCode);
    EXPECT_EQ(ResultFile(0, "ok", ""), ReadFile(dir / c.name));
    EXPECT_EQ("1", ReadFile(dir / decoy));
    // A result file that cannot be created: the name on the console.
    RunOptions terminal;
    terminal.terminal = true;
    run = ::Run(CheckerPath, {"input", "five", "five", "missing/" + c.name},
                dir.path(), terminal);
    EXPECT_EQ(5, run.exitCode);
    EXPECT_EQ("", ActiveSequence(run.console)) << Escaped(run.console);
  }
}

TEST(HostileTest, HostileProgramNameInTheUsageMessage) {
  TempDir dir;
  RunOptions options;
  options.terminal = true;
  options.programName = "C:\\BIN\\\x1b[2J\x1b[31m\a\r\302\2330m\233x.exe";
  RunResult run = ::Run(CheckerPath, {}, dir.path(), options);
  EXPECT_EQ(5, run.exitCode);
  EXPECT_EQ("", ActiveSequence(run.console)) << Escaped(run.console);
  EXPECT_NE(std::string::npos, run.console.find("←[2J←[31m•♪"))
      << Escaped(run.console);
}

// What a run leaves: its exit, both streams and the files it writes.
std::string Trace(const TempDir& dir, const RunResult& run) {
  std::string trace = "exit " + std::to_string(run.exitCode) + ", signal " +
                      std::to_string(run.signal) + "\nstdout " +
                      Escaped(run.stdoutBytes) + "\nstderr " +
                      Escaped(run.stderrBytes);
  for (const std::string name : {"fb/judgemessage.txt", "result"}) {
    if (FileExists(dir / name)) {
      trace += "\n" + name + " " + Escaped(ReadFile(dir / name));
      std::filesystem::remove(dir / name);
    }
  }
  return trace;
}

// A judge may give the checker a small stack (ulimit -s). Every program
// ends its deepest paths on 16 KiB as on a large stack: a tolerance decided
// exactly on long numbers, long tokens shown around their difference, long
// integers compared, a judging error's message, the result file. Where the
// stack starts varies from run to run (address space randomization), so
// each case runs many times.
TEST(HostileTest, EveryProgramEndsItsDeepestPathsOnA16KiBStack) {
#ifdef INTCHECK_TESTS_INSTRUMENTED
  GTEST_SKIP() << "the sanitizers' frames are several times larger";
#endif
  TempDir dir;
  const std::string zeros(990, '0');
  dir.Write("input", "2 3\n");
  dir.Write("near", "1." + zeros + "1\n");
  dir.Write("far", "1." + zeros + "2\n");
  dir.Write("long-a", std::string(5000, 'a') + "b\n");
  dir.Write("long-b", std::string(5000, 'a') + "c\n");
  dir.Write("big", "1" + std::string(300, '0') + "\n");
  dir.Write("bigger", "1" + std::string(299, '0') + "1\n");
  dir.Write("junk", std::string(1000, 'x') + "\n");
  dir.Write("seven", "seven\n");
  std::filesystem::create_directory(dir / "fb");
  const std::string tolerance = "1." + std::string(40, '1') + "e-1000";
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::string standardInput;  // a file of dir, or none
    int exitCode;
  };
  const Case cases[] = {
      {TOKENS_PATH,
       {"input", "far", "fb", "float_tolerance", tolerance},
       "near",
       43},
      {TOKENS_PATH,
       {"input", "far", "fb", "float_relative_tolerance", tolerance},
       "junk",
       43},
      {TOKENS_PATH, {"input", "long-b", "fb"}, "long-a", 43},
      {TOKENS_PATH, {"input", "long-b", "fb"}, "input", 43},
      {TOKENS_PATH,
       {"input", "far", "fb", "float_tolerance",
        "-" + std::string(200, '0') + "1"},
       "near",
       1},
      {VALIDATOR_PATH, {"input", "bigger", "fb"}, "big", 43},
      {VALIDATOR_PATH, {"input", "big", "fb"}, "junk", 43},
      {VALIDATOR_PATH, {"input", "seven", "fb"}, "big", 1},
      {VALIDATOR_PATH, {"input", "big", "fb", "unknown"}, "big", 1},
      {CMS_PATH, {"input", "bigger", "big"}, "", 0},
      {CMS_PATH, {"input", "big", "junk"}, "", 0},
      {CMS_PATH, {"input", "seven", "big"}, "", 1},
      {EJUDGE_PATH, {"input", "big", "bigger"}, "", 5},
      {EJUDGE_PATH, {"input", "junk", "big"}, "", 4},
      {EJUDGE_PATH, {"input", "big", "seven"}, "", 6},
      {CheckerPath, {"input", "big", "bigger"}, "", 2},
      {CheckerPath, {"input", "big", "bigger", "result"}, "", 0},
      {CheckerPath, {"input", "junk", "big", "result"}, "", 0},
      {CheckerPath, {"input", "input", "seven"}, "", 5},
  };
  for (const Case& c : cases) {
    std::string name = c.program;
    for (const std::string& arg : c.args) {
      name += " " + arg.substr(0, 20);
    }
    SCOPED_TRACE(name);
    RunOptions options;
    if (!c.standardInput.empty()) {
      options.standardInput = dir / c.standardInput;
    }
    const RunResult reference = ::Run(c.program, c.args, dir.path(), options);
    ASSERT_EQ(c.exitCode, reference.exitCode) << reference.stderrBytes;
    const std::string expected = Trace(dir, reference);
    options.stackLimit = 16 * 1024;
    for (int round = 0; round < 20; ++round) {
      const RunResult small = ::Run(c.program, c.args, dir.path(), options);
      ASSERT_EQ(expected, Trace(dir, small)) << "round " << round;
    }
  }
}

}  // namespace

}  // namespace intcheck
