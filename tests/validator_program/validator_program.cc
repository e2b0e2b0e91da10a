// A validator of the test suite built for each convention of validators of
// data (INTCHECK_CONVENTION, from the build). Its arguments choose what it
// reads from the judged stream (standard input), then a line feed and the
// end:
//   mode=int64|integer|decimal  one number in [low, high] (decimal: with
//                               min to max digits after the point)
//   mode=rising                 count decimals a line, the i-th (from 0)
//                               in [low, i + 1], the upper bound written
//                               into the same array each time
//   mode=string|line            one string or line of min to max bytes
//                               over chars (every byte of chars, or all
//                               printable ASCII when not given)
//   mode=pair                   two 64-bit integers in [low, high], one
//                               space apart, on each of count lines
//   mode=sequence               count integers in [low, high] on one line,
//                               in order (any, nondecreasing, increasing,
//                               distinct)
//   mode=tail                   count lines of a string of x (any length),
//                               a space and a digit
//   mode=answer                 (answer validator) the input file's first
//                               integer n, then n integers of the answer
//   mode=flags                  valid, saying the flags given; "verbose" is
//                               a flag without a value
//   mode=early                  valid after reading nothing
//   mode=score                  a score, which no validator of data has

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <intcheck/library/command_line.h>
#include <intcheck/library/flags.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

namespace {

constexpr Flag Flags[] = {{"mode", true},  {"low", true},   {"high", true},
                          {"min", true},   {"max", true},   {"chars", true},
                          {"order", true}, {"count", true}, {"verbose", false}};

const char* Value(const char* name, const char* fallback) {
  const char* value = FlagValue(name);
  return value != nullptr ? value : fallback;
}

int64_t Number(const char* name, int64_t fallback) {
  const char* value = FlagValue(name);
  return value != nullptr ? std::strtoll(value, nullptr, 10) : fallback;
}

bool Is(const char* value, const char* expected) {
  return std::strcmp(value, expected) == 0;
}

CharSet Chars() {
  const char* given = FlagValue("chars");
  if (given == nullptr) {
    return PrintableChars;
  }
  CharSet set;
  for (const char* c = given; *c != '\0'; ++c) {
    const uint8_t b = static_cast<uint8_t>(*c);
    set.words[b >> 6] |= uint64_t{1} << (b & 63);
  }
  return set;
}

int64_t storage[1000];
int64_t sorted[1000];

}  // namespace

int main(int argc, char** argv) {
  DeclareFlags(Flags);
  StartCheck(argc, argv);
  CheckStream& data =
      BuiltConvention == ConventionAnswerValidator ? answerStream : inputStream;
  const char* mode = Value("mode", "int64");
  const char* low = Value("low", "-1000");
  const char* high = Value("high", "1000");
  const int64_t min = Number("min", 0);
  const int64_t max = Number("max", 10);
  const int64_t count = Number("count", 1);
  if (Is(mode, "int64")) {
    ReadStrictInt64(data, "n", Number("low", -1000), Number("high", 1000));
  } else if (Is(mode, "integer")) {
    ReadStrictInteger(data, "n", low, high);
  } else if (Is(mode, "decimal")) {
    ReadStrictDecimal(data, "x", low, high, static_cast<int>(min),
                      static_cast<int>(max));
  } else if (Is(mode, "decimals")) {
    // count decimals a line; the first (read in place when more data
    // follows) and the last (read by the general path) are shown as the
    // refusal, when no value is refused before.
    Real first;
    Real last;
    for (int64_t i = 0; i < count; ++i) {
      last = ReadStrictDecimal(data, "x", low, high, static_cast<int>(min),
                               static_cast<int>(max));
      if (i == 0) {
        first = last;
      }
      if (i + 1 < count) {
        ExpectNewline(data);
      }
    }
    if (count > 1) {
      ExpectNewline(data);
      Finish(VerdictWrongAnswer, Message(first, " ", last));
    }
  } else if (Is(mode, "rising")) {
    char upper[24];
    for (int64_t i = 0; i < count; ++i) {
      snprintf(upper, sizeof upper, "%lld", static_cast<long long>(i + 1));
      ReadStrictDecimal(data, "x", low, upper, static_cast<int>(min),
                        static_cast<int>(max));
      if (i + 1 < count) {
        ExpectNewline(data);
      }
    }
  } else if (Is(mode, "string")) {
    ReadStrictString(data, "s", static_cast<int>(min), static_cast<int>(max),
                     Chars());
  } else if (Is(mode, "line")) {
    ReadStrictLine(data, "line", static_cast<int>(min), static_cast<int>(max),
                   Chars());
    Finish(VerdictOk, u8"");
  } else if (Is(mode, "pair")) {
    for (int64_t i = 0; i < count; ++i) {
      ReadStrictInt64(data, "a", Number("low", -1000), Number("high", 1000));
      ExpectSpace(data);
      ReadStrictInt64(data, "b", Number("low", -1000), Number("high", 1000));
      if (i + 1 < count) {
        ExpectNewline(data);
      }
    }
  } else if (Is(mode, "sequence")) {
    const char* order = Value("order", "any");
    const int64_t lowest = Number("low", -1000);
    const int64_t highest = Number("high", 1000);
    if (Is(order, "distinct")) {
      ReadDistinctInt64s(data, "a", count, lowest, highest, storage, sorted);
    } else {
      ReadStrictInt64s(data, "a", count, lowest, highest,
                       Is(order, "increasing")      ? OrderIncreasing
                       : Is(order, "nondecreasing") ? OrderNonDecreasing
                                                    : OrderAny,
                       storage);
    }
  } else if (Is(mode, "tail")) {
    for (int64_t i = 0; i < count; ++i) {
      ExpectStrictString(data, "s", 1, 1000000, CharSet::Of("x"));
      ExpectSpace(data);
      ReadStrictInt64(data, "n", 0, 9);
      if (i + 1 < count) {
        ExpectNewline(data);
      }
    }
  } else if (Is(mode, "answer")) {
    const int64_t n = ReadStrictInt64(inputStream, "n", 1, 1000);
    ForEachStrictInt64(data, "a", n, 0, 9, OrderAny, [](int64_t, int64_t) {});
  } else if (Is(mode, "flags")) {
    ShortText given;
    if (FlagGiven("verbose")) {
      given.Append(Text(u8"verbose"));
    }
    if (FlagGiven("low") && given.length > 0) {
      given.Append(' ');
    }
    if (FlagGiven("low")) {
      given.Append(Text(u8"low=") + RawText(FlagValue("low")));
    }
    Finish(VerdictOk, Message(given));
  } else if (Is(mode, "score")) {
    FinishWithScore({1, 2}, "half");
  } else if (Is(mode, "early")) {
    Finish(VerdictOk, u8"");
  }
  ExpectNewline(data);
  ExpectEnd(data);
  Finish(VerdictOk, u8"");
}
