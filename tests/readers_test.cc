// The readers, end to end through checkers built on them once per calling
// convention: reader_program (what each reader reads, and its messages with
// the value's name, line and token, in English and in Russian) and the
// README's checkers, each on a table of cases whose verdict is held in every
// convention's bytes. The pure parts (the grammar of a floating-point number
// and the exact tolerance) are tables of their own.

#include <intcheck/readers/readers.h>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace intcheck {

namespace {

// Writes a check's three files to a temporary directory, runs real checker binaries on them and
// compares exit codes, streams and feedback files with expected text. Most tests are tables:
// RunTable passes each row to CheckEveryConvention, which derives what the four conventions must
// show from one Ending and returns the differences as text. Tests whose result depends on the
// convention, on flags or on a pipe start a binary themselves. Varied makes long reproducible data
// and Digest shortens it just as reader_program does. The last two tests call ParseReal and
// WithinTolerance directly, without a process. The binaries must already be in CheckersDir under
// the names NAME-CONVENTION.
const std::string CheckersDir = READER_CHECKERS_DIR;

// HalfScore: the permutation checker's half of the points, partial credit
// 50 in the classic convention.
enum Outcome { Accepted, WrongAnswer, FormatError, CheckerError, HalfScore };

// The three files of a check.
struct Files {
  // For reader_program this holds the commands to run; the README's checkers get a problem's input
  // here, which MinMaxChecker and YesNoChecker leave empty.
  std::string input;
  // A malformed value here is the contestant's fault and ends in FormatError.
  std::string output;
  // The same malformed value here is the jury's fault: it ends in CheckerError, and the message
  // adds "of answer" to the position.
  std::string answer;
};

// A check's expected end: its outcome, the English message (after the
// verdict's name and ": " in judgemessage.txt and ejudge's log) and the
// Russian comment of the classic console, both in UTF-8.
struct Ending {
  // Serves as the index into the five arrays below, so the order of the enumerators and of their
  // entries must stay the same.
  Outcome outcome;
  // Left empty together with Accepted, it means a plain acceptance, for which judgemessage.txt
  // must not exist at all.
  std::string english;
  // Need not be a translation of the English text: where min_max says "max: 99 is less than the
  // jury's 100" in English, its Russian comment leaves both numbers out.
  std::string russian;
};

// Indexed by Outcome, like the four arrays after it. A new outcome needs an entry at the same
// place in all five, or the lookups would read a neighbour's entry or run past the end.
const char* const ClassicVerdicts[] = {"ok", "WA Неверный ответ",
                                       "PE Неверный формат вывода", "ОШИБКА",
                                       "PC50 Частично верный ответ"};
// Only here does the exit code alone tell the five outcomes apart; the other conventions share
// codes between some of them, so their files and streams have to be compared too.
const int ClassicExit[] = {0, 1, 2, 5, 56};
// A half score is "accepted" as well; CheckEveryConvention adds ", score 0.5" to tell it from a
// full one.
const char* const EnglishVerdicts[] = {
    "accepted", "wrong answer", "format error", "judging error", "accepted"};
const int ValidatorExit[] = {42, 43, 43, 1, 42};
// Acceptance and half score both exit with 0 and differ in the points on standard output, 10
// against 5.
const int EjudgeExit[] = {0, 5, 4, 6, 0};

// Runs a checker, built as NAME-CONVENTION, under the classic, validator,
// CMS and ejudge conventions (the validator with the flags), and describes
// every way it differs from the ending: exit codes, the console,
// judgemessage.txt and score_multiplier.txt, both standard streams.
std::string CheckEveryConvention(const std::string& name, const Files& files,
                                 const Ending& ending,
                                 const std::vector<std::string>& flags = {}) {
  // The checkers are given the bare names "input", "output" and "answer", so every run below has
  // to take place in this directory.
  TempDir dir;
  dir.Write("input", files.input);
  dir.Write("output", files.output);
  dir.Write("answer", files.answer);
  std::string faults;
  // Collects a fault instead of asserting, so that one call goes on through all four conventions
  // and a failing row shows every difference at once.
  auto expect = [&](bool holds, const std::string& convention,
                    const std::string& what, const std::string& seen) {
    if (!holds) {
      faults += convention + ": " + what + " " + Escaped(seen) + "\n";
    }
  };
  // Decides three expectations below: the ", score 0.5" in the verdict line, the content of
  // score_multiplier.txt, and ejudge's log, which then tells the points instead of the verdict.
  const bool scored = ending.outcome == HalfScore;

  const RunResult classic = Run(CheckersDir + "/" + name + "-classic",
                                {"input", "output", "answer"}, dir.path());
  // The verdict and the comment go through Shown separately, and Cut is applied to the comment
  // with its leading blank and its closing blank, CR and LF, but not to the verdict. With the
  // comment "42" the part after "ok" is made from " 42 \r\n"; with an empty comment the two blanks
  // remain.
  const std::string console =
      Shown(ToCp866(ClassicVerdicts[ending.outcome])) +
      Shown(Cut(std::string(" ") + ToCp866(ending.russian) + " \r\n"));
  expect(classic.exitCode == ClassicExit[ending.outcome], "classic",
         "exit code", std::to_string(classic.exitCode));
  expect(classic.console == console, "classic",
         "console, expected " + Escaped(console) + ", got", classic.console);

  TempDir feedback;
  // The validator is not told the output's name: it gets the input, the answer and the feedback
  // directory, then the flags, and reads the output from standard input.
  std::vector<std::string> args = {"input", "answer", feedback.path()};
  args.insert(args.end(), flags.begin(), flags.end());
  RunOptions fed;
  fed.standardInput = dir / "output";
  const RunResult validator =
      Run(CheckersDir + "/" + name + "-validator", args, dir.path(), fed);
  // Built in a fixed order: verdict, score, colon and message, line feed. A half score gives
  // "accepted, score 0.5: not a permutation\n", while a wrong answer gives "wrong answer: max: 99
  // is less than the jury's 100\n". The CMS and ejudge expectations reuse this text.
  std::string line = EnglishVerdicts[ending.outcome];
  if (scored) {
    line += ", score 0.5";
  }
  if (!ending.english.empty()) {
    line += ": " + ending.english;
  }
  line += "\n";
  // A plain acceptance, without a comment, writes no line for the judges.
  const bool plain = ending.outcome == Accepted && ending.english.empty();
  // Also serves as ejudge's expected log for outcomes without a score, so a plain acceptance must
  // leave standard error empty there.
  const std::string judged = plain ? "" : line;
  expect(validator.exitCode == ValidatorExit[ending.outcome], "validator",
         "exit code", std::to_string(validator.exitCode));
  const std::string message = ReadFile(feedback / "judgemessage.txt");
  // An absent file reads as empty text here, just as an empty file would, so its existence is
  // checked as well: a plain acceptance must not create it, and any other outcome must.
  expect(
      message == judged && FileExists(feedback / "judgemessage.txt") == !plain,
      "validator", "judgemessage.txt, expected " + Escaped(judged) + ", got",
      message);
  const std::string multiplier = scored ? "0.5\n" : "";
  // A missing file counts as empty text, which is what every outcome but HalfScore expects.
  const std::string written = FileExists(feedback / "score_multiplier.txt")
                                  ? ReadFile(feedback / "score_multiplier.txt")
                                  : "";
  expect(written == multiplier, "validator", "score_multiplier.txt", written);

  // The order of the arguments differs from the classic and ejudge runs: the answer comes before
  // the output. Swapped, the checker would blame the jury for the contestant's errors.
  const RunResult cms = Run(CheckersDir + "/" + name + "-cms",
                            {"input", "answer", "output"}, dir.path());
  // A judging error is the one outcome for which CMS and ejudge expect nothing on standard output:
  // no score may be given when the check itself failed.
  const bool fault = ending.outcome == CheckerError;
  const std::string outcome = fault                         ? ""
                              : ending.outcome == Accepted  ? "1.0\n"
                              : ending.outcome == HalfScore ? "0.5\n"
                                                            : "0.0\n";
  // The first line on standard error, meant for the contestant, names only success, partial or
  // wrong, so a format error reads the same as a wrong answer; the details follow in the
  // ADMIN_MESSAGE line.
  const std::string contestantLine =
      ending.outcome == Accepted    ? "translate:success\n"
      : ending.outcome == HalfScore ? "translate:partial\n"
                                    : "translate:wrong\n";
  // Three shapes: a fault is the verdict line alone, a plain acceptance is "translate:success\n"
  // alone, and the rest have both lines, such as "translate:wrong\nADMIN_MESSAGE: wrong answer:
  // max: 99 is less than the jury's 100\n".
  const std::string cmsMessage =
      fault ? line : contestantLine + (plain ? "" : "ADMIN_MESSAGE: " + line);
  // The exit code tells only whether the check worked: a wrong answer exits with 0 too, and its
  // "0.0" on standard output carries the result.
  expect(cms.exitCode == (fault ? 1 : 0), "cms", "exit code",
         std::to_string(cms.exitCode));
  expect(cms.stdoutBytes == outcome, "cms", "stdout", cms.stdoutBytes);
  expect(cms.stderrBytes == cmsMessage, "cms", "stderr", cms.stderrBytes);

  // A scoring checker's problem in ejudge, out of 10 points: a verdict
  // without a score gets all or none of them.
  RunOptions scoring;
  scoring.environment = {"EJUDGE=1", "EJUDGE_SCORING_CHECKER=1",
                         "EJUDGE_MAX_SCORE=10"};
  const RunResult ejudge =
      Run(CheckersDir + "/" + name + "-ejudge", {"input", "output", "answer"},
          dir.path(), scoring);
  // Out of EJUDGE_MAX_SCORE=10, half is 5. The numbers here and in the log below are written out,
  // so they must change together with that variable.
  const std::string points = fault                         ? ""
                             : ending.outcome == Accepted  ? "10\n"
                             : ending.outcome == HalfScore ? "5\n"
                                                           : "0\n";
  // With a score the log starts from the points, "score 5 of 10: not a permutation\n", and the
  // verdict's name does not appear; without one it equals the text of judgemessage.txt.
  const std::string log =
      scored ? "score 5 of 10: " + ending.english + "\n" : judged;
  expect(ejudge.exitCode == EjudgeExit[ending.outcome], "ejudge", "exit code",
         std::to_string(ejudge.exitCode));
  expect(ejudge.stdoutBytes == points, "ejudge", "stdout", ejudge.stdoutBytes);
  expect(ejudge.stderrBytes == log, "ejudge", "stderr", ejudge.stderrBytes);
  // Empty when all four conventions agreed with the ending, which is what callers compare against.
  return faults;
}

struct Case {
  // Names the row in a failure's trace, since the checker's name alone would not tell which row
  // failed.
  const char* what;
  Files files;
  Ending ending;
};

// Each row costs four process runs and four sets of comparisons. Comparing with an empty string
// makes the failure message print the list of faults itself. No flags are passed, so validators
// run with their defaults; a test that needs flags has to start the validator on its own.
void RunTable(const std::string& checker, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ("", CheckEveryConvention(checker, c.files, c.ending));
  }
}

