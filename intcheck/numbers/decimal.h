#pragma once

// Decimal numbers as the problem package format writes floats, kept exactly,
// and the exact decision of whether a contestant's value lies within a
// tolerance of the jury's. The grammar (decimal only):
//   float        {sign}? {significand} {exponent}?
//   significand  {digit}* "." {digit}+ | {digit}+ "." | {digit}+
//   exponent     [Ee] {sign}? {digit}+        sign [+-]   digit [0-9]
// so "1.", ".5", "-0", "+.5e-3" are numbers and "0x1p-2", "inf", "nan", "1e",
// "." are not. Nothing here is rounded to a binary floating-point number:
// 0.3 against 0.4 with an absolute tolerance of 0.1 is accepted, 10^20 + 1
// against 10^20 with 0.5 is not.

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

// The most significant digits a number may have: those from its first
// digit that is not 0 to its last, so that leading zeros, and zeros at the
// end of the significand, may run to any length.
inline constexpr int DecimalDigitLimit = 1000;
// The greatest magnitude of a number's exponent as scientific notation
// writes it (d.ddd × 10^e), after the point's place is taken into account.
inline constexpr int64_t DecimalExponentLimit = 1000000000000000000;

// A number: sign, significant digits and the exponent of the first one, so
// that the value is d1.d2d3...dn × 10^exponent. Zero has no digits.
struct Decimal {
  bool negative = false;  // never set for zero
  int count = 0;          // significant digits; 0 for zero
  int64_t exponent = 0;   // within ±DecimalExponentLimit; 0 for zero
  // The digits d1...dn as one integer when count is at most 19, else 0.
  uint64_t coefficient = 0;
  // Values 0 to 9, the first and the last never 0; those past count are
  // left as they were, so that a number is made without filling 1000 bytes.
  uint8_t digits[DecimalDigitLimit];
};

enum DecimalStatus : uint8_t {
  DecimalNumber,        // in the grammar and within the limits
  DecimalNotInGrammar,  // not a float of the grammar
  // In the grammar but beyond a limit, which the caller names: a
  // contestant's answer refused, or the jury's a judging error.
  DecimalTooManyDigits,      // more than DecimalDigitLimit significant
  DecimalExponentOutOfRange  // beyond ±DecimalExponentLimit
};

// How a number was written, beside its value, for a reader that takes only
// the fixed form: "-" at most, the integer part "0" or digits that do not
// start with 0, then optionally "." and one or more digits; no exponent, no
// "+", no negative zero ("-0.00"). Counts are of written digits.
struct DecimalForm {
  bool plus = false;
  bool minus = false;
  bool leadingZero = false;  // the integer part has a 0 before another digit
  bool point = false;
  bool exponent = false;
  int64_t integerDigits = 0;
  int64_t fractionDigits = 0;
};

enum DecimalFormFault : uint8_t {
  DecimalFormFixed,  // the fixed form
  DecimalFormPlus,
  DecimalFormExponent,
  DecimalFormLeadingZero,
  DecimalFormNoIntegerDigit,   // ".5"
  DecimalFormNoFractionDigit,  // "5."
  DecimalFormNegativeZero,
};

// What keeps a number of the grammar, of this form and value, from being
// in the fixed form.
DecimalFormFault DecimalFormFaultOf(const DecimalForm& form,
                                    const Decimal& number);

// Reads one token handed in pieces of any size, in constant memory, so that
// a token of any length is read from a stream's buffer as it comes.
class DecimalParser {
 public:
  // A parser made at each read, its digits left unset: they are written
  // before they are read, and clearing them would cost a kilobyte a token.
  DecimalParser() = default;
  // A parser in static storage, constant-initialized (constinit), so that
  // no code runs for it before main.
  struct Constant {};
  constexpr explicit DecimalParser(Constant) : digits_{} {}

  // Takes the next bytes of the token.
  void Feed(const char* bytes, int count);
  // Ends the token: whether it is a number, which is then in *number, and
  // how it was written, in *form when asked for. The parser is ready for
  // the next token.
  DecimalStatus End(Decimal* number, DecimalForm* form = nullptr);

