#pragma once

// Readers of the common answers: 64-bit integers, integers of any size,
// words, lines and floating-point numbers, one at a time or as a sequence.
// Each takes a name for its messages and, when the value is missing or
// malformed, ends the check by the stream's role (a format error in the
// contestant's output, a checker error in the jury's files) with a message
// that names the value and where reading failed, the line and the token:
//   max: expected a 64-bit integer, found "12a" (line 3, token 5)
// A value handed to the checker has a fixed capacity, stated below; beyond it
// the value is a problem of its stream that names the limit. Values of any
// length, such as integers of any size and floating-point numbers, are read
// piece by piece as they stream; words and lines of any length go to the
// checker's own storage, or piece by piece to a call of its own. Nothing here
// allocates.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/flags.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

// The name of a value in messages: a literal or other UTF-8 text as the
// checker's source writes it ("n"), or a composed one (Message("point ", i,
// ", y")); and for a value of a sequence its index from 1 ("the 3rd value of
// the permutation"). It points to its text, copying nothing: made in the call
// that reads, a temporary Message lives as long as it is needed; a ValueName
// kept beyond that statement must point to a Comment that outlives it.
struct ValueName {
  const char* name = "";
  const Comment* composed = nullptr;  // the name when set, in place of name
  int64_t index = 0;                  // 0: a value of its own

  ValueName(const char* valueName) : name(valueName) {}  // NOLINT: implicit
  ValueName(const Comment& valueName)                    // NOLINT: implicit
      : composed(&valueName) {}
  ValueName(const char* valueName, int64_t valueIndex)
      : name(valueName), index(valueIndex) {}
  // The same name with another index, 0 for the value of its own.
  ValueName(const ValueName& base, int64_t valueIndex)
      : name(base.name), composed(base.composed), index(valueIndex) {}
};

// The name as messages of the active convention show it: CP866 in the
// classic one, UTF-8 in the others.
ShortText NameText(const ValueName& name);

// A value's name as a part of a Message: Message("the sum of ", name).
void AppendToMessage(Comment& message, const ValueName& name);

// A decimal integer from -2^63 to 2^63 - 1: an optional sign, then digits,
// leading zeros allowed (any number of them); no "$" hexadecimal.
int64_t ReadInt64(CheckStream& stream, const ValueName& name);

// A word: a token of at most WordCapacity bytes, any bytes but blanks.
inline constexpr int WordCapacity = ShortText::Capacity;
ShortText ReadWord(CheckStream& stream, const ValueName& name);

// Reads the next word of the output and of the answer (the answer's first)
// and compares them as they stream from both files, storing neither, of any
// length: when they differ, a wrong answer that names the value and shows
// both around their first difference, its byte, and where the output's word
// is:
//   w: "abc" differs from the jury's "abd" at byte 3 (line 2, token 3)
// With ignoringCase, ASCII A-Z are taken as a-z.
void ExpectSameWord(const ValueName& name, bool ignoringCase = false);

// Whether two words are equal when ASCII A-Z are taken as a-z; no other
// byte folds.
bool SameWordIgnoringCase(const ShortText& left, const ShortText& right);

// The rest of the current line, from the look-ahead up to the line feed,
// which is taken too; a carriage return before it is dropped. At most
// LineCapacity bytes. At the end of the data there is no line.
inline constexpr int LineCapacity = ShortText::Capacity;
ShortText ReadLine(CheckStream& stream, const ValueName& name);

// A word or a line of any length into the checker's own storage, such as
// a `static char word[1 << 20]`: the value is storage's first bytes, which
// the view returned shows (no '\0' is added); one longer than storage is a
// problem of its stream that names the limit, as the readers above.
std::string_view ReadWord(CheckStream& stream, const ValueName& name,
                          std::span<char> storage);
std::string_view ReadLine(CheckStream& stream, const ValueName& name,
                          std::span<char> storage);