// What reader_program reads: the script is the input file.
TEST(ReadersTest, ReadInt64) {
  // One command reads one value, so a script repeats this line as often as the output has values
  // to read; "v" is the name that opens each message.
  const std::string one = "output int64 v\n";
  const std::string two = one + one;
  RunTable(
      "reader_program",
      {
          {"extremes, sign and leading zeros",
           {two + one, "-9223372036854775808 +0009223372036854775807\n-0", ""},
           {Accepted, "-9223372036854775808|9223372036854775807|0",
            "-9223372036854775808|9223372036854775807|0"}},
          {"one past the highest",
           {one, "9223372036854775808", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"9223372036854775808\" (line "
            "1, token 1)",
            "v: вместо \"9223372036854775808\" ожидалось 64-битное целое число "
            "(строка 1, слово 1)"}},
          {"one past the lowest",
           {one, "-9223372036854775809", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"-9223372036854775809\" "
            "(line 1, token 1)",
            "v: вместо \"-9223372036854775809\" ожидалось 64-битное целое "
            "число (строка 1, слово 1)"}},
          {"hexadecimal, a sign alone, an exponent: not integers",
           {one, "$FF", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"$FF\" (line 1, token 1)",
            "v: вместо \"$FF\" ожидалось 64-битное целое число (строка 1, "
            "слово 1)"}},
          {"a sign alone",
           {one, "-", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"-\" (line 1, token 1)",
            "v: вместо \"-\" ожидалось 64-битное целое число (строка 1, слово "
            "1)"}},
          {"the line and token of a bad value",
           {two + two, "1 2\n\n 3 1e5\n", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"1e5\" (line 3, token 4)",
            "v: вместо \"1e5\" ожидалось 64-битное целое число (строка 3, "
            "слово 4)"}},
          {"the end of the contestant's data",
           {two, "7\n", ""},
           {FormatError,
            "v: unexpected end of the data, expected a 64-bit integer (line 2, "
            "token 2)",
            "v: неожиданный конец файла, ожидалось 64-битное целое число "
            "(строка 2, слово 2)"}},
          {"the end of the jury's data",
           {"answer int64 v\n", "", " \n"},
           {CheckerError,
            "v: unexpected end of the data, expected a 64-bit integer (line 2, "
            "token 1 of answer)",
            "v: неожиданный конец файла, ожидалось 64-битное целое число "
            "(строка 2, слово 1, файл answer)"}},
          {"a malformed jury's value",
           {"answer int64 v\n", "", "x"},
           {CheckerError,
            "v: expected a 64-bit integer, found \"x\" (line 1, token 1 of "
            "answer)",
            "v: вместо \"x\" ожидалось 64-битное целое число (строка 1, слово "
            "1, файл answer)"}},
      });
}

// Tokens that cross the first fetch of 4 KiB, or exceed the 255 bytes a
// token's text keeps.
TEST(ReadersTest, ReadInt64AcrossTheBufferAndBeyondATokensText) {
  const std::string one = "output int64 v\n";
  // With a first fetch of 4096 bytes, 4093 blanks leave room for "123", and "456" arrives with the
  // next fetch; 4094 blanks split "12345x" after "12". The reader has to join the parts both for
  // the value and for the token it quotes. In the last row the token has 302 bytes, more than its
  // text keeps, yet the value must still be 42.
  RunTable(
      "reader_program",
      {
          {"a value across the first fetch",
           {one + one, std::string(4093, ' ') + "123456 -7", ""},
           {Accepted, "123456|-7", "123456|-7"}},
          {"a bad value across the first fetch",
           {one, std::string(4094, ' ') + "12345x", ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"12345x\" (line 1, token 1)",
            "v: вместо \"12345x\" ожидалось 64-битное целое число (строка 1, "
            "слово 1)"}},
          {"300 leading zeros",
           {one, std::string(300, '0') + "42", ""},
           {Accepted, "42", "42"}},
      });
}

