// Fuzz target: whole checks of intcheck-tokens, in-process, through the
// fuzzing platform. The input chooses the flags (case_sensitive,
// space_change_sensitive, the tolerances and their values) and how many
// bytes one read returns, so that tokens and whitespace runs break across
// the pieces at every place, and holds the output and the answer. The exit
// code is held against a model written apart from the library: tokens split
// with std::string, ASCII folding, whitespace runs compared whole, and
// numbers read and decided as exact rationals of GMP (reference_decimal.h).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_platform.h"
#include "fuzz/reference_decimal.h"
#include "fuzz/whole_check.h"
#include <intcheck/compare/tokens.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/flags.h>

namespace intcheck {

namespace {

int TokensMain(int argc, char** argv) {
  StartCheck(argc, argv, ConventionValidator);
  static TokenRules rules;
  ReadTokenRules(&rules);
  CompareTokens(rules);
}

const char* const ToleranceValues[] = {"0",   "1e-6", "0.1",    "1",
                                       "0.5", "100",  "2.5e-3", "1e-1000"};

bool IsWhitespace(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

// The whitespace runs and tokens of a file: runs[i] before tokens[i], and
// runs.back() after the last.
struct Split {
  std::vector<std::string> runs;
  std::vector<std::string> tokens;
};

Split SplitTokens(const std::string& bytes) {
  Split split;
  size_t i = 0;
  for (;;) {
    const size_t start = i;
    while (i < bytes.size() && IsWhitespace(bytes[i])) {
      ++i;
    }
    split.runs.push_back(bytes.substr(start, i - start));
    if (i == bytes.size()) {
      return split;
    }
    const size_t token = i;
    while (i < bytes.size() && !IsWhitespace(bytes[i])) {
      ++i;
    }
    split.tokens.push_back(bytes.substr(token, i - token));
  }
}

std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c + ('a' - 'A'));
    }
  }
  return text;
}

struct Rules {
  bool caseSensitive;
  bool spaceSensitive;
  const char* absolute;  // nullptr when not given
  const char* relative;
};

// The exit code the check must end with, or -1 where the model cannot tell
// (a number too large for a rational of GMP).
int Expected(const Split& output, const Split& answer, const Rules& rules) {
  const size_t count = output.tokens.size() < answer.tokens.size()
                           ? output.tokens.size()
                           : answer.tokens.size();
  ReferenceDecimal absolute, relative;
  if (rules.absolute != nullptr) {
    ReferenceParseDecimal(rules.absolute, &absolute);
  }
  if (rules.relative != nullptr) {
    ReferenceParseDecimal(rules.relative, &relative);
  }
  for (size_t i = 0; i <= count; ++i) {
    // Where the counts differ, the last run compared is one side's run
    // before a token: a rejection either way.
    if (rules.spaceSensitive && output.runs[i] != answer.runs[i]) {
      return 43;
    }
    if (i == count) {
      break;
    }
    const std::string& s = output.tokens[i];
    const std::string& a = answer.tokens[i];
    const bool same = rules.caseSensitive ? s == a : Folded(s) == Folded(a);
    if (same) {
      continue;
    }
    if (rules.absolute != nullptr || rules.relative != nullptr) {
      ReferenceDecimal jury, contestant;
      ReferenceParseDecimal(a, &jury);
      if (jury.status != ReferenceNotInGrammar) {
        if (jury.status != ReferenceNumber) {
          return 1;
        }
        ReferenceParseDecimal(s, &contestant);
        if (contestant.status != ReferenceNumber) {
          return 43;
        }
        if (!contestant.hasValue || !jury.hasValue) {
          return -1;
        }
        if (!ReferenceWithinTolerance(
                contestant.value, jury.value,
                rules.absolute != nullptr ? &absolute.value : nullptr,
                rules.relative != nullptr ? &relative.value : nullptr)) {
          return 43;
        }
        continue;
      }
    }
    return 43;
  }
  return output.tokens.size() == answer.tokens.size() ? 42 : 43;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeclareFlags(TokenFlags);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t Header = 4;
  if (size < Header) {
    return 0;
  }
  const uint8_t choice = data[0];
  const char* const value = ToleranceValues[choice >> 5];
  const char* const other = ToleranceValues[(choice >> 5) ^ 3];
  Rules rules = {(choice & 1) != 0, (choice & 2) != 0, nullptr, nullptr};
  std::vector<std::string> arguments = {"intcheck-tokens", "input", "answer",
                                        "feedback"};
  if (rules.caseSensitive) {
    arguments.push_back(FlagCaseSensitive);
  }
  if (rules.spaceSensitive) {
    arguments.push_back(FlagSpaceChangeSensitive);
  }
  switch ((choice >> 2) & 7) {
    case 1:
      arguments.insert(arguments.end(), {FlagFloatAbsoluteTolerance, value});
      rules.absolute = value;
      break;
    case 2:
      arguments.insert(arguments.end(), {FlagFloatRelativeTolerance, value});
      rules.relative = value;
      break;
    case 3:
    case 4:
      arguments.insert(arguments.end(), {FlagFloatTolerance, value});
      rules.absolute = value;
      rules.relative = value;
      break;
    case 5:
      arguments.insert(arguments.end(), {FlagFloatAbsoluteTolerance, value,
                                         FlagFloatRelativeTolerance, other});
      rules.absolute = value;
      rules.relative = other;
      break;
    default:
      break;
  }
  size_t outputLength = static_cast<size_t>(data[2] | data[3] << 8);
  outputLength = outputLength < size - Header ? outputLength : size - Header;
  FileSetup output, answer, input;
  output.bytes.assign(reinterpret_cast<const char*>(data + Header),
                      outputLength);
  answer.bytes.assign(
      reinterpret_cast<const char*>(data + Header) + outputLength,
      size - Header - outputLength);

  fuzzWorld.fileCount = 0;
  AddFuzzFile(input, "input");
  AddFuzzFile(answer, "answer");
  fuzzWorld.standardInput = AddFuzzFile(output, "stdin");
  fuzzWorld.chunk = data[1] == 0 ? CheckStream::BufferSize : data[1];
  fuzzWorld.absentBySystem = false;
  fuzzWorld.createFails = false;
  fuzzWorld.writeFails = false;
  fuzzWorld.closeFails = false;
  fuzzWorld.replaceFails = false;
  fuzzWorld.standardOutputFails = false;
  fuzzWorld.standardErrorFails = false;
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  ResetLibrary();
  const int exitCode = FuzzRunProcess(
      TokensMain, static_cast<int>(arguments.size()), argv.data());
  const int expected =
      Expected(SplitTokens(output.bytes), SplitTokens(answer.bytes), rules);
  if (expected >= 0 && exitCode != expected) {
    fprintf(
        stderr,
        "exit %d, expected %d\noutput \"%s\"\nanswer \"%s\"\n"
        "judgemessage.txt \"%s\"\n",
        exitCode, expected, Printable(output.bytes).c_str(),
        Printable(answer.bytes).c_str(),
        Printable(std::string(fuzzWorld.written.bytes, fuzzWorld.written.count))
            .c_str());
    abort();
  }
  return 0;
}

}  // namespace intcheck
