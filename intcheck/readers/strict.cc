#include <intcheck/readers/strict.h>

#include <bit>
#include <cstring>

#include <intcheck/library/bounds.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/numbers/integer_tokens.h>
#include <intcheck/numbers/powers_of_ten.h>
#include <intcheck/readers/token_scan.h>

namespace intcheck {

namespace {

using namespace token_scan;

// What a strict reader expects, for "expected ..., found ...".
constexpr ShortText Int64Kind[2] = {Text(u8"64-битное целое число"),
                                    Text(u8"a 64-bit integer")};
constexpr ShortText IntegerKind[2] = {Text(u8"целое число"),
                                      Text(u8"an integer")};
constexpr ShortText DecimalKind[2] = {Text(u8"десятичное число"),
                                      Text(u8"a decimal number")};
constexpr ShortText StringKind[2] = {Text(u8"строка"), Text(u8"a string")};

constexpr ShortText ValueExpectedForm[2] = {
    Text(u8"ожидалось \x01, найдено \x02"),
    Text(u8"expected \x01, found \x02")};
constexpr ShortText NotCanonicalForm[2] = {
    Text(u8"\x01 записано не в каноническом виде: \x02"),
    Text(u8"\x01 is not written canonically: \x02")};
constexpr ShortText BelowForm[2] = {
    Text(u8"\x01 меньше наименьшего допустимого значения \x02"),
    Text(u8"\x01 is below the lowest value \x02")};
constexpr ShortText AboveForm[2] = {
    Text(u8"\x01 больше наибольшего допустимого значения \x02"),
    Text(u8"\x01 is above the highest value \x02")};
constexpr ShortText FewDecimalsForm[2] = {
    Text(u8"\x01: цифр после точки меньше \x02"),
    Text(u8"\x01 has fewer than \x02 digits after the point")};
constexpr ShortText ManyDecimalsForm[2] = {
    Text(u8"\x01: цифр после точки больше \x02"),
    Text(u8"\x01 has more than \x02 digits after the point")};
constexpr ShortText ShortForm[2] = {Text(u8"длина \x01 меньше \x02"),
                                    Text(u8"a length of \x01, below \x02")};
constexpr ShortText LongForm[2] = {Text(u8"длина больше \x01"),
                                   Text(u8"longer than \x01")};
constexpr ShortText CharForm[2] = {Text(u8"недопустимый символ: \x01"),
                                   Text(u8"\x01 is not an allowed character")};
constexpr ShortText LongIntegerForm[2] = {
    Text(u8"целое число длиннее 255 знаков"),
    Text(u8"an integer longer than 255 characters")};
constexpr ShortText BadBoundForm[2] = {
    Text(u8"граница \"\x01\" записана неверно"),
    Text(u8"the bound \"\x01\" is not a number of its kind")};
constexpr ShortText CapacityForm[2] = {
    Text(u8"наибольшая длина \x01 больше \x02"),
    Text(u8"a longest length of \x01, beyond \x02")};
constexpr ShortText DecreasingForm[2] = {
    Text(u8"\x01 меньше предыдущего значения \x02"),
    Text(u8"\x01 is less than the value before it, \x02")};
constexpr ShortText NotIncreasingForm[2] = {
    Text(u8"\x01 не больше предыдущего значения \x02"),
    Text(u8"\x01 is not greater than the value before it, \x02")};
constexpr ShortText RepeatedForm[2] = {Text(u8"значения \x01 совпадают: \x02"),
                                       Text(u8"values \x01 are equal: \x02")};
constexpr ShortText AndForm[2] = {Text(u8"\x01 и \x02"),
                                  Text(u8"\x01 and \x02")};
constexpr ShortText StorageForm[2] = {
    Text(u8"\x01 значений не помещаются в массив из \x02"),
    Text(u8"\x01 values do not fit in an array of \x02")};

constexpr ShortText IntegerFormFaults[][2] = {
    {},  // IntegerCanonical
    {Text(u8"знак плюс"), Text(u8"a plus sign")},
    {Text(u8"ведущий ноль"), Text(u8"a leading zero")},
    {Text(u8"отрицательный ноль"), Text(u8"a negative zero")},
};
constexpr ShortText DecimalFormFaults[][2] = {
    {},  // DecimalFormFixed
    {Text(u8"знак плюс"), Text(u8"a plus sign")},
    {Text(u8"порядок"), Text(u8"an exponent")},
    {Text(u8"ведущий ноль"), Text(u8"a leading zero")},
    {Text(u8"нет цифры перед точкой"), Text(u8"no digit before the point")},
    {Text(u8"нет цифры после точки"), Text(u8"no digit after the point")},
    {Text(u8"отрицательный ноль"), Text(u8"a negative zero")},
};

ShortText QuotedToken(const ShortText& token) {
  return RawText("\"") + MessageValue(token) + RawText("\"");
}

// Ends the check for a value at offset: its name, then what.
[[noreturn]] void FailValue(const CheckStream& stream, const ValueName& name,
                            int64_t offset, const ShortText& what) {
  FailAt(stream, offset, NameText(name) + RawText(": ") + what);
}

// A fault of the validator's own call of a reader, such as a bound.
[[noreturn]] void FailCall(const ValueName& name, const ShortText& what) {
  FinishEncoded(VerdictCheckerError,
                NameText(ValueName(name, 0)) + RawText(": ") + what);
}

// A stream never opened, before the check was started, or a jury's file
// that could not be opened, which says why; a lazy stream's look-ahead
// fetched first.
void CheckOpened(CheckStream& stream) {
  stream.Ready();
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // ends the check: it was not started
  }
  if (!stream.isOpen && stream.openFault != OpenFaultNone) {
    stream.ReportNoInteger();
  }
}

// A value starts at the look-ahead: a token byte, counted as a token.
void BeginValue(CheckStream& stream, const ValueName& name,
                const PhraseForms& kind) {
  CheckOpened(stream);
  if (stream.AtEnd() || stream.IsSeparator(stream.current)) {
    FailValue(stream, name, stream.LookAheadOffset(),
              Fill(ValueExpectedForm, Fill(kind), LookAheadShown(stream)));
  }
  ++stream.tokens;
}

// The token from the look-ahead on, its first 255 bytes kept: *longer
// tells whether there were more.
ShortText TakeValueToken(CheckStream& stream, bool* longer) {
  TokenStart start;
  *longer = false;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    *longer = !start.Keep(bytes, count) || *longer;
  });
  return start.Text();
}