// Tokens with at least 32 bytes after them are read in place a word of eight
// bytes at a time; those nearer the end of a fetch byte by byte.
TEST(ReadersTest, ReadInt64InPlace) {
  const std::string one = "output int64 v\n";
  // Forty blanks and a line feed put more than 32 bytes behind the last token, so even the short
  // outputs in this table are read by words of eight bytes. Without this tail those rows would
  // only repeat the byte by byte path.
  const std::string after = std::string(40, ' ') + "\n";
  // The count has to equal the number of tokens the row reads: fewer commands would leave values
  // unchecked, and more would end in "unexpected end of the data".
  auto reads = [&](int count) {
    std::string script;
    for (int i = 0; i < count; ++i) {
      script += one;
    }
    return script;
  };
  auto notAnInteger = [](const std::string& token) {
    return Ending{FormatError,
                  "v: expected a 64-bit integer, found \"" + token +
                      "\" (line 1, token 1)",
                  "v: вместо \"" + token +
                      "\" ожидалось 64-битное целое число (строка 1, слово 1)"};
  };
  // Nineteen digits and a blank make 20 bytes. After 4037 blanks the third copy covers bytes 4077
  // to 4095, counted from 0, and so ends at the last byte of a 4096-byte fetch; its blank and the
  // fourth copy come with the next one.
  const std::string nineteen = "1234567890123456789 ";
  // Digit counts of 8 and 16 fill whole words of eight bytes, and 9 and 17 spill one digit into
  // the next. Twenty nines must fail although they wrap harmlessly: 99999999999999999999 less five
  // times 2^64 is 7766279631452241919, which lies within int64, so a range check on the wrapped
  // value alone would accept it. In the last row 4064 + 32 = 4096, so the first token starts with
  // exactly 32 bytes left in the fetch, and the second crosses its end.
  RunTable(
      "reader_program",
      {
          {"1, 8, 9, 16, 17 and 19 digits, signs and leading zeros",
           {reads(6),
            "7 -12345678 +123456789 1234567890123456 -00000000000000001 "
            "1234567890123456789" +
                after,
            ""},
           {Accepted,
            "7|-12345678|123456789|1234567890123456|-1|1234567890123456789",
            "7|-12345678|123456789|1234567890123456|-1|1234567890123456789"}},
          {"the extremes, and 20 digits with a leading zero",
           {reads(3),
            "-9223372036854775808 9223372036854775807 "
            "09223372036854775807" +
                after,
            ""},
           {Accepted,
            "-9223372036854775808|9223372036854775807|9223372036854775807",
            "-9223372036854775808|9223372036854775807|9223372036854775807"}},
          {"one past the highest",
           {one, "9223372036854775808" + after, ""},
           notAnInteger("9223372036854775808")},
          {"one past the lowest",
           {one, "-9223372036854775809" + after, ""},
           notAnInteger("-9223372036854775809")},
          {"20 digits, beyond 64 bits and past a wrap of them",
           {one, "99999999999999999999" + after, ""},
           notAnInteger("99999999999999999999")},
          {"a token byte right after 8 digits",
           {one, "12345678x" + after, ""},
           notAnInteger("12345678x")},
          {"a token byte right after 16 digits",
           {one, "+1234567812345678e5" + after, ""},
           notAnInteger("+1234567812345678e5")},
          {"lines and tokens counted past line feeds and CR LF",
           {reads(4), "1\n2\r\n\r\n3 x" + after, ""},
           {FormatError,
            "v: expected a 64-bit integer, found \"x\" (line 4, token 4)",
            "v: вместо \"x\" ожидалось 64-битное целое число (строка 4, "
            "слово 4)"}},
          {"a token ending at the last byte of the first fetch",
           {reads(4),
            std::string(4037, ' ') + nineteen + nineteen + nineteen + nineteen,
            ""},
           {Accepted,
            "1234567890123456789|1234567890123456789|1234567890123456789|"
            "1234567890123456789",
            "1234567890123456789|1234567890123456789|1234567890123456789|"
            "1234567890123456789"}},
          {"the lowest 32 bytes before the first fetch's end",
           {reads(2),
            std::string(4064, ' ') + "-9223372036854775808 9223372036854775807",
            ""},
           {Accepted, "-9223372036854775808|9223372036854775807",
            "-9223372036854775808|9223372036854775807"}},
      });
}

TEST(ReadersTest, ReadWordAndLine) {
  // The names "w" and "l" differ so that a message shows which of the two readers raised it.
  const std::string word = "output word w\n";
  const std::string line = "output line l\n";
  // The longest word or line a ShortText reader accepts. The rows take it as it is, then with one
  // byte more, which must be refused.
  const std::string longest(255, 'x');
  RunTable(
      "reader_program",
      {
          {"words of any bytes but blanks",
           {word + word, "Ab-c_9\n\t\"$\"", ""},
           {Accepted, "Ab-c_9|\"$\"", "Ab-c_9|\"$\""}},
          {"a word of 255 bytes",
           {word, longest, ""},
           {Accepted, longest, longest}},
          {"a word of 256 bytes",
           {word, longest + "x", ""},
           {FormatError, "w: a word longer than 255 bytes (line 1, token 1)",
            "w: слово длиннее 255 байт (строка 1, слово 1)"}},
          {"lines: the rest of the line, CR LF ended, the last one unended",
           {"output int64 v\n" + line + line + line, "5 a\r\n b  c\nlast", ""},
           {Accepted, "5|[ a]|[ b  c]|[last]", "5|[ a]|[ b  c]|[last]"}},
          {"no line at the end of the data",
           {line + line, "only\n", ""},
           {FormatError,
            "l: unexpected end of the data, expected a line (line 2, token 2)",
            "l: неожиданный конец файла, ожидалась строка (строка 2, слово "
            "2)"}},
          {"a line of 256 bytes",
           {line, longest + "x\n", ""},
           {FormatError, "l: a line longer than 255 bytes (line 1, token 1)",
            "l: строка длиннее 255 байт (строка 1, слово 1)"}},
      });
}

// A value as reader_program shows a word or line of any length: whole up to
// 60 bytes, else its length and FNV-1a hash.
std::string Digest(const std::string& value) {
  // Short values stay readable in a failure. This limit and the form "LENGTH#HASH" must match the
  // function of the same name in reader_program.cc, or the expectations for long values would no
  // longer hold.
  if (value.size() <= 60) {
    return value;
  }
  // The 64-bit FNV-1a offset basis; an unsigned type is needed because the products below are
  // meant to wrap modulo 2^64.
  uint64_t hash = 14695981039346656037u;
  for (const char c : value) {
    // FNV-1a takes the byte in first and multiplies after. The cast to uint8_t keeps a byte above
    // 127 from being sign-extended where char is signed, which would flip the upper bits of the
    // hash.
    hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211u;
  }
  // The length stands before the hash, so a failure shows at once whether bytes were lost or
  // added, or only changed.
  return std::to_string(value.size()) + "#" + std::to_string(hash);
}