namespace readers_detail {
using PieceCall = void (*)(void* each, std::string_view piece);
void ForEachWordPiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each);
void ForEachLinePiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each);
}  // namespace readers_detail

// A word or a line of any length, stored nowhere: each(piece) is called on
// each piece of it in order, a std::string_view valid during the call: for a
// word each run of it that the stream's buffer holds, for a line up to 256
// bytes at a time. No piece is empty; an empty line has none. The end of the
// data, where a value is expected, is a problem as for ReadWord and
// ReadLine.
template <class Each>
void ForEachWordPiece(CheckStream& stream, const ValueName& name, Each each) {
  readers_detail::ForEachWordPiece(
      stream, name,
      [](void* context, std::string_view piece) {
        (*static_cast<Each*>(context))(piece);
      },
      &each);
}
template <class Each>
void ForEachLinePiece(CheckStream& stream, const ValueName& name, Each each) {
  readers_detail::ForEachLinePiece(
      stream, name,
      [](void* context, std::string_view piece) {
        (*static_cast<Each*>(context))(piece);
      },
      &each);
}

// The same into a string that grows, such as a std::string, for a checker
// that allocates: *text is cleared, then holds the value. A template,
// instantiated in the checker's code: the library itself allocates nothing.
template <class String>
requires requires(String& s, std::string_view piece) {
  s.clear();
  s.append(piece.data(), piece.size());
}
void ReadWordInto(CheckStream& stream, const ValueName& name, String* text) {
  text->clear();
  ForEachWordPiece(stream, name, [text](std::string_view piece) {
    text->append(piece.data(), piece.size());
  });
}
template <class String>
requires requires(String& s, std::string_view piece) {
  s.clear();
  s.append(piece.data(), piece.size());
}
void ReadLineInto(CheckStream& stream, const ValueName& name, String* text) {
  text->clear();
  ForEachLinePiece(stream, name, [text](std::string_view piece) {
    text->append(piece.data(), piece.size());
  });
}

// A floating-point number in the problem package format's grammar, decimal
// only: an optional sign, digits with at most one point and at least one
// digit ("5", "5.", ".5", "-0.25"), then optionally "e" or "E", an optional
// sign and digits. No hexadecimal, infinity or NaN. Held as its exact
// decimal value (numbers/decimal.h), so that it is compared exactly and a
// token of any length is read in constant memory; beyond DecimalDigitLimit
// significant digits or an exponent beyond ±DecimalExponentLimit it is a
// problem of its stream that names the limit. About 1 KB: an array of
// many is better decided value by value, as ExpectReal does.
using Real = Decimal;
Real ReadReal(CheckStream& stream, const ValueName& name);

// Whether a text follows the grammar of a Real within its limits; sets *real
// when it does.
bool ParseReal(const ShortText& text, Real* real);

// The jury's tolerance, such as a flag's value: a text that is not a
// non-negative Real is a checker error that names it.
Real RealFromJury(const char* text, const ValueName& name);

// Accepted differences: |output - answer| <= absolute, or <= relative *
// |answer|; with neither bound set, only equal values. The numbers' own
// type, so that it reaches the decision without a copy.
using Tolerance = DecimalTolerance;

// Whether the output lies within the tolerance of the answer, decided
// exactly on the decimal values (0.4 against 0.3 lies within 0.1).
inline bool WithinTolerance(const Real& output, const Real& answer,
                            const Tolerance& tolerance) {
  return DecimalWithinTolerance(output, answer, tolerance);
}

// The flags of the problem package format's default output validator that
// set a tolerance, each followed by its value: float_absolute_tolerance ε,
// float_relative_tolerance ε and float_tolerance ε (both). A checker that
// takes them declares them before StartCheck (DeclareFlags; a checker with
// flags of its own declares these among them).
inline constexpr char FlagFloatAbsoluteTolerance[] = "float_absolute_tolerance";
inline constexpr char FlagFloatRelativeTolerance[] = "float_relative_tolerance";
inline constexpr char FlagFloatTolerance[] = "float_tolerance";
inline constexpr Flag ToleranceFlags[] = {{FlagFloatAbsoluteTolerance, true},
                                          {FlagFloatRelativeTolerance, true},
                                          {FlagFloatTolerance, true}};