// Ends the check for a value below or above its bounds; the texts are made
// only then.
template <class Shown>
void CheckRange(const CheckStream& stream, const ValueName& name,
                int64_t offset, bool belowLow, bool aboveHigh, Shown shown) {
  if (belowLow || aboveHigh) {
    ShortText value;
    ShortText low;
    ShortText high;
    shown(&value, &low, &high);
    FailValue(
        stream, name, offset,
        belowLow ? Fill(BelowForm, value, low) : Fill(AboveForm, value, high));
  }
}

[[gnu::noinline]] int64_t ReadStrictInt64Token(CheckStream& stream,
                                               const ValueName& name,
                                               int64_t low, int64_t high) {
  BeginValue(stream, name, Int64Kind);
  const int64_t offset = stream.LookAheadOffset();
  Int64Parse parse;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (parse.valid) {
      parse.Feed(bytes, count);
    }
    start.Keep(bytes, count);
  });
  const ShortText token = start.Text();
  if (!parse.valid || !parse.digits) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(Int64Kind), QuotedToken(token)));
  }
  const IntegerForm form = IntegerFormOf(
      reinterpret_cast<const uint8_t*>(token.bytes), token.length);
  if (form != IntegerCanonical) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(IntegerFormFaults[form])));
  }
  const int64_t value = parse.Value();
  CheckRange(
      stream, name, offset, value<low, value> high,
      [&](ShortText* shownValue, ShortText* shownLow, ShortText* shownHigh) {
        *shownValue = DecimalText(value);
        *shownLow = DecimalText(low);
        *shownHigh = DecimalText(high);
      });
  return value;
}

// Notes a value of another kind than a 64-bit integer, shown as text, by
// its order against the lowest and highest so far (compare(a, b) < 0 when a
// is the lesser).
template <class Compare>
void NoteTextBound(const ValueName& name, const ShortText& value,
                   const char* low, const char* high, Compare compare) {
  bool made = false;
  BoundRecord& record =
      FindBoundRecord(NameText(ValueName(name, 0)), false, &made);
  if (made) {
    record.lowest = value;
    record.highest = value;
    record.low = RawText(low);
    record.high = RawText(high);
    return;
  }
  if (compare(value, record.lowest) < 0) {
    record.lowest = value;
  }
  if (compare(value, record.highest) > 0) {
    record.highest = value;
  }
}

LongInteger IntegerBound(const ValueName& name, const char* text) {
  LongInteger value;
  const ShortText bound = RawText(text);
  if (!ParseLongInteger(bound, &value) ||
      IntegerFormOf(reinterpret_cast<const uint8_t*>(bound.bytes),
                    bound.length) != IntegerCanonical) {
    FailCall(name, Fill(BadBoundForm, MessageValue(bound)));
  }
  return value;
}

// The most digits a decimal read in place may have: its value times
// 10^decimals then lies below 10^18, within 64 bits with room to spare.
constexpr int ScaledDigits = 18;