// Bytes that are a token's in every convention, in no repeating order, so
// that a piece lost, doubled or misplaced changes the hash: '!' to '~'; in a
// line also spaces and tabs, a token begun after each.
std::string Varied(size_t length, uint32_t seed, bool line) {
  std::string bytes;
  bytes.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    // A linear congruential step that wraps modulo 2^32. The same seed gives the same bytes in
    // each run, so a failure can be repeated, and different seeds give values that cannot be taken
    // for one another.
    seed = seed * 1103515245u + 12345u;
    // Takes the upper half of the state because the low bits of such a generator repeat after
    // short periods. The result lies between 0 and 99.
    const uint32_t pick = (seed >> 16) % 100;
    // In a line, picks 0 to 5 become tabs and 6 to 11 spaces, about 6% each. The rest map onto the
    // 94 characters from '!' to '~': 93 gives '~', and 94 to 99 start again at '!'. No CR or LF
    // can come out, so a varied line stays one line and a varied word one word.
    bytes += line && pick < 6    ? '\t'
             : line && pick < 12 ? ' '
                                 : static_cast<char>('!' + pick % 94);
  }
  return bytes;
}

// Words and lines beyond 255 bytes, into the checker's storage, piece by
// piece and into a std::string, from the output and from the answer; each
// convention reads the output from its file, the validator from standard
// input. Beyond the storage, a problem of the value's stream at the byte
// beyond it, naming the limit.
TEST(ReadersTest, WordsAndLinesOfAnyLength) {
  // Word and line come in pairs made from different seeds, one for the output and one for the
  // answer, so a value taken from the wrong stream would show as a wrong digest.
  const std::string word = Varied(1000000, 1, false);
  const std::string other = Varied(1000000, 2, false);
  // 300 bytes go past the 255 that a ShortText line may have, so these lines need the readers for
  // any length.
  const std::string line = Varied(300, 3, true);
  const std::string second = Varied(300, 4, true);
  const std::string kilo = Varied(1000, 5, false);
  // An overlong line is reported at the first byte that does not fit: of "abc def ghij k" ten
  // bytes reach "gh", and the eleventh, 'i', lies in the third token. The jury's line in the next
  // row starts at token 2, after "first", so its eleventh byte is in token 4. For an empty line
  // the piece reader must not call back at all, since reader_program would show "(empty piece)";
  // storage of 0 bytes is enough for one. The string readers must replace the "left from before"
  // already in their string.
  RunTable(
      "reader_program",
      {
          {"a word of 10^6 bytes and a line of 300 from each file, into "
           "storage",
           {"output bigline l 300\noutput bigword w 1000000\n"
            "answer bigline l 300\nanswer bigword w 1000000\n",
            line + "\r\n" + word + "\n", second + "\n\n" + other},
           {Accepted,
            Digest(line) + "|" + Digest(word) + "|" + Digest(second) + "|" +
                Digest(other),
            Digest(line) + "|" + Digest(word) + "|" + Digest(second) + "|" +
                Digest(other)}},
          {"piece by piece and into a string, which is cleared first",
           {"output linepieces l\noutput wordpieces w\n"
            "answer linestring l\nanswer wordstring w\n",
            line + "\n" + word, second + "\n" + other},
           {Accepted,
            Digest(line) + "|" + Digest(word) + "|" + Digest(second) + "|" +
                Digest(other),
            Digest(line) + "|" + Digest(word) + "|" + Digest(second) + "|" +
                Digest(other)}},
          {"an empty line has no piece, and its CR is dropped",
           {"output linepieces l\noutput linestring l\noutput bigline l 0\n"
            "output wordpieces w\n",
            "\n\r\n\nx", ""},
           {Accepted, "|||x", "|||x"}},
          {"a word that fills its storage",
           {"output bigword w 1000\n", kilo, ""},
           {Accepted, Digest(kilo), Digest(kilo)}},
          {"the contestant's word beyond its storage",
           {"output bigword w 1000\n", "\n" + kilo + "x", ""},
           {FormatError, "w: a word longer than 1000 bytes (line 2, token 1)",
            "w: слово длиннее 1000 байт (строка 2, слово 1)"}},
          {"the jury's word beyond its storage",
           {"answer bigword w 999\n", "", kilo},
           {CheckerError,
            "w: a word longer than 999 bytes (line 1, token 1 of answer)",
            "w: слово длиннее 999 байт (строка 1, слово 1, файл answer)"}},
          {"the contestant's line beyond its storage, at the byte beyond",
           {"output bigline l 10\n", "abc def ghij k\n", ""},
           {FormatError, "l: a line longer than 10 bytes (line 1, token 3)",
            "l: строка длиннее 10 байт (строка 1, слово 3)"}},
          {"the jury's line beyond its storage",
           {"answer bigline l 10\nanswer bigline l 10\n", "",
            "first\nabc def ghij\n"},
           {CheckerError,
            "l: a line longer than 10 bytes (line 2, token 4 of answer)",
            "l: строка длиннее 10 байт (строка 2, слово 4, файл answer)"}},
          {"no word at the end of the data",
           {"output bigword w 10\noutput wordpieces w\n", "x \n", ""},
           {FormatError,
            "w: unexpected end of the data, expected a word (line 2, token 2)",
            "w: неожиданный конец файла, ожидалось слово (строка 2, слово "
            "2)"}},
          {"no line at the end of the data",
           {"output linepieces l\noutput linestring l\n", "x\n", ""},
           {FormatError,
            "l: unexpected end of the data, expected a line (line 2, token 2)",
            "l: неожиданный конец файла, ожидалась строка (строка 2, слово "
            "2)"}},
      });
}

