#pragma once

// Verdicts and the one way a check ends.

#include <cstdint>

#include "library/short_text.h"

// The outcome of a check. 3 and 4 are not valid; 6 to 127 and every
// negative code are partial credit, numbered from VerdictPartialBase.
using VerdictCode = int8_t;

inline constexpr VerdictCode VerdictOk = 0;
inline constexpr VerdictCode VerdictWrongAnswer = 1;
inline constexpr VerdictCode VerdictFormatError = 2;
inline constexpr VerdictCode VerdictCheckerError = 5;
inline constexpr VerdictCode VerdictPartialBase = 6;

// The whole path of the result file to write; empty when none was asked for.
// Emptied when the verdict becomes a checker error, which is never written
// to a file.
extern const char* resultPath;

// Ends the check with a verdict: shows it on the console or writes the result
// file, closes the streams and ends the process with the verdict's exit code.
// An accepted verdict becomes a format error when the contestant's output
// holds more than blanks.
[[noreturn]] void Finish(VerdictCode code, const ShortText& comment);