// A bound B times 10^d for each count d of decimals a value may have, as
// the least and the greatest integer on either side of it (the same when
// it is one), held within +-2^62: a value m / 10^d with |m| < 10^18 is
// below B when m < least[d], above it when m > greatest[d].
struct ScaledBound {
  int64_t least[ScaledDigits + 1];
  int64_t greatest[ScaledDigits + 1];
};

ScaledBound ScaledBoundOf(const Decimal& bound) {
  constexpr int64_t Far = int64_t{1} << 62;
  ScaledBound scaled;
  for (int d = 0; d <= ScaledDigits; ++d) {
    // The whole part of |B| 10^d and whether nothing follows it.
    int64_t whole = 0;
    bool exact = true;
    bool far = false;
    if (bound.count > 0) {
      const int64_t shift = bound.exponent + d - (bound.count - 1);
      const int64_t wholeDigits = bound.count + shift;
      if (wholeDigits > ScaledDigits) {
        far = true;
      } else if (shift >= 0) {
        whole = static_cast<int64_t>(bound.coefficient);
        for (int64_t i = 0; i < shift; ++i) {
          whole *= 10;
        }
      } else {
        exact = false;  // its last digit, never 0, lies past the point
        for (int64_t i = 0; i < wholeDigits; ++i) {
          whole = whole * 10 + bound.digits[i];
        }
      }
    }
    if (far) {
      scaled.least[d] = scaled.greatest[d] = bound.negative ? -Far : Far;
    } else if (bound.negative) {
      scaled.least[d] = -whole;
      scaled.greatest[d] = -whole - !exact;
    } else {
      scaled.least[d] = whole + !exact;
      scaled.greatest[d] = whole;
    }
  }
  return scaled;
}

// The decimal bounds of the last calls, parsed once each: a validator
// names the same few literals again and again.
struct DecimalBound {
  ShortText text;  // empty: no bound held
  Decimal value;
  ScaledBound scaled;
};
constexpr int DecimalBoundCache = 8;
constinit DecimalBound decimalBounds[DecimalBoundCache] = {};
int nextDecimalBound = 0;
// The places of the last call's two bounds, looked at first: a loop of
// reads names the same two.
int lastLowBound = 0;
int lastHighBound = 0;

// Whether a bound held is the text, a short literal compared in place. A
// byte held is never 0, so a text that is shorter differs at its end at
// the latest, and nothing past that is read.
[[gnu::always_inline]] inline bool HoldsBound(const DecimalBound& bound,
                                              const char* text) {
  const int length = bound.text.length;
  for (int i = 0; i < length; ++i) {
    if (text[i] != bound.text.bytes[i]) {
      return false;
    }
  }
  return length > 0 && text[length] == '\0';
}

// The place of a bound, found by its text, never by where the text lies (a
// caller may write another into the same array); parsed into a place other
// than kept's when it is not held.
int DecimalBoundOf(const ValueName& name, const char* text, int kept) {
  for (int i = 0; i < DecimalBoundCache; ++i) {
    if (HoldsBound(decimalBounds[i], text)) {
      return i;
    }
  }
  const size_t length = std::strlen(text);
  if (nextDecimalBound == kept) {
    nextDecimalBound = (nextDecimalBound + 1) % DecimalBoundCache;
  }
  const int place = nextDecimalBound;
  nextDecimalBound = (nextDecimalBound + 1) % DecimalBoundCache;
  DecimalBound& bound = decimalBounds[place];
  bound.text.length = 0;
  if (ParseDecimal(text, static_cast<int>(length), &bound.value) !=
      DecimalNumber) {
    FailCall(name, Fill(BadBoundForm, MessageValue(RawText(text))));
  }
  bound.scaled = ScaledBoundOf(bound.value);
  if (length < ShortText::Capacity) {
    bound.text = RawText(text);
  }
  return place;
}

// The two bounds of a call, in *lowBound and *highBound; the last call's
// when they are its.
void DecimalBoundsOf(const ValueName& name, const char* low, const char* high,
                     const DecimalBound** lowBound,
                     const DecimalBound** highBound) {
  if (!HoldsBound(decimalBounds[lastLowBound], low) ||
      !HoldsBound(decimalBounds[lastHighBound], high)) {
    lastLowBound = DecimalBoundOf(name, low, -1);
    lastHighBound = DecimalBoundOf(name, high, lastLowBound);
  }
  *lowBound = &decimalBounds[lastLowBound];
  *highBound = &decimalBounds[lastHighBound];
}

// The digits at the start of bytes, at most 16, by words: the count, and
// their value in *value.
inline int DigitRun(const uint8_t* bytes, uint64_t* value) {
  const uint64_t first = DigitWord(bytes);
  const uint64_t second = DigitWord(bytes + 8);
  const int high = DigitsInWord(first);
  const int low = high == 8 ? DigitsInWord(second) : 0;
  *value = WordValue(first, high) * PowersOfTen64[low] + WordValue(second, low);
  return high + low;
}