// Whitespace is the convention's: a form feed and a vertical tab end a word
// in the package format's tokens and are a word's bytes in the classic ones,
// whose data byte 26 ends.
TEST(ReadersTest, LongWordsEndAtTheConventionsWhitespace) {
  // At 400 bytes the word is too long for a ShortText, and two of them joined by a form feed still
  // fit the 1000 bytes of storage that the script asks for.
  const std::string word = Varied(400, 6, false);
  TempDir dir;
  // The classic checker sees two words, each of two copies joined by a form feed or a vertical
  // tab, and then the end of the data at byte 26. The validator sees separate words, and byte 26
  // is ordinary data to it.
  dir.Write("output",
            word + "\f" + word + " " + word + "\v" + word + "\x1a" + word);
  // No command here reads the answer, but the file is named in the arguments and so is created
  // empty.
  dir.Write("answer", "");
  const std::string two = "output bigword w 1000\noutput wordpieces w\n";
  const struct {
    std::string script;
    int exitCode;
    std::string verdict;
    std::string comment;
  } classic[] = {
      {two, 0, "ok",
       Digest(word + "\f" + word) + "|" + Digest(word + "\v" + word)},
      {two + "output wordstring w\n", 2, "PE Неверный формат вывода",
       "w: неожиданный конец файла, ожидалось слово (строка 1, слово 3)"},
  };
  for (const auto& c : classic) {
    SCOPED_TRACE(c.script);
    dir.Write("input", c.script);
    // Run needs the leading "::" inside a test body: there the plain name would find the member
    // Run of GoogleTest's class Test, which the test derives from, before the harness function.
    const RunResult run = ::Run(CheckersDir + "/reader_program-classic",
                                {"input", "output", "answer"}, dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_EQ(Shown(ToCp866(c.verdict)) +
                  Shown(Cut(std::string(" ") + ToCp866(c.comment) + " \r\n")),
              run.console);
  }
  // The four commands take three words and then the rest of the line, so the last copy, behind
  // byte 26, is read as well and shows that the data went on.
  dir.Write("input", two + "output wordstring w\noutput bigline l 1000\n");
  TempDir feedback;
  RunOptions fed;
  fed.standardInput = dir / "output";
  const RunResult validator =
      ::Run(CheckersDir + "/reader_program-validator",
            {"input", "answer", feedback.path()}, dir.path(), fed);
  EXPECT_EQ(42, validator.exitCode);
  // The line is the rest of the third word's: its vertical tab, the fourth.
  EXPECT_EQ("accepted: " + Digest(word) + "|" + Digest(word) + "|" +
                Digest(word) + "|" + Digest("\v" + word + "\x1a" + word) + "\n",
            ReadFile(feedback / "judgemessage.txt"));
}

// The validator's output through a pipe, which hands it over in pieces of
// its own size: words of 10^6 bytes and lines of 300 read as from a file.
TEST(ReadersTest, WordsAndLinesOfAnyLengthThroughAPipe) {
  // Three words of 10^6 bytes are far more than a pipe usually holds at once, so the writer has to
  // work while the validator reads; neither side could finish alone.
  const std::string word = Varied(1000000, 7, false);
  const std::string other = Varied(1000000, 8, false);
  const std::string line = Varied(300, 9, true);
  const std::string second = Varied(300, 10, true);
  TempDir dir;
  dir.Write("input",
            "output bigline l 300\noutput linepieces l\n"
            "output bigword w 1000000\noutput wordstring w\n"
            "output wordpieces w\n");
  dir.Write("answer", "");
  // The order matches the five commands: two lines, the second ended by CR LF, whose CR must be
  // dropped, then three words. The first word comes again at the end, so two ways of reading it
  // must give the same digest.
  const std::string output =
      line + "\n" + second + "\r\n" + word + "\n" + other + " " + word;
  const std::string pipe = MakeFifo(dir, "pipe");
  // Open for writing before the validator opens it, so that its open does
  // not wait; written while it reads, then closed for the end of the data.
  const int writer = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
  // Without an open writer there would be nothing to feed the validator, so the test stops here
  // instead of starting it.
  ASSERT_GE(writer, 0);
  RunOptions fed;
  fed.standardInput = pipe;
  // Bounds the run, since a reader that missed the end of the pipe's data would otherwise wait
  // forever.
  fed.killAfterSeconds = 60;
  // Takes over the descriptor and closes it when done. It refers to output and writer by
  // reference, so both must live until Run returns, as they do here.
  fed.alongside = [&](int) {
    // A write may take fewer bytes than offered, so the loop moves on by what was written and
    // offers the remainder.
    for (size_t done = 0; done < output.size();) {
      const ssize_t wrote =
          write(writer, output.data() + done, output.size() - done);
      // On an error the writer gives up but still reaches the close below; the validator then
      // finds its data cut short, and the comparisons fail instead of the test hanging.
      if (wrote <= 0) {
        break;
      }
      done += static_cast<size_t>(wrote);
    }
    // The reader sees the end of the data only when no descriptor open for writing is left.
    // O_CLOEXEC on the open matters for this: a copy inherited by the validator would keep its own
    // input open.
    close(writer);
  };
  TempDir feedback;
  const RunResult run =
      ::Run(CheckersDir + "/reader_program-validator",
            {"input", "answer", feedback.path()}, dir.path(), fed);
  EXPECT_EQ(42, run.exitCode);
  EXPECT_EQ("accepted: " + Digest(line) + "|" + Digest(second) + "|" +
                Digest(word) + "|" + Digest(other) + "|" + Digest(word) + "\n",
            ReadFile(feedback / "judgemessage.txt"));
}

// ExpectSameWord: words of any length compared as they stream, the first
// difference shown with its byte and the output's line and token.
TEST(ReadersTest, ExpectSameWord) {
  // Long enough to pass through many fetches of both files, so the comparison has to keep its
  // place across them.
  const std::string word = Varied(1000000, 11, false);
  std::string changed = word;
  // Picks another letter if the byte already is 'a', so the two words are sure to differ, at this
  // byte alone. Messages count bytes from 1, which makes index 500000 "byte 500001".
  changed[500000] = changed[500000] == 'a' ? 'b' : 'a';
  // The part of a long word that the message is expected to quote: 30 bytes, 10 of them before the
  // differing byte and 19 after it.
  const std::string around = word.substr(499990, 30);
  const std::string jury = changed.substr(499990, 30);
  const std::string same = "output sameword w\n";
  // A word that ends early differs at the byte after its end, so "ab" against "abc" is told at
  // byte 3. In the row on case the folding command accepts ABC, and the same pair fails under the
  // plain one, at token 2. In the last row both files lack a word, and the outcome is
  // CheckerError: the jury's word is checked first, so that a broken answer file is not blamed on
  // the contestant.
  RunTable(
      "reader_program",
      {
          {"equal words of 10^6 bytes, then short ones",
           {same + same, word + " x", word + "\nx"},
           {Accepted, "same|same", "same|same"}},
          {"words of 10^6 bytes that differ in the middle",
           {same, word, changed},
           {WrongAnswer,
            "w: \"..." + around +
                "...\" (1000000 bytes) differs from the "
                "jury's \"..." +
                jury +
                "...\" (1000000 bytes) at byte 500001 "
                "(line 1, token 1)",
            "w: \"..." + around +
                "...\" (1000000 байт) не совпадает с "
                "ответом жюри \"..." +
                jury +
                "...\" (1000000 байт) в байте "
                "500001 (строка 1, слово 1)"}},
          {"short words, the line and token of the output's",
           {same + same + same, "x\n\n y abc", "x\ny\nabd"},
           {WrongAnswer,
            "w: \"abc\" differs from the jury's \"abd\" at byte 3 (line 3, "
            "token 3)",
            "w: \"abc\" не совпадает с ответом жюри \"abd\" в байте 3 "
            "(строка 3, слово 3)"}},
          {"the output's word a start of the jury's",
           {same, "ab", "abc"},
           {WrongAnswer,
            "w: \"ab\" differs from the jury's \"abc\" at byte 3 (line 1, "
            "token 1)",
            "w: \"ab\" не совпадает с ответом жюри \"abc\" в байте 3 "
            "(строка 1, слово 1)"}},
          {"case is ignored only when asked",
           {"output foldedword w\n" + same, "ABC ABC", "abc abc"},
           {WrongAnswer,
            "w: \"ABC\" differs from the jury's \"abc\" at byte 1 (line 1, "
            "token 2)",
            "w: \"ABC\" не совпадает с ответом жюри \"abc\" в байте 1 "
            "(строка 1, слово 2)"}},
          {"no word in the output",
           {same, " ", "x"},
           {FormatError,
            "w: unexpected end of the data, expected a word (line 1, token 1)",
            "w: неожиданный конец файла, ожидалось слово (строка 1, слово "
            "1)"}},
          {"no word in the answer, told first",
           {same, "", "\n"},
           {CheckerError,
            "w: unexpected end of the data, expected a word (line 2, token 1 "
            "of answer)",
            "w: неожиданный конец файла, ожидалось слово (строка 2, слово 1, "
            "файл answer)"}},
      });
}

// Values are compared by the text that DecimalValueText gives, so "-0.250" has to lose its last
// zero and "1E+3" has to be written out as 1000.
TEST(ReadersTest, ReadRealAndSequences) {
  // A sequence names the failing value by its place, counted from 1, with the ordinals "3rd" and
  // "12th" in English and a plain number in Russian. With the jury's count at 101 and
  // reader_program's array at 100, the check must stop before reading: the output is empty, yet
  // the outcome is CheckerError, not an unexpected end of the data.
  RunTable("reader_program",
           {
               {"reals read as their exact values",
                {"output real r\noutput real r\n", "-0.250 1E+3", ""},
                {Accepted, "-0.25|1000", "-0.25|1000"}},
               {"hexadecimal is not in the grammar",
                {"output real r\n", "0x1p-2", ""},
                {FormatError,
                 "r: expected a floating-point number, found \"0x1p-2\" (line "
                 "1, token 1)",
                 "r: вместо \"0x1p-2\" ожидалось вещественное число (строка 1, "
                 "слово 1)"}},
               {"a sequence into an array",
                {"output int64s p 3\n", "3 1 2", ""},
                {Accepted, "3,1,2", "3,1,2"}},
               {"each value of a sequence named by its index",
                {"output int64s p 3\n", "3 1\nx", ""},
                {FormatError,
                 "the 3rd value of p: expected a 64-bit integer, found \"x\" "
                 "(line 2, token 3)",
                 "p, значение 3: вместо \"x\" ожидалось 64-битное целое число "
                 "(строка 2, слово 3)"}},
               {"the end of the data within a sequence",
                {"output int64s p 12\n", "1 2 3 4 5 6 7 8 9 10 11", ""},
                {FormatError,
                 "the 12th value of p: unexpected end of the data, expected a "
                 "64-bit integer (line 1, token 12)",
                 "p, значение 12: неожиданный конец файла, ожидалось 64-битное "
                 "целое число (строка 1, слово 12)"}},
               {"a sequence longer than its array",
                {"output int64s p 101\n", "", ""},
                {CheckerError, "p: 101 values do not fit in an array of 100",
                 "p: 101 значений не помещаются в массив из 100"}},
           });
}

TEST(ReadersTest, CompareIntegersAndTolerances) {
  // Thirty digits, well beyond 64 bits, so the order cannot come from machine integers.
  const std::string beyond = "123456789012345678901234567890";
  // The first row compares a negative number with one that has a digit more: the longer is the
  // smaller, hence ">". Signs and zeros that carry no value disappear, so "-0" is shown as 0 and
  // "+007" as 7. The bounds are chosen where binary doubles would go wrong: 0.4 - 0.3 comes out
  // slightly above 0.1 in them, and 10^20 + 1 equals 10^20. A relative bound on the answer 0
  // allows no difference at all, and the message calls the ratio "inf". The bound's own error has
  // no line or token, as it is parsed from a string and not from a stream.
  RunTable(
      "reader_program",
      {
          {"integers of any size, in order",
           {"output compare x\noutput compare x\noutput compare x\n",
            "-" + beyond + " 0 +007", "-" + beyond + "1 -0 7"},
           {Accepted, "-" + beyond + ">-" + beyond + "1|0=0|7=7",
            "-" + beyond + ">-" + beyond + "1|0=0|7=7"}},
          {"the jury's malformed integer comes first",
           {"output compare x\n", "y", "z"},
           {CheckerError,
            "x: expected an integer, found \"z\" (line 1, token 1 of answer)",
            "x: вместо \"z\" ожидалось целое число (строка 1, слово 1, файл "
            "answer)"}},
          {"0.3 against 0.4 within 0.1",
           {"output within x absolute 0.1\n", "0.4", "0.3"},
           {Accepted, "within", "within"}},
          {"10^20 + 1 against 10^20 outside 0.5",
           {"output within x absolute 0.5\n", "100000000000000000001", "1e20"},
           {WrongAnswer,
            "x: 100000000000000000001 is not within the tolerance of the "
            "jury's 100000000000000000000: the difference 1.00000e+0 exceeds "
            "0.5",
            "x: 100000000000000000001 не совпадает с ответом жюри "
            "100000000000000000000 с заданной точностью: разность 1.00000e+0 "
            "больше 0.5"}},
          {"a relative bound against a zero answer",
           {"output within x relative 0.5\n", "-1e-9", "0"},
           {WrongAnswer,
            "x: -1e-9 is not within the tolerance of the jury's 0: the "
            "relative difference inf exceeds 0.5",
            "x: -1e-9 не совпадает с ответом жюри 0 с заданной "
            "точностью: относительная разность inf больше 0.5"}},
          {"a bound that is not a non-negative number",
           {"output within x relative -1\n", "1", "1"},
           {CheckerError,
            "bound: expected a non-negative floating-point number, found "
            "\"-1\"",
            "bound: вместо \"-1\" ожидалось неотрицательное вещественное "
            "число"}},
      });
}

// Floats of any length are read in pieces and decided exactly; beyond the
// decimal limits they are their stream's problem, which names the limit.
TEST(ReadersTest, RealsOfAnyLengthAndTheirLimits) {
  // Three million zeros after the point and then a 1 make exactly 10^-3000001, which the first row
  // compares with a bound of zero.
  const std::string tiny = "0." + std::string(3000000, '0') + "1";
  // Exactly as many significant digits as allowed; the rows append one more digit to go over the
  // limit, or zeros, which do not count.
  const std::string ones(DecimalDigitLimit, '1');
  // One more than the largest exponent allowed, 10^18.
  const std::string huge = "1e1000000000000000001";
  // The limits apply to the value, not to its spelling. In "-0.01e-999999999999999999" the written
  // exponent is still within the limit, but 0.01 moves it down by 2 to -1000000000000000001, one
  // too far. The bound 9.9e-3000002 is just below the difference of 1e-3000001, so that row must
  // be rejected. The same excess is a FormatError in the output and a CheckerError in the answer
  // or in the bound.
  RunTable(
      "reader_program",
      {
          {"3 MB of zeros equal to 1e-3000001",
           {"output within x absolute 0\n", tiny, "1e-3000001"},
           {Accepted, "within", "within"}},
          {"3 MB of zeros outside a smaller bound",
           {"output within x absolute 9.9e-3000002\n", tiny, "0"},
           {WrongAnswer,
            "x: 1e-3000001 is not within the tolerance of the jury's 0: the "
            "difference 1.00000e-3000001 exceeds 9.9e-3000002",
            "x: 1e-3000001 не совпадает с ответом жюри 0 с заданной "
            "точностью: разность 1.00000e-3000001 больше 9.9e-3000002"}},
          {"as many significant digits as allowed, then zeros",
           {"output within x absolute 0\n", ones + "000.000", ones + "e3"},
           {Accepted, "within", "within"}},
          {"a contestant's digit beyond the limit",
           {"output real r\n", ones + "1", ""},
           {FormatError,
            "r: a floating-point number of more than 1000 significant digits "
            "(line 1, token 1)",
            "r: вещественное число с более чем 1000 значащими цифрами "
            "(строка 1, слово 1)"}},
          {"a jury's digit beyond the limit",
           {"output within x absolute 0\n", "1", "0." + ones + "1"},
           {CheckerError,
            "x: a floating-point number of more than 1000 significant digits "
            "(line 1, token 1 of answer)",
            "x: вещественное число с более чем 1000 значащими цифрами "
            "(строка 1, слово 1, файл answer)"}},
          {"a contestant's exponent beyond the limit",
           {"output real r\n", "\n " + huge, ""},
           {FormatError,
            "r: a floating-point number whose exponent exceeds "
            "1000000000000000000 in magnitude (line 2, token 1)",
            "r: вещественное число с порядком больше 1000000000000000000 по "
            "модулю (строка 2, слово 1)"}},
          {"a jury's exponent beyond the limit",
           {"output within x absolute 0\n", "0", "-0.01e-999999999999999999"},
           {CheckerError,
            "x: a floating-point number whose exponent exceeds "
            "1000000000000000000 in magnitude (line 1, token 1 of answer)",
            "x: вещественное число с порядком больше 1000000000000000000 по "
            "модулю (строка 1, слово 1, файл answer)"}},
          {"a jury's bound beyond the limit",
           {"output within x absolute " + huge + "\n", "0", "0"},
           {CheckerError,
            "bound: a floating-point number whose exponent exceeds "
            "1000000000000000000 in magnitude",
            "bound: вещественное число с порядком больше 1000000000000000000 "
            "по модулю"}},
      });
}

// The README's checkers.
TEST(ReadersTest, MinMaxChecker) {
  RunTable("min_max", {
                          {"equal beyond 64 bits",
                           {"", "-123456789012345678901234567890 7\n",
                            "-123456789012345678901234567890 +07"},
                           {Accepted, "", ""}},
                          {"max less",
                           {"", "1 99", "1 100"},
                           {WrongAnswer, "max: 99 is less than the jury's 100",
                            "max: Меньше, чем у жюри"}},
                          {"min greater",
                           {"", "2 100", "1 100"},
                           {WrongAnswer, "min: 2 is greater than the jury's 1",
                            "min: Больше, чем у жюри"}},
                          {"max missing",
                           {"", "1\n", "1 100"},
                           {FormatError,
                            "max: unexpected end of the data, expected an "
                            "integer (line 2, token 2)",
                            "max: неожиданный конец файла, ожидалось целое "
                            "число (строка 2, слово 2)"}},
                          {"more after max",
                           {"", "1 100 7", "1 100"},
                           {FormatError, "more than blanks after the value",
                            "Лишняя информация в выходном файле"}},
                          {"a malformed jury's max",
                           {"", "1 100", "1 1O0"},
                           {CheckerError,
                            "max: expected an integer, found \"1O0\" (line 1, "
                            "token 2 of answer)",
                            "max: вместо \"1O0\" ожидалось целое число (строка "
                            "1, слово 2, файл answer)"}},
                      });
}

TEST(ReadersTest, PermutationChecker) {
  // Half the points need a complete list of n integers that merely is not a permutation; a list
  // that is too short or too long is a format error without points. n comes from the input, so its
  // absence is a judging error, and the answer is empty because the checker needs none.
  RunTable("permutation",
           {
               {"a permutation", {"3\n", "3 1 2\n", ""}, {Accepted, "", ""}},
               {"a repeated value: half",
                {"3\n", "1 1 2\n", ""},
                {HalfScore, "not a permutation", "not a permutation"}},
               {"a value out of range: half",
                {"3\n", "1 2 4\n", ""},
                {HalfScore, "not a permutation", "not a permutation"}},
               {"too few values",
                {"3\n", "1 2\n", ""},
                {FormatError,
                 "the 3rd value of the permutation: unexpected end of the "
                 "data, expected a 64-bit integer (line 2, token 3)",
                 "the permutation, значение 3: неожиданный конец файла, "
                 "ожидалось 64-битное целое число (строка 2, слово 3)"}},
               {"too many values",
                {"3\n", "1 2 3 4\n", ""},
                {FormatError, "more than blanks after the value",
                 "Лишняя информация в выходном файле"}},
               {"no n in the input",
                {"", "1", ""},
                {CheckerError,
                 "n: unexpected end of the data, expected a 64-bit integer "
                 "(line 1, token 1 of input)",
                 "n: неожиданный конец файла, ожидалось 64-битное целое число "
                 "(строка 1, слово 1, файл input)"}},
           });
}

TEST(ReadersTest, YesNoChecker) {
  // Case is ignored on both sides: "yes" matches YES, and "nO 6" passes the word and fails only on
  // its number. A word that is neither is a format error in the output but a judging error in the
  // answer, where the message also names the file. Text that the checker supplies itself is the
  // same in both languages.
  RunTable("yes_no",
           {
               {"any case", {"", "yes 5\n", "YES 5\n"}, {Accepted, "", ""}},
               {"the other word",
                {"", "No 5", "YES 5"},
                {WrongAnswer, "the reply: No instead of YES",
                 "the reply: No instead of YES"}},
               {"neither word",
                {"", "maybe 5", "YES 5"},
                {FormatError, "expected YES or NO", "expected YES or NO"}},
               {"the wrong number",
                {"", "nO 6", "no 5"},
                {WrongAnswer, "the number: 6 is greater than the jury's 5",
                 "the number: Больше, чем у жюри"}},
               {"a jury's answer of neither word",
                {"", "yes 5", "perhaps 5"},
                {CheckerError, "expected YES or NO (answer)",
                 "expected YES or NO (answer)"}},
           });
}

TEST(ReadersTest, FloatChecker) {
  // Meeting either bound is enough, and the boundary belongs to it: -5.000005 is 5e-6 away, too
  // far for the absolute bound but exactly 10^-6 of 5. With -5.0000051 the relative difference is
  // 5.1e-6 / 5 = 1.02e-6, so both fail and the message lists both.
  RunTable(
      "float",
      {
          {"within 10^-6, absolute or relative, at its boundary",
           {"3\n", "0.3000000 100000000000000000000 -5.000005", "0.3 1e20 -5"},
           {Accepted, "", ""}},
          {"just outside",
           {"3\n", "0.3 1e20 -5.0000051", "0.3 1e20 -5"},
           {WrongAnswer,
            "the 3rd value of the answer: -5.0000051 is not within the "
            "tolerance of the jury's -5: the difference 5.10000e-6 exceeds "
            "0.000001, the relative difference 1.02000e-6 exceeds 0.000001",
            "the answer, значение 3: -5.0000051 не совпадает с ответом жюри "
            "-5 с заданной точностью: разность 5.10000e-6 больше 0.000001, "
            "относительная разность 1.02000e-6 больше 0.000001"}},
          {"hexadecimal",
           {"1\n", "0x1p-2", "0.25"},
           {FormatError,
            "the 1st value of the answer: expected a floating-point number, "
            "found \"0x1p-2\" (line 1, token 1)",
            "the answer, значение 1: вместо \"0x1p-2\" ожидалось "
            "вещественное число (строка 1, слово 1)"}},
      });
}

// The tolerance as the default output validator's flags give it
// (ToleranceFromFlags), which only the package format's convention takes;
// without them 10^-6 for both bounds.
TEST(ReadersTest, FloatCheckerTakesItsToleranceFromTheFlags) {
  struct Row {
    // Flag names and their values alternate, as they stand on the command line after the feedback
    // directory.
    std::vector<std::string> flags;
    int exitCode;
    std::string message;  // judgemessage.txt; none for a plain acceptance
  };
  // The common start of the messages for 0.4 against 0.3; the rows append which bounds were
  // exceeded.
  const std::string outside =
      "wrong answer: the 1st value of the answer: 0.4 is not within the "
      "tolerance of the jury's 0.3: ";
  const std::string notANumber =
      "judging error: the value of flag \"float_tolerance\" is not a number "
      "of at least 0: ";
  // The absolute difference is 0.1 and the relative one 0.1 / 0.3 = 0.3333. So 0.34 accepts as a
  // relative bound and 0.33 does not, and that row's message names no absolute bound because none
  // was set. With 0.01 absolute and 0.5 relative, the relative one alone suffices. A flag that is
  // repeated, or float_tolerance beside a more specific one, is a judging error even if the values
  // agree.
  const Row rows[] = {
      {{"float_tolerance", "0.1"}, 42, ""},
      {{"float_tolerance", "0.0999"},
       43,
       outside + "the difference 1.00000e-1 exceeds 0.0999, the relative "
                 "difference 3.33333e-1 exceeds 0.0999\n"},
      {{},
       43,
       outside + "the difference 1.00000e-1 exceeds 0.000001, the relative "
                 "difference 3.33333e-1 exceeds 0.000001\n"},
      {{"float_absolute_tolerance", "0.1"}, 42, ""},
      {{"float_relative_tolerance", "0.34"}, 42, ""},
      {{"float_relative_tolerance", "0.33"},
       43,
       outside + "the relative difference 3.33333e-1 exceeds 0.33\n"},
      {{"float_absolute_tolerance", "0.01", "float_relative_tolerance", "0.5"},
       42,
       ""},
      {{"float_tolerance", "abc"}, 1, notANumber + "\"abc\"\n"},
      {{"float_tolerance", "-0.1"}, 1, notANumber + "\"-0.1\"\n"},
      {{"float_tolerance", "0.1", "float_relative_tolerance", "0.1"},
       1,
       "judging error: flag \"float_tolerance\" given beside "
       "\"float_relative_tolerance\": it sets both tolerances\n"},
      {{"float_absolute_tolerance", "0.1", "float_absolute_tolerance", "0.1"},
       1,
       "judging error: flag \"float_absolute_tolerance\" given twice\n"},
  };
  for (const Row& row : rows) {
    // Joins the flags to name the row in a failure; for the row without flags the trace is empty.
    std::string trace;
    for (const std::string& flag : row.flags) {
      trace += flag + " ";
    }
    SCOPED_TRACE(trace);
    TempDir dir;
    dir.Write("input", "1\n");
    dir.Write("output", "0.4\n");
    dir.Write("answer", "0.3\n");
    // Made anew for each row, so that a message left by an earlier row cannot be read as this
    // one's.
    TempDir feedback;
    std::vector<std::string> args = {"input", "answer", feedback.path()};
    args.insert(args.end(), row.flags.begin(), row.flags.end());
    RunOptions fed;
    fed.standardInput = dir / "output";
    const RunResult run =
        ::Run(CheckersDir + "/float-validator", args, dir.path(), fed);
    EXPECT_EQ(row.exitCode, run.exitCode);
    // The accepted rows expect empty text, so a message written beside an acceptance fails here.
    EXPECT_EQ(row.message, ReadFile(feedback / "judgemessage.txt"));
  }
}

TEST(RealGrammarTest, Table) {
  struct Row {
    const char* text;
    bool valid;
  };
  // A digit is needed on at least one side of the point, and an exponent needs digits of its own,
  // with an optional sign and no point. The whole text must match: "1 " fails for its blank
  // although it starts with a number.
  const Row rows[] = {
      {"5", true},      {"5.", true},      {".5", true},     {"-0.25", true},
      {"+1e10", true},  {"1E-5", true},    {"1.5e+3", true}, {"007", true},
      {".", false},     {"", false},       {"e5", false},    {"1e", false},
      {"1e+", false},   {"0x1p-2", false}, {"inf", false},   {"nan", false},
      {"1.2.3", false}, {"--1", false},    {"1,5", false},   {"1e5.0", false},
      {"+.e1", false},  {"1 ", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ShortText text;
    for (const char* c = row.text; *c != '\0'; ++c) {
      text.Append(*c);
    }
    Real real;
    // Only the acceptance is held here; the values themselves are covered by the tolerance table
    // below.
    EXPECT_EQ(row.valid, ParseReal(text, &real));
  }
}

// Meant for numbers that fit in a ShortText; the longest in the table below, built on zeros199,
// have 208 bytes.
ShortText TextOf(const std::string& bytes) {
  ShortText text;
  for (char c : bytes) {
    text.Append(c);
  }
  return text;
}

TEST(WithinToleranceTest, DecidedExactly) {
  struct Row {
    std::string output;
    std::string answer;
    std::string bound;
    bool relative;
    bool within;
  };
  // Puts a digit far behind the first: "1", 199 zeros and "1", times 10^999800, is 10^1000000 +
  // 10^999800. That differs from 1e1000000 by exactly the bound 1e999800, and ending in 2 instead
  // doubles the difference.
  const std::string zeros199(199, '0');
  // Many rows come in pairs, one exactly on the bound, which is within, and one just beyond. A
  // relative bound scales with the size of the answer and not with its sign: -110 against -100
  // differs by 10, which 0.1 allows, while 90 against -100 differs by 190. With huge exponents the
  // arithmetic must still be exact: 1.5e20000000000000000 less 1e20000000000000000 is
  // 5e19999999999999999, the very bound given.
  const Row rows[] = {
      {"0.3", "0.4", "0.1", false, true},  // |d| = 0.1 exactly
      {"0.4", "0.3", "0.1", false, true},
      {"0.4000000000000000000000000000001", "0.3", "0.1", false, false},
      {"100000000000000000001", "1e20", "0.5", false, false},  // |d| = 1
      {"100000000000000000000.5", "1e20", "0.5", false, true},
      {"9223372036854775808", "9223372036854775809", "0.5", false, false},
      {"0.0", "0", "0", true, true},  // equal, relative only
      {"-0", "0", "0", false, true},
      {"110", "100", "0.1", true, true},  // |d| = 0.1 * 100
      {"110.0000001", "100", "0.1", true, false},
      {"-110", "-100", "0.1", true, true},  // relative to |answer|
      {"90", "-100", "0.1", true, false},
      {"1e-300", "0", "1e-300", false, true},
      {"2e-300", "0", "1e-300", false, false},
      {"1e1000000", "1e1000000", "0", false, true},
      {"1e1000001", "1e1000000", "1e999999", false, false},
      {"1e1000000", "1" + zeros199 + "1e999800", "1e999800", false, true},
      {"1e1000000", "1" + zeros199 + "2e999800", "1e999800", false, false},
      {"1.000001", "1", "1e-6", true, true},
      {"1.0000010000000000000000000000000000000001", "1", "1e-6", true, false},
      {"1e-1000000", "0", "1e-999999", false, true},
      // Exponents beyond 10^15, where a bound that took them as 10^15
      // accepted differences ten thousand times its own.
      {"2e20000000000000000", "1e20000000000000000", "1e19999999999999999",
       false, false},
      {"1.5e20000000000000000", "1e20000000000000000", "5e19999999999999999",
       false, true},
      {"2e1000000000000001", "1e1000000000000001", "2e1000000000000000", false,
       false},
      {"1e999999999999999999", "1e999999999999999999", "0", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.output + " against " + row.answer + " within " +
                 row.bound + (row.relative ? " relative" : " absolute"));
    Real output;
    Real answer;
    Real bound;
    // Stops at a text that does not parse, since a comparison of unset values would say nothing
    // about the tolerance.
    ASSERT_TRUE(ParseReal(TextOf(row.output), &output));
    ASSERT_TRUE(ParseReal(TextOf(row.answer), &answer));
    ASSERT_TRUE(ParseReal(TextOf(row.bound), &bound));
    Tolerance tolerance;
    // Exactly one kind of bound is switched on. Both values are filled in alike, so the result
    // depends on these two switches and not on which value happens to be set.
    tolerance.hasAbsolute = !row.relative;
    tolerance.hasRelative = row.relative;
    tolerance.absolute = bound;
    tolerance.relative = bound;
    EXPECT_EQ(row.within, WithinTolerance(output, answer, tolerance));
  }
}

}  // namespace

}  // namespace intcheck