// The tolerances as messages show them: each value as given when it has at
// most 20 bytes, else by its significant digits (DecimalValueText, such as
// 1e-4999); empty for a bound not set.
struct ToleranceTexts {
  ShortText absolute;
  ShortText relative;
};

// The tolerance the flags of ToleranceFlags give (after StartCheck), by the
// default output validator's rules: float_tolerance beside another, and a
// value that is not a number of the grammar at least 0 or lies beyond its
// limits, are checker errors that name the flag (a flag given twice already
// is one); so is a call without ToleranceFlags declared. When none is
// given, or in a convention without flags, fallback
// sets both bounds as float_tolerance would (RealFromJury's rules), and
// nullptr sets none, so that only equal values are accepted. shown, when
// not nullptr, gets the texts of the bounds set.
Tolerance ToleranceFromFlags(const char* fallback,
                             ToleranceTexts* shown = nullptr);
// The same into *tolerance, for a Tolerance (2 KB) kept in static storage.
void ReadToleranceFlags(const char* fallback, Tolerance* tolerance,
                        ToleranceTexts* shown = nullptr);

// Reads the next Real of the output and of the answer (the answer's first)
// and ends the check with a wrong answer that names the value when the
// output's lies outside the tolerance.
void ExpectReal(const ValueName& name, const Tolerance& tolerance);

// Ends the check with ExpectReal's wrong answer: the two values and their
// differences against the tolerance's bounds, for a checker that decides
// itself.
[[noreturn]] void FinishOutsideTolerance(const ValueName& name,
                                         const Real& output, const Real& answer,
                                         const Tolerance& tolerance);

// Reads the next integer, of any length, of the output and of the answer
// and compares them exactly as they stream from both files, a piece of each
// buffer at a time: below, at or above zero as the contestant's is less
// than, equal to or greater than the jury's. The texts are the two values as
// messages show them. A problem of the answer's is told before one of the
// output's.
int CompareIntegers(const ValueName& name, ShortText* contestant,
                    ShortText* jury);

// CompareIntegers, ending the check with a wrong answer that names the value
// and says which is the greater when they differ.
void ExpectInteger(const ValueName& name);

// Ends the check with a wrong answer about one value: its name, then the
// message.
[[noreturn]] void FinishWrongValue(const ValueName& name,
                                   const Comment& message);
// A ShortText is no message (see Finish): give a literal or Message(...).
void FinishWrongValue(const ValueName& name, const ShortText& message) = delete;

// The sequence readers: count values, each named by its index from 1 as the
// sequence's value (name.index is ignored). ForEachValue calls each(i,
// valueName) for i from 0 to count - 1, reading nothing itself; ReadSequence
// reads the values into values[0..count) with read(stream, valueName), such
// as ReadInt64. A count beyond the array's capacity is a checker error.
template <class Each>
void ForEachValue(int64_t count, const ValueName& name, Each each) {
  for (int64_t i = 0; i < count; ++i) {
    each(i, ValueName(name, i + 1));
  }
}

// Ends the check with a checker error: a sequence longer than its array.
[[noreturn]] void FinishSequenceTooLong(const ValueName& name, int64_t count,
                                        int64_t capacity);

template <class T, int N, class Read>
void ReadSequence(CheckStream& stream, int64_t count, const ValueName& name,
                  T (&values)[N], Read read) {
  if (count > N) {
    FinishSequenceTooLong(name, count, N);
  }
  ForEachValue(count, name, [&](int64_t i, const ValueName& valueName) {
    values[i] = read(stream, valueName);
  });
}

}  // namespace intcheck