// The value of the first count (0 to 16) digits from bytes on.
inline uint64_t DigitsValue(const uint8_t* bytes, int count) {
  const int high = count < 8 ? count : 8;
  const int low = count - high;
  return WordValue(DigitWord(bytes), high) * PowersOfTen64[low] +
         WordValue(DigitWord(bytes + 8), low);
}

// Sixteen bytes from source on, each XOR '0', into digits: a loop the
// compiler makes one wide load, XOR and store.
inline void CopyDigits(const uint8_t* source, uint8_t* digits) {
  for (int i = 0; i < 16; ++i) {
    digits[i] = source[i] ^ uint8_t { '0' };
  }
}

// The Decimal of a token read in place: whole (wholeDigits digits, "0" or
// none starting with 0, of value wholeValue), then decimals digits at
// fraction ending at end, with magnitude the value of all of them as one
// integer, not 0. Its
// digits are the token's own, each byte XOR '0', copied sixteen at a time
// (a Decimal has room past its count); leading zeros, after "0.", are
// skipped. low is where the buffer starts, which the word before end must
// not read below.
inline void InPlaceDecimal(const uint8_t* low, const uint8_t* whole,
                           int wholeDigits, const uint8_t* fraction,
                           int decimals, const uint8_t* end,
                           uint64_t wholeValue, uint64_t magnitude,
                           bool negative, Decimal* number) {
  // The first significant digit and how many are written from it on.
  const uint8_t* first = whole;
  int written = wholeDigits + decimals;
  if (*whole == '0') [[unlikely]] {
    // A non-digit after the fraction's digits is never 0 once XOR '0', so
    // the count of zero bytes stops within them: magnitude is not 0.
    const uint64_t word = DigitWord(fraction);
    int zeros = std::countr_zero(word) >> 3;
    if (zeros == 8) {
      zeros += std::countr_zero(DigitWord(fraction + 8)) >> 3;
    }
    first = fraction + zeros;
    written = decimals - zeros;
  }
  // The zeros that end the fraction, from the eight bytes before its end:
  // fewer than decimals, and fewer than eight, of them stop at a digit of
  // it. Else, or without the bytes (the token near the buffer's start), the
  // coefficient's own.
  uint64_t coefficient = magnitude;
  int trailing = 8;
  if (end - 8 >= low) [[likely]] {
    trailing = std::countl_zero(DigitWord(end - 8)) >> 3;
  }
  if (trailing < decimals && trailing < 8) [[likely]] {
    const int kept = decimals - trailing;
    coefficient =
        wholeValue * PowersOfTen64[kept] + DigitsValue(fraction, kept);
  } else {
    trailing = 0;
    while (coefficient % 10 == 0) {
      coefficient /= 10;
      ++trailing;
    }
  }
  uint8_t* const digits = number->digits;
  // The whole part's bytes first, then the rest's over what follows it.
  CopyDigits(whole, digits);
  const bool fromWhole = first == whole;
  CopyDigits(fromWhole ? fraction : first,
             digits + (fromWhole ? wholeDigits : 0));
  number->negative = negative;
  number->count = written - trailing;
  number->exponent = written - 1 - decimals;
  number->coefficient = coefficient;
}

// The eight bytes of word at to, the lowest first.
inline void StoreLittleEndian(uint64_t word, uint8_t* to) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(to, &word, 8);
  } else {
    for (int i = 0; i < 8; ++i) {
      to[i] = static_cast<uint8_t>(word >> (8 * i));
    }
  }
}

// Whether a token at the look-ahead lies in the buffer with the bytes the
// reads in place take after it.
inline bool InPlaceReady(const CheckStream& stream) {
  return !stream.AtEnd() && stream.packageTokens && stream.position > 0 &&
         stream.filled - stream.position >= WordsWindow + 8 &&
         stream.buffer[stream.position - 1] == stream.current;
}