 private:
  enum State : uint8_t {
    StateStart,
    StateSign,
    StateInteger,
    StatePoint,  // a point with no digit before it
    StateFraction,
    StateExponentMark,
    StateExponentSign,
    StateExponent,
    StateInvalid
  };
  State state_ = StateStart;
  bool negative_ = false;
  bool exponentNegative_ = false;
  bool tooManyDigits_ = false;
  int count_ = 0;
  // Digits from the first significant one up to the point, zeros after the
  // point before the first significant digit, and zeros after the last
  // significant digit so far, which count only if another follows.
  int64_t beforePoint_ = 0;
  int64_t leadingZeros_ = 0;
  int64_t pendingZeros_ = 0;
  int64_t exponent_ = 0;  // the written exponent, held at a bound beyond it
  // Whether coefficient_ holds digits_[0..count_) as one integer: set when
  // the token's first piece was read whole by FeedWhole.
  bool hasCoefficient_ = false;
  uint64_t coefficient_ = 0;
  DecimalForm form_;
  bool firstIntegerZero_ = false;
  uint8_t digits_[DecimalDigitLimit];

  bool FeedWhole(const char* bytes, int count);
  void Digit(int digit, bool beforePoint);
  void Reset();
};

// The whole of bytes as one token.
DecimalStatus ParseDecimal(const char* bytes, int count, Decimal* number);

// Less than zero, zero or more than zero as left is less than, equal to or
// greater than right.
int CompareDecimals(const Decimal& left, const Decimal& right);

// The tolerances of a comparison, each one optional. Negative ones are the
// caller's to refuse; here they accept nothing that the other does not.
struct DecimalTolerance {
  bool hasAbsolute = false;
  bool hasRelative = false;
  Decimal absolute;
  Decimal relative;
};

// Whether |output − answer| ≤ absolute, or ≤ relative × |answer|, within
// either when both are set; with neither, whether the two are equal. Exact.
bool DecimalWithinTolerance(const Decimal& output, const Decimal& answer,
                            const DecimalTolerance& tolerance);

// A number as the usual token writes it, for a decision in 128-bit integers
// without the digits one by one: the value is ±coefficient × 10^low.
struct ShortDecimal {
  bool negative = false;     // may be set for zero
  uint64_t coefficient = 0;  // below 10^ShortDecimalDigits; 0 for zero
  int64_t low = 0;
};

// The most digits of a short number from its first that is not 0 to its
// last written one, and the most digits of its written exponent.
inline constexpr int ShortDecimalDigits = 19;
inline constexpr int ShortDecimalExponentDigits = 4;

// Reads the whole of bytes as one token, as ParseDecimal would, when it is a
// number of at most ShortDecimalDigits digits from its first that is not 0
// and at most ShortDecimalExponentDigits of exponent: true, and the same
// value in *number. False for every other token, in the grammar or not,
// which ParseDecimal then reads.
bool ParseShortDecimal(const char* bytes, int count, ShortDecimal* number);

// The short number at the start of bytes, available of them, when the
// buffer holds 17 bytes past its sign: its length, the byte there ending its
// digits (a caller that finds a separator there has read the whole token, as
// ParseShortDecimal would), or 0 for none read so. For tokens read in place,
// without a scan for their end first.
int ParseShortDecimalAt(const char* bytes, int available, ShortDecimal* number);

enum ShortDecision : uint8_t {
  ShortWithin,
  ShortOutside,
  // Beyond what 128 bits hold without loss: the tolerance has more digits
  // than a short number, or the values lie too many places apart.
  ShortUndecided
};

// DecimalWithinTolerance of two short numbers, exactly, in 128-bit integers:
// the same result wherever it decides.
ShortDecision DecideShortDecimals(const ShortDecimal& output,
                                  const ShortDecimal& answer,
                                  const DecimalTolerance& tolerance);

// |output − answer| and |output − answer| / |answer| to six significant
// digits, for messages: "1.00000e-1", "0" for none, "inf" for a difference
// relative to a zero answer. Close to the exact value, not always rounded
// as it would round.
ShortText DecimalDifferenceText(const Decimal& output, const Decimal& answer);
ShortText DecimalRelativeDifferenceText(const Decimal& output,
                                        const Decimal& answer);

// The value for messages: plain ("-0.00125", "1500") when its exponent is
// from -6 to 20, else scientific ("1.5e+300"); exact up to 40 significant
// digits, beyond them the first 40 and "...".
ShortText DecimalValueText(const Decimal& number);

}  // namespace intcheck
