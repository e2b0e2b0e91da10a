#pragma once

// The calling conventions a checker can serve: how the testing system passes
// the files, how they are opened, where the verdict goes and in which
// language. One is chosen at start-up; the verdict logic is the same in all.

#include <cstdint>

namespace intcheck {

enum Convention : uint8_t {
  // "input output answer [result]": every file also opens for reading and
  // writing; the verdict on the console or in the result file and as the
  // exit code; texts Russian, in code page 866.
  ConventionClassic,
  // A problem package's output validator, "input answer feedback_dir <
  // output": files opened read-only; one line in feedback_dir/judgemessage.txt
  // and on standard error; exit 42 accepted, 43 rejected, 1 judging error.
  ConventionValidator,
  // A CMS checker, "input answer output": files opened read-only; the
  // outcome on standard output, the message on standard error; exit 0, or 1
  // for a fault of the jury or the call.
  ConventionCms,
  // An ejudge checker, "input output correct [info...]": files opened
  // read-only; the message on standard error; exit 0 accepted, 4 format
  // error, 5 wrong answer, 6 checker error.
  ConventionEjudge,
  // A problem package's input validator, "validator [arguments] < input":
  // the input on standard input (inputStream), read as the data judged;
  // the reason on standard error, no file written unless the call asks for
  // --constraints_file; exit 42 valid, 43 invalid, 1 a fault of the
  // validator or of its call.
  ConventionInputValidator,
  // A problem package's answer validator, "validator input [arguments] <
  // answer": the answer on standard input (answerStream) judged, the input
  // file read as the jury's; the rest as the input validator's.
  ConventionAnswerValidator,
  // A validator called as a Unix program, "validator [arguments] < input":
  // as the input validator, but exit 0 valid, 1 invalid, 2 a fault of the
  // validator or of its call.
  ConventionPlainValidator,
};

// The convention a checker is built for, when its build names one with
// INTCHECK_CONVENTION (a Convention enumerator, such as ConventionCms; the
// CMake targets intcheck::cms and the like and the pkg-config modules
// intcheck-cms and the like set it); classic otherwise. StartCheck(argc,
// argv) starts the check in it, so one source serves every convention.
#ifndef INTCHECK_CONVENTION
#define INTCHECK_CONVENTION ConventionClassic
#endif
inline constexpr Convention BuiltConvention = INTCHECK_CONVENTION;

// What a convention decides besides its command line and its way out.
struct ConventionRules {
  bool english;        // texts in English and UTF-8, else Russian in CP866
  bool measuresFiles;  // each file opened again for reading and writing
  bool usesConsole;    // the verdict is shown on the console
  bool partialCredit;  // partial-credit codes are verdicts of their own
  bool scores;         // a check may end with a score
  // Tokens of the problem package format: six whitespace bytes, byte 26 a
  // token's like any other, tokens of any length; else the classic ones.
  bool packageTokens;
  bool hexIntegers;  // ReadNumber takes "$" hexadecimal
};

inline constexpr ConventionRules ConventionTable[] = {
    {false, true, true, true, false, false, true},   // ConventionClassic
    {true, false, false, false, true, true, false},  // ConventionValidator
    {true, false, false, false, true, true, false},  // ConventionCms
    {true, false, false, false, true, true, false},  // ConventionEjudge
    {true, false, false, false, false, true,
     false},  // ConventionInputValidator
    {true, false, false, false, false, true,
     false},  // ConventionAnswerValidator
    {true, false, false, false, false, true,
     false},  // ConventionPlainValidator
};

// The convention of the check, set by StartCheck; classic until then.
extern Convention activeConvention;

inline const ConventionRules& ActiveRules() {
  return ConventionTable[activeConvention];
}

}  // namespace intcheck