// DecimalInPlace of the usual token: at most 7 digits before the point and
// 8 after it, each part one word, with no branch that turns on the sign or
// the lengths; zeros at the end of the fraction counted on its word. False,
// and nothing taken, for any other, and for a fraction of zeros alone.
[[gnu::noinline]] const uint8_t* ShortDecimalInPlace(
    const uint8_t* token, const DecimalBound& low, const DecimalBound& high,
    int minDecimals, int maxDecimals, Real* real) {
  // The token's first sixteen bytes, each XOR '0', taken apart in
  // registers: only the byte after it is read again, off the path from one
  // token's start to the next one's.
  __extension__ typedef unsigned __int128 Bytes16;
  const Bytes16 bytes =
      (Bytes16{LoadLittleEndian(token + 8)} << 64 | LoadLittleEndian(token)) ^
      (Bytes16{OnesInBytes * '0'} << 64 | OnesInBytes * '0');
  const bool negative = (bytes & 0xFF) == ('-' ^ '0');
  // From the whole part on; the bytes past the sixteen are read as none
  // (0 ^ '0'), so that a run of digits that goes on past them ends early,
  // and the byte after it, read, is then no whitespace.
  const Bytes16 whole =
      bytes >> (8 * negative) |
      Bytes16{(0 - uint64_t{negative}) & (uint64_t{'0'} << 56)} << 64;
  const uint64_t wholeWord = static_cast<uint64_t>(whole);
  const int wholeDigits = DigitsInWord(wholeWord);
  const bool pointed =
      (((wholeWord >> (8 * wholeDigits & 63)) & 0xFF) == ('.' ^ '0')) &
      (wholeDigits < 8);
  const uint64_t fractionWord =
      static_cast<uint64_t>(whole >> (8 * (wholeDigits + 1) & 127));
  const int decimals = pointed ? DigitsInWord(fractionWord) : 0;
  const uint8_t* const end =
      token + negative + wholeDigits + decimals + pointed;
  const uint8_t after = PackageClasses.of[*end];
  // The fraction's digits moved up to the word's top: the zeros that end
  // it are the zero bytes from the top, fewer than decimals unless it is
  // all zeros (or there is none).
  const int trailing =
      std::countl_zero(fractionWord << ((64 - 8 * decimals) & 63)) >> 3;
  const bool usual = (wholeDigits >= 1) & (wholeDigits <= 7) &
                     (wholeDigits == 1 || (wholeWord & 0xFF) != 0) &
                     (trailing < decimals) & (decimals >= minDecimals) &
                     (decimals <= maxDecimals) &
                     ((after == ByteBlank) | (after == ByteLineFeed));
  if (!usual) {
    return nullptr;
  }
  const uint64_t wholeValue = WordValue(wholeWord, wholeDigits);
  const int kept = decimals - trailing;
  const uint64_t coefficient =
      wholeValue * PowersOfTen64[kept] + WordValue(fractionWord, kept);
  const uint64_t magnitude = coefficient * PowersOfTen64[trailing];
  // ±magnitude without a branch on the sign; never 0, as the fraction is
  // not all zeros.
  const uint64_t sign = 0 - uint64_t{negative};
  const int64_t scaled = static_cast<int64_t>((magnitude ^ sign) - sign);
  if ((scaled < low.scaled.least[decimals]) |
      (scaled > high.scaled.greatest[decimals])) {
    return nullptr;
  }
  // The digits: the whole part's word, then the fraction's over what
  // follows it, or after "0." the fraction's from its first that is not 0.
  int written = wholeDigits + decimals;
  uint8_t* const digits = real->digits;
  if (wholeValue != 0) [[likely]] {
    StoreLittleEndian(wholeWord, digits);
    StoreLittleEndian(fractionWord, digits + wholeDigits);
  } else {
    const int zeros = std::countr_zero(fractionWord) >> 3;
    StoreLittleEndian(fractionWord >> (8 * zeros), digits);
    written = decimals - zeros;
  }
  real->negative = negative;
  real->count = written - trailing;
  real->exponent = written - 1 - decimals;
  real->coefficient = coefficient;
  return end;
}

// ReadStrictDecimal's common case: a token of at most ScaledDigits digits
// in the fixed form, with decimals and value in range, that lies in the
// buffer with the whitespace that ends it; read in place, with nothing
// else to do and no branch that turns on its sign or its lengths. False,
// and nothing taken, for any other, which the general path reads and
// refuses with the reason.
bool DecimalInPlace(CheckStream& stream, const DecimalBound& low,
                    const DecimalBound& high, int minDecimals, int maxDecimals,
                    Real* real) {
  if (!InPlaceReady(stream)) {
    return false;
  }
  const uint8_t* const token = stream.buffer + stream.position - 1;
  if (const uint8_t* const end = ShortDecimalInPlace(
          token, low, high, minDecimals, maxDecimals, real)) {
    ++stream.tokens;
    EndTokenAt(stream, end);
    return true;
  }
  const bool negative = *token == '-';
  const uint8_t* const whole = token + negative;
  uint64_t wholeValue = 0;
  const int wholeDigits = DigitRun(whole, &wholeValue);
  const uint8_t* const point = whole + wholeDigits;
  // With no point, the fraction's run is that of the byte after it, but
  // empty: point + 1 stays within the bytes read.
  const bool pointed = *point == '.';
  uint64_t fraction = 0;
  const int decimalsRead = DigitRun(point + 1, &fraction);
  const int decimals = pointed ? decimalsRead : 0;
  fraction = pointed ? fraction : 0;
  const uint8_t* const end = point + pointed + decimals;
  const uint8_t after = PackageClasses.of[*end];
  // "0" or digits that do not start with 0; a point only with digits
  // after it; the token ended by whitespace.
  const bool canonical = (wholeDigits == 1 || *whole != '0') &
                         (wholeDigits > 0) & (!pointed | (decimals > 0)) &
                         ((after == ByteBlank) | (after == ByteLineFeed));
  const bool sized = (wholeDigits + decimals <= ScaledDigits) &
                     (decimals >= minDecimals) & (decimals <= maxDecimals);
  if (!(canonical & sized)) {
    return false;
  }
  const uint64_t magnitude = wholeValue * PowersOfTen64[decimals] + fraction;
  // ±magnitude without a branch on the sign.
  const uint64_t sign = 0 - uint64_t{negative};
  const int64_t scaled = static_cast<int64_t>((magnitude ^ sign) - sign);
  if (((negative & (magnitude == 0)) | (scaled < low.scaled.least[decimals]) |
       (scaled > high.scaled.greatest[decimals])) != 0) {
    return false;
  }
  if (magnitude == 0) [[unlikely]] {
    real->negative = false;
    real->count = 0;
    real->exponent = 0;
    real->coefficient = 0;
  } else {
    InPlaceDecimal(stream.buffer, whole, wholeDigits, point + 1, decimals, end,
                   wholeValue, magnitude, negative, real);
  }
  ++stream.tokens;
  EndTokenAt(stream, end);
  return true;
}

int CompareDecimalTexts(const ShortText& left, const ShortText& right) {
  static Decimal a;
  static Decimal b;
  ParseDecimal(left.bytes, left.length, &a);
  ParseDecimal(right.bytes, right.length, &b);
  return CompareDecimals(a, b);
}

int CompareIntegerTexts(const ShortText& left, const ShortText& right) {
  LongInteger a;
  LongInteger b;
  ParseLongInteger(left, &a);
  ParseLongInteger(right, &b);
  return CompareLongIntegers(a, b);
}

// The bytes of a string or a line so far: each in chars, at most maxLength
// of them; offset is the first one's.
void CheckBytes(const CheckStream& stream, const ValueName& name,
                int64_t offset, int64_t before, const uint8_t* bytes, int count,
                int64_t maxLength, const CharSet& chars) {
  for (int i = 0; i < count; ++i) {
    if (before + i >= maxLength) {
      FailValue(stream, name, offset, Fill(LongForm, CountText(maxLength)));
    }
    if (!chars.Contains(bytes[i])) {
      FailValue(stream, name, offset + before + i,
                Fill(CharForm, ByteShown(bytes[i])));
    }
  }
}

int64_t TakeStrictString(CheckStream& stream, const ValueName& name,
                         int64_t minLength, int64_t maxLength,
                         const CharSet& chars, TokenStart* kept) {
  BeginValue(stream, name, StringKind);
  const int64_t offset = stream.LookAheadOffset();
  int64_t length = 0;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    CheckBytes(stream, name, offset, length, bytes, count, maxLength, chars);
    if (kept != nullptr) {
      kept->Keep(bytes, count);
    }
    length += count;
  });
  if (length < minLength) {
    FailValue(stream, name, offset,
              Fill(ShortForm, CountText(length), CountText(minLength)));
  }
  return length;
}

}  // namespace

int64_t ReadStrictInt64(CheckStream& stream, const ValueName& name, int64_t low,
                        int64_t high) {
  // The common case: a canonical integer in range whose token, and the
  // byte that ends it, lie in the buffer from the look-ahead on.
  if (!stream.AtEnd() && stream.position > 0 &&
      stream.filled - stream.position >= WordsWindow - 1 &&
      stream.buffer[stream.position - 1] == stream.current) {
    int64_t value = 0;
    const uint8_t* end = nullptr;
    if (IntegerInPlace<true>(stream.buffer + stream.position - 1,
                             ClassesOf(stream), &value, &end) &&
        value >= low && value <= high) {
      ++stream.tokens;
      EndTokenAt(stream, end);
      if (BoundsWanted()) {
        NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
      }
      return value;
    }
  }
  const int64_t value = ReadStrictInt64Token(stream, name, low, high);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
  }
  return value;
}

int ReadStrictInt64Run(CheckStream& stream, const ValueName& name,
                       int64_t index, int64_t count, int64_t low, int64_t high,
                       SequenceOrder order, int64_t* previous, int64_t* values,
                       int capacity) {
  if (stream.AtEnd() || stream.position == 0 || !stream.packageTokens ||
      stream.buffer[stream.position - 1] != stream.current) {
    return 0;
  }
  // The look-ahead, and the last place a value may start at with the bytes
  // the parser reads after it in the buffer.
  const uint8_t* at = stream.buffer + stream.position - 1;
  const uint8_t* const last = stream.buffer + stream.filled - WordsWindow;
  const int64_t end = count - index < capacity ? count - index : capacity;
  const bool noted = BoundsWanted();
  int64_t before = *previous;
  int taken = 0;
  for (; taken < end; ++taken) {
    const bool spaced = index + taken > 0;
    const uint8_t* const start = at + spaced;
    int64_t value = 0;
    const uint8_t* after = nullptr;
    if ((spaced && *at != ' ') || start > last ||
        !IntegerInPlace<true>(start, PackageClasses, &value, &after) ||
        value < low || value > high ||
        (spaced && order != OrderAny &&
         (value < before || (order == OrderIncreasing && value == before)))) {
      break;
    }
    values[taken] = value;
    before = value;
    at = after;
    if (noted) {
      NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
    }
  }
  *previous = before;
  stream.tokens += taken;
  EndTokenAt(stream, at);
  return taken;
}

// CheckRange for a value whose bounds are texts, shown as written, then
// the value noted by its text where the bounds are asked for.
template <class Compare>
void CheckTextRange(const CheckStream& stream, const ValueName& name,
                    int64_t offset, bool belowLow, bool aboveHigh,
                    const ShortText& token, const char* low, const char* high,
                    Compare compare) {
  CheckRange(
      stream, name, offset, belowLow, aboveHigh,
      [&](ShortText* shownValue, ShortText* shownLow, ShortText* shownHigh) {
        *shownValue = MessageValue(token);
        *shownLow = MessageValue(RawText(low));
        *shownHigh = MessageValue(RawText(high));
      });
  if (BoundsWanted()) {
    NoteTextBound(name, token, low, high, compare);
  }
}

LongInteger ReadStrictInteger(CheckStream& stream, const ValueName& name,
                              const char* low, const char* high) {
  const LongInteger lowest = IntegerBound(name, low);
  const LongInteger highest = IntegerBound(name, high);
  BeginValue(stream, name, IntegerKind);
  const int64_t offset = stream.LookAheadOffset();
  bool longer = false;
  const ShortText token = TakeValueToken(stream, &longer);
  LongInteger value;
  if (longer) {
    FailValue(stream, name, offset, Fill(LongIntegerForm));
  }
  if (!ParseLongInteger(token, &value)) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(IntegerKind), QuotedToken(token)));
  }
  const IntegerForm form = IntegerFormOf(
      reinterpret_cast<const uint8_t*>(token.bytes), token.length);
  if (form != IntegerCanonical) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(IntegerFormFaults[form])));
  }
  CheckTextRange(stream, name, offset, CompareLongIntegers(value, lowest) < 0,
                 CompareLongIntegers(value, highest) > 0, token, low, high,
                 CompareIntegerTexts);
  return value;
}

namespace {

// ReadStrictDecimal but for its common case, apart so that that is
// compiled for speed, not as the cold path the refusals make of it.
[[gnu::noinline]] void ReadStrictDecimalToken(
    CheckStream& stream, const ValueName& name, const char* low,
    const char* high, const Decimal& lowest, const Decimal& highest,
    int minDecimals, int maxDecimals, Real* result) {
  Real& real = *result;
  BeginValue(stream, name, DecimalKind);
  const int64_t offset = stream.LookAheadOffset();
  DecimalParser parser;
  TokenStart start;
  // The usual token lies whole in the buffer: one piece, found by the scan.
  const CheckStream::Piece buffered = stream.BufferedToken();
  if (buffered.length > 0) {
    parser.Feed(reinterpret_cast<const char*>(buffered.bytes), buffered.length);
    start.Keep(buffered.bytes, buffered.length);
    stream.PassBufferedToken(buffered);
  } else {
    TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
      parser.Feed(reinterpret_cast<const char*>(bytes), count);
      start.Keep(bytes, count);
    });
  }
  DecimalForm form;
  const DecimalStatus status = parser.End(&real, &form);
  const ShortText token = start.Text();
  if (status != DecimalNumber) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(DecimalKind), QuotedToken(token)));
  }
  const DecimalFormFault formFault = DecimalFormFaultOf(form, real);
  if (formFault != DecimalFormFixed) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(DecimalFormFaults[formFault])));
  }
  if (form.fractionDigits < minDecimals) {
    FailValue(
        stream, name, offset,
        Fill(FewDecimalsForm, QuotedToken(token), CountText(minDecimals)));
  }
  if (form.fractionDigits > maxDecimals) {
    FailValue(
        stream, name, offset,
        Fill(ManyDecimalsForm, QuotedToken(token), CountText(maxDecimals)));
  }
  CheckTextRange(stream, name, offset, CompareDecimals(real, lowest) < 0,
                 CompareDecimals(real, highest) > 0, token, low, high,
                 CompareDecimalTexts);
}

// ReadStrictDecimal but for its common case: the bounds found or parsed,
// then the token read in place or by the general path.
[[gnu::noinline]] void ReadStrictDecimalFound(CheckStream& stream,
                                              const ValueName& name,
                                              const char* low, const char* high,
                                              int minDecimals, int maxDecimals,
                                              Real* real) {
  const DecimalBound* lowBound = nullptr;
  const DecimalBound* highBound = nullptr;
  DecimalBoundsOf(name, low, high, &lowBound, &highBound);
  if (BoundsWanted() || !DecimalInPlace(stream, *lowBound, *highBound,
                                        minDecimals, maxDecimals, real)) {
    ReadStrictDecimalToken(stream, name, low, high, lowBound->value,
                           highBound->value, minDecimals, maxDecimals, real);
  }
}

}  // namespace

Real ReadStrictDecimal(CheckStream& stream, const ValueName& name,
                       const char* low, const char* high, int minDecimals,
                       int maxDecimals) {
  Real real;
  // The common case, with nothing else called: the last call's bounds and
  // the usual token read in place.
  const DecimalBound& lowBound = decimalBounds[lastLowBound];
  const DecimalBound& highBound = decimalBounds[lastHighBound];
  const uint8_t* end = nullptr;
  if (BoundsWanted() || !HoldsBound(lowBound, low) ||
      !HoldsBound(highBound, high) || !InPlaceReady(stream) ||
      (end = ShortDecimalInPlace(stream.buffer + stream.position - 1, lowBound,
                                 highBound, minDecimals, maxDecimals, &real)) ==
          nullptr) [[unlikely]] {
    ReadStrictDecimalFound(stream, name, low, high, minDecimals, maxDecimals,
                           &real);
  } else {
    ++stream.tokens;
    EndTokenAt(stream, end);
  }
  return real;
}

ShortText ReadStrictString(CheckStream& stream, const ValueName& name,
                           int minLength, int maxLength, const CharSet& chars) {
  if (maxLength > WordCapacity) {
    FailCall(name,
             Fill(CapacityForm, CountText(maxLength), CountText(WordCapacity)));
  }
  TokenStart kept;
  const int64_t length =
      TakeStrictString(stream, name, minLength, maxLength, chars, &kept);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), length, minLength, maxLength);
  }
  return kept.Text();
}

int64_t ExpectStrictString(CheckStream& stream, const ValueName& name,
                           int64_t minLength, int64_t maxLength,
                           const CharSet& chars) {
  const int64_t length =
      TakeStrictString(stream, name, minLength, maxLength, chars, nullptr);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), length, minLength, maxLength);
  }
  return length;
}

ShortText ReadStrictLine(CheckStream& stream, const ValueName& name,
                         int minLength, int maxLength, const CharSet& chars) {
  if (maxLength > LineCapacity) {
    FailCall(name,
             Fill(CapacityForm, CountText(maxLength), CountText(LineCapacity)));
  }
  CheckOpened(stream);
  const int64_t offset = stream.LookAheadOffset();
  ShortText line;
  while (stream.AtEnd() || stream.current != '\n') {
    if (stream.AtEnd()) {
      ExpectNewline(stream);
    }
    const uint8_t byte = stream.current;
    CheckBytes(stream, name, offset, line.length, &byte, 1, maxLength, chars);
    line.Append(static_cast<char>(byte));
    stream.TakeChar();
  }
  if (line.length < minLength) {
    FailValue(stream, name, offset,
              Fill(ShortForm, CountText(line.length), CountText(minLength)));
  }
  stream.TakeChar();
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), line.length, minLength,
                   maxLength);
  }
  return line;
}

void FailOrder(const CheckStream& stream, const ValueName& name, int64_t offset,
               int64_t value, int64_t previous, SequenceOrder order) {
  FailValue(
      stream, name, offset,
      Fill(order == OrderIncreasing && value == previous ? NotIncreasingForm
                                                         : DecreasingForm,
           DecimalText(value), DecimalText(previous)));
}

void FailStorage(const ValueName& name, int64_t count, int64_t capacity) {
  FailCall(name, Fill(StorageForm, CountText(count), CountText(capacity)));
}

void FailNotDistinct(const CheckStream& stream, const ValueName& name,
                     int64_t first, int64_t second, int64_t value) {
  const ShortText places = Fill(AndForm, CountText(first), CountText(second));
  const ShortText message = NameText(ValueName(name, 0)) + RawText(": ") +
                            Fill(RepeatedForm, places, DecimalText(value));
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, message);
  }
  FinishEncoded(VerdictCheckerError, Say(PhraseInFile, message, stream.name));
}

}  // namespace intcheck
