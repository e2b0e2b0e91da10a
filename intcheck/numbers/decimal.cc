#include <intcheck/numbers/decimal.h>

#include <bit>
#include <cstring>

#include <intcheck/numbers/digit_words.h>
#include <intcheck/numbers/powers_of_ten.h>
#include <intcheck/text/bytes.h>

namespace intcheck {

namespace {

__extension__ typedef unsigned __int128 Wide;

// A written exponent is held here once it passes it: beyond any exponent
// in range after the point's place is added, and far from overflowing.
constexpr int64_t ExponentHold = 4000000000000000000;

// Coefficients of at most this many digits take the fast path, in 128 bits.
constexpr int FastDigits = ShortDecimalDigits;
// Aligned values of at most this many digits: their sum stays below 10^38.
constexpr int FastAlignedDigits = 37;

struct PowersOfTen {
  Wide values[39];
};

constexpr PowersOfTen MakePowersOfTen() {
  PowersOfTen powers{};
  Wide power = 1;
  for (Wide& value : powers.values) {
    value = power;
    power *= 10;
  }
  return powers;
}

constexpr PowersOfTen Pow10 = MakePowersOfTen();

// A value of the fast path: value × 10^low, value below 10^38.
struct Scaled {
  Wide value = 0;
  int64_t low = 0;
};

int64_t LowOf(const Decimal& number) {
  return number.exponent - number.count + 1;
}

ShortDecimal ShortOf(const Decimal& number) {
  return {number.negative, number.coefficient, LowOf(number)};
}

// Whether left ≤ right, both non-negative: the one of the higher exponent
// is brought to the other's, unless that reaches 10^38, above the other. A
// value of 64 bits moved by up to 19 places needs no test first.
inline bool AtMostScaled(Scaled left, Scaled right) {
  if (left.value == 0 || right.value == 0) {
    return left.value == 0;
  }
  if (left.low >= right.low) {
    const int64_t shift = left.low - right.low;
    if (shift < 20 && left.value >> 64 == 0) {
      return static_cast<Wide>(static_cast<uint64_t>(left.value)) *
                 PowersOfTen64[shift] <=
             right.value;
    }
    return shift <= 38 && left.value < Pow10.values[38 - shift] &&
           left.value * Pow10.values[shift] <= right.value;
  }
  const int64_t shift = right.low - left.low;
  if (shift < 20 && right.value >> 64 == 0) {
    return left.value <= static_cast<Wide>(static_cast<uint64_t>(right.value)) *
                             PowersOfTen64[shift];
  }
  return shift > 38 || right.value >= Pow10.values[38 - shift] ||
         left.value <= right.value * Pow10.values[shift];
}

// |output − answer| exactly in 128 bits, when the two are close enough in
// magnitude that both, brought to the lower exponent, stay below 10^37;
// false otherwise.
inline bool ShortDifference(const ShortDecimal& output,
                            const ShortDecimal& answer, Scaled* difference) {
  if (output.coefficient == 0 || answer.coefficient == 0) {
    const ShortDecimal& other = output.coefficient == 0 ? answer : output;
    *difference = {other.coefficient, other.low};
    return true;
  }
  const int64_t low = output.low < answer.low ? output.low : answer.low;
  const int64_t outputShift = output.low - low;
  const int64_t answerShift = answer.low - low;
  // One of the two shifts is 0, and the coefficients are below 10^19, so
  // that 18 places always fit.
  const int64_t shift = outputShift + answerShift;
  const uint64_t shifted =
      outputShift != 0 ? output.coefficient : answer.coefficient;
  if (shift < 20 && shifted < PowersOfTen64[19 - shift]) {
    // Both below 10^19 at the lower exponent: in 64 bits.
    const uint64_t left = output.coefficient * PowersOfTen64[outputShift];
    const uint64_t right = answer.coefficient * PowersOfTen64[answerShift];
    *difference = {output.negative == answer.negative
                       ? (left > right ? left - right : right - left)
                       : static_cast<Wide>(left) + right,
                   low};
    return true;
  }
  if (shift > FastAlignedDigits - FastDigits &&
      (shift > FastAlignedDigits ||
       shifted >= Pow10.values[FastAlignedDigits - shift])) {
    return false;
  }
  const Wide left = shift < 20 ? static_cast<Wide>(output.coefficient) *
                                     PowersOfTen64[outputShift]
                               : output.coefficient * Pow10.values[outputShift];
  const Wide right =
      shift < 20
          ? static_cast<Wide>(answer.coefficient) * PowersOfTen64[answerShift]
          : answer.coefficient * Pow10.values[answerShift];
  // Without a branch on which is greater, as likely one as the other.
  const Wide below = -static_cast<Wide>(left < right);
  const Wide apart = ((left - right) ^ below) - below;
  *difference = {output.negative == answer.negative ? apart : left + right,
                 low};
  return true;
}

uint64_t LoadEight(const char* p) {
  return LoadLittleEndian(reinterpret_cast<const uint8_t*>(p));
}

constexpr uint64_t EveryByte(uint8_t byte) {
  return 0x0101010101010101u * byte;
}

// The bytes of a token from at on, as many as it holds up to eight, the
// first in the lowest byte and zeros past its end; nothing is read outside
// the token, from begin to end: the last bytes of a token of eight or more
// are read as the eight that end it.
uint64_t TokenWordAt(const char* begin, const char* at, const char* end) {
  const int64_t left = end - at;
  if (left >= 8) {
    return LoadEight(at);
  }
  if (left <= 0) {
    return 0;
  }
  if (end - begin >= 8) {
    return LoadEight(end - 8) >> (8 * (8 - left));
  }
  uint64_t word = 0;
  for (int64_t i = 0; i < left; ++i) {
    word |= uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  }
  return word;
}

// A run of digits read into a short number's coefficient.
struct ShortDigits {
  uint64_t value = 0;
  int taken = 0;
};

// Takes the run of digits at *at, eight at a time, into *digits; false once
// the digits taken would pass ShortDecimalDigits. A byte is a digit when
// neither adding 0x46 nor taking 0x30 sets its high bit; the carries and
// borrows of the bytes that are not digits reach only the bytes after them.
inline bool TakeShortDigits(const char* begin, const char** at, const char* end,
                            ShortDigits* digits) {
  for (;;) {
    const uint64_t word = TokenWordAt(begin, *at, end);
    const uint64_t values = word - EveryByte('0');
    const uint64_t faults =
        ((word + EveryByte(0x46)) | values) & EveryByte(0x80);
    const int count = std::countr_zero(faults) / 8;
    if (count == 0) {
      return true;
    }
    if (digits->taken + count > ShortDecimalDigits) {
      return false;
    }
    // The digits moved to the top, zeros below them, the rest dropped.
    digits->value = digits->value * PowersOfTen64[count] +
                    EightDigitsValue(values << (8 * (8 - count)));
    digits->taken += count;
    *at += count;
    if (count < 8) {
      return true;
    }
  }
}

// The mask of a word's first count bytes, count from 0 to 7.
uint64_t LowBytes(int count) { return (uint64_t{1} << (8 * count)) - 1; }

// Whether the first count bytes of a word are all digits, count from 0 to
// 8: the carries and borrows of the bytes that are not digits reach only
// those after them.
uint64_t DigitFaults(uint64_t word) {
  return ((word + EveryByte(0x46)) | (word - EveryByte('0'))) & EveryByte(0x80);
}

// The place of the first byte of a word that is not a digit, 8 for none:
// each byte before it, XOR '0', has no high half, and gets none when 6 is
// added. A carry reaches only the bytes after a byte that is not a digit,
// and none leaves a point.
uint64_t NotDigitBytes(uint64_t word) {
  const uint64_t values = word ^ EveryByte('0');
  return (values | (values + EveryByte(0x06))) & EveryByte(0xF0);
}

int FirstByte(uint64_t faults) { return std::countr_zero(faults) / 8; }

// The digits of a fixed point number of length bytes (2 to 16) from p on,
// its first eight bytes first and those from the ninth on second (what
// lies past its end does not count), its point at point (0 to 7): those
// after the point moved down over it, the first eight in digits, the rest
// in rest, count of them in all.
struct FixedDigits {
  uint64_t digits;
  uint64_t rest;
  int count;
};

[[gnu::always_inline]] inline FixedDigits FixedDigitsOf(
    const char* p, int64_t length, uint64_t first, uint64_t second, int point) {
  const uint64_t after = length > 8 ? LoadEight(p + 1) : first >> 8;
  const uint64_t low = LowBytes(point);
  return {(first & low) | (after & ~low), second >> 8,
          static_cast<int>(length) - 1};
}

// The value of the digits, read as 16 bytes at most in two words, with no
// step that waits on the one before.
[[gnu::always_inline]] inline uint64_t FixedDigitsValue(
    const FixedDigits& fixed) {
  const uint64_t values = fixed.digits - EveryByte('0');
  if (fixed.count > 8) {
    return EightDigitsValue(values) * PowersOfTen64[fixed.count - 8] +
           EightDigitsValue((fixed.rest - EveryByte('0'))
                            << (8 * (16 - fixed.count)));
  }
  return EightDigitsValue(values << (8 * (8 - fixed.count)));
}

// The usual token, a fixed point number of up to 16 bytes after its sign
// with at most 8 digits before the point, whole. False for any other token.
bool ParseFixedDecimal(const char* begin, const char* p, const char* end,
                       ShortDecimal* number) {
  const int64_t length = end - p;
  if (length < 2 || length > 16) {
    return false;
  }
  const uint64_t first = TokenWordAt(begin, p, end);
  const int point = FirstByte(NotDigitBytes(first));
  if (point >= length || point == 8 || p[point] != '.') {
    return false;
  }
  const uint64_t second =
      length > 8 ? LoadEight(end - 8) >> (8 * (16 - length)) : 0;
  const FixedDigits fixed = FixedDigitsOf(p, length, first, second, point);
  const int firstCount = fixed.count < 8 ? fixed.count : 8;
  const uint64_t firstMask =
      firstCount == 8 ? ~uint64_t{0} : LowBytes(firstCount);
  const uint64_t restMask = fixed.count > 8 ? LowBytes(fixed.count - 8) : 0;
  if (fixed.count == 0 || (DigitFaults(fixed.digits) & firstMask) != 0 ||
      (DigitFaults(fixed.rest) & restMask) != 0) {
    return false;
  }
  number->coefficient = FixedDigitsValue(fixed);
  number->low = point - fixed.count;
  return true;
}

// The written exponent of a short number from p, after its mark, to end:
// a sign and one to ShortDecimalExponentDigits digits; false otherwise.
bool ParseShortExponent(const char* p, const char* end, int64_t* exponent) {
  const bool negative = p < end && *p == '-';
  p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
  if (end - p < 1 || end - p > ShortDecimalExponentDigits) {
    return false;
  }
  int64_t value = 0;
  for (; p < end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) {
      return false;
    }
    value = value * 10 + digit;
  }
  *exponent = negative ? -value : value;
  return true;
}

// A signed term of an exact sum: ±digits × 10^low, digits most significant
// first; a term of no digits is zero.
struct Term {
  const uint8_t* digits = nullptr;
  int count = 0;
  int64_t low = 0;
  bool negative = false;
};

int64_t TopOf(const Term& term) { return term.low + term.count; }

Term TermOf(const Decimal& number, bool negate) {
  return {number.digits, number.count, LowOf(number),
          number.negative != negate};
}

// Room for the terms of one exact sum: two numbers and a product of two.
constexpr int SumWidth = 4 * DecimalDigitLimit + 2;

// The exact sums' working digits, 14 KB in all: static, so that a checker
// runs on a small stack. One decision uses them at a time.
int8_t sumColumns[SumWidth + 1];
uint32_t productColumns[2 * DecimalDigitLimit];
uint8_t productDigits[2 * DecimalDigitLimit];

// Sums terms that lie within [low, low + width) into columns[0..width],
// least significant first, digits 0 to 9 after the carries; returns the
// sign of the sum.
int SumWindow(const Term* terms, int count, int64_t low, int width,
              int8_t* columns) {
  for (int i = 0; i <= width; ++i) {
    columns[i] = 0;
  }
  for (int t = 0; t < count; ++t) {
    const Term& term = terms[t];
    int8_t* place = columns + (term.low - low) + term.count - 1;
    if (term.negative) {
      for (int j = 0; j < term.count; ++j) {
        place[-j] = static_cast<int8_t>(place[-j] - term.digits[j]);
      }
    } else {
      for (int j = 0; j < term.count; ++j) {
        place[-j] = static_cast<int8_t>(place[-j] + term.digits[j]);
      }
    }
  }
  int carry = 0;
  bool nonzero = false;
  for (int i = 0; i <= width; ++i) {
    const int sum = columns[i] + carry;
    const int digit = (sum % 10 + 10) % 10;
    carry = (sum - digit) / 10;
    columns[i] = static_cast<int8_t>(digit);
    nonzero = nonzero || digit != 0;
  }
  // What is left is the carry out of the top column: a negative sum leaves
  // a negative one, since the digits below it are never negative.
  if (carry != 0) {
    return carry < 0 ? -1 : 1;
  }
  return nonzero ? 1 : 0;
}

// The sign of the sum of a few terms, whose exponents may lie any distance
// apart: the terms are taken in clusters from the greatest down, each one
// summed exactly over the digits it spans. A cluster whose sum is not zero
// is at least 10^(its lowest place), and all terms below it, each below
// 10^(its top place) ≤ 10^(that place − 1), together less, so it decides.
int SignOfSum(Term* terms, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (terms[i].count > 0) {
      terms[kept++] = terms[i];
    }
  }
  for (int i = 1; i < kept; ++i) {
    for (int j = i; j > 0 && TopOf(terms[j]) > TopOf(terms[j - 1]); --j) {
      const Term swap = terms[j];
      terms[j] = terms[j - 1];
      terms[j - 1] = swap;
    }
  }
  int8_t* const columns = sumColumns;
  for (int first = 0; first < kept;) {
    int64_t low = terms[first].low;
    int last = first + 1;
    while (last < kept && TopOf(terms[last]) >= low) {
      if (terms[last].low < low) {
        low = terms[last].low;
      }
      ++last;
    }
    const int sign =
        last == first + 1
            ? (terms[first].negative ? -1 : 1)
            : SumWindow(terms + first, last - first, low,
                        static_cast<int>(TopOf(terms[first]) - low), columns);
    if (sign != 0) {
      return sign;
    }
    first = last;
  }
  return 0;
}

// |left × right| into digits (room for twice DecimalDigitLimit), as a term.
Term Product(const Decimal& left, const Decimal& right, uint8_t* digits) {
  if (left.count == 0 || right.count == 0) {
    return {};
  }
  const int width = left.count + right.count;
  uint32_t* const columns = productColumns;
  for (int i = 0; i < width; ++i) {
    columns[i] = 0;
  }
  // Column k, least significant first, holds the products of digits whose
  // places from the end add up to k; at most 1000 · 81, far within 32 bits.
  for (int i = 0; i < left.count; ++i) {
    const uint32_t digit = left.digits[left.count - 1 - i];
    for (int j = 0; j < right.count; ++j) {
      columns[i + j] += digit * right.digits[right.count - 1 - j];
    }
  }
  uint32_t carry = 0;
  for (int k = 0; k < width; ++k) {
    const uint32_t sum = columns[k] + carry;
    digits[width - 1 - k] = static_cast<uint8_t>(sum % 10);
    carry = sum / 10;
  }
  const int skip = digits[0] == 0 ? 1 : 0;
  return {digits + skip, width - skip, LowOf(left) + LowOf(right), false};
}

// Whether |output − answer| ≤ bound, exactly: output − answer − bound ≤ 0
// and answer − output − bound ≤ 0.
bool WithinBound(const Decimal& output, const Decimal& answer, Term bound) {
  bound.negative = !bound.negative;
  Term terms[3] = {TermOf(output, false), TermOf(answer, true), bound};
  if (SignOfSum(terms, 3) > 0) {
    return false;
  }
  Term mirrored[3] = {TermOf(output, true), TermOf(answer, false), bound};
  return SignOfSum(mirrored, 3) <= 0;
}

bool WithinRelative(const Decimal& output, const Decimal& answer,
                    const Decimal& tolerance) {
  Term bound = Product(tolerance, answer, productDigits);
  bound.negative = tolerance.negative;
  return WithinBound(output, answer, bound);
}

// The first digits of |output − answer| that messages show, and the
// exponent of the first; false when the two are equal. Exact when the two
// lie within this many places of each other; otherwise the greater alone,
// which the other changes by less than 10^-30 of it.
constexpr int DifferenceGap = 30;
constexpr int LeadingDigitCount = 19;
static_assert(2 * DecimalDigitLimit + DifferenceGap + 2 <= SumWidth + 1);

bool LeadingDifference(const Decimal& output, const Decimal& answer,
                       uint8_t* leading, int* count, int64_t* exponent) {
  const int order = CompareDecimals(output, answer);
  if (order == 0) {
    return false;
  }
  Term terms[2] = {TermOf(order > 0 ? output : answer, false),
                   TermOf(order > 0 ? answer : output, true)};
  if (terms[0].count == 0 ||
      (terms[1].count > 0 && TopOf(terms[1]) > TopOf(terms[0]))) {
    const Term swap = terms[0];
    terms[0] = terms[1];
    terms[1] = swap;
  }
  const Term& high = terms[0];
  if (terms[1].count == 0 || TopOf(terms[1]) < high.low - DifferenceGap) {
    *count = high.count < LeadingDigitCount ? high.count : LeadingDigitCount;
    for (int i = 0; i < *count; ++i) {
      leading[i] = high.digits[i];
    }
    *exponent = TopOf(high) - 1;
    return true;
  }
  const int64_t low = high.low < terms[1].low ? high.low : terms[1].low;
  int8_t* const columns = sumColumns;
  const int width = static_cast<int>(TopOf(high) - low);
  SumWindow(terms, 2, low, width, columns);
  int top = width;
  while (columns[top] == 0) {
    --top;
  }
  *exponent = low + top;
  *count = 0;
  for (int i = top; i >= 0 && *count < LeadingDigitCount; --i) {
    leading[(*count)++] = static_cast<uint8_t>(columns[i]);
  }
  return true;
}

void AppendUnsigned(ShortText* text, uint64_t value) {
  char reversed[20];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (length > 0) {
    text->Append(reversed[--length]);
  }
}

void AppendExponent(ShortText* text, int64_t exponent) {
  text->Append('e');
  text->Append(exponent < 0 ? '-' : '+');
  AppendUnsigned(text, exponent < 0 ? 0 - static_cast<uint64_t>(exponent)
                                    : static_cast<uint64_t>(exponent));
}

// mantissa (100000 to 999999) × 10^(exponent − 5) as "d.ddddde±x".
ShortText SixDigitsText(uint64_t mantissa, int64_t exponent) {
  ShortText digits;
  AppendUnsigned(&digits, mantissa);
  ShortText text;
  text.Append(digits.bytes[0]);
  text.Append('.');
  for (int i = 1; i < digits.length; ++i) {
    text.Append(digits.bytes[i]);
  }
  AppendExponent(&text, exponent);
  return text;
}

}  // namespace

void DecimalParser::Reset() {
  state_ = StateStart;
  negative_ = false;
  exponentNegative_ = false;
  tooManyDigits_ = false;
  count_ = 0;
  beforePoint_ = 0;
  leadingZeros_ = 0;
  pendingZeros_ = 0;
  exponent_ = 0;
  hasCoefficient_ = false;
  form_ = {};
  firstIntegerZero_ = false;
}

// The usual token, whole in its first piece, of at most FastDigits digits
// from the first significant one and at most 18 of exponent: read in one
// pass, leaving the state that the bytes one by one would leave, so that a
// further piece goes on from it. False for any other piece, whose bytes the
// general loop then reads from the start.
bool DecimalParser::FeedWhole(const char* bytes, int count) {
  const char* p = bytes;
  const char* const end = bytes + count;
  const bool negative = p < end && *p == '-';
  const bool plus = p < end && *p == '+';
  p += negative || plus ? 1 : 0;
  const char* const integer = p;
  while (p < end && *p == '0') {
    ++p;
  }
  // The digits from the first significant one, with the zeros after the
  // last one that is not 0 among them.
  uint64_t value = 0;
  uint64_t kept = 0;
  int taken = 0;
  int keptCount = 0;
  const auto takeDigits = [&]() {
    for (; p < end; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) {
        return true;
      }
      if (taken == FastDigits) {
        return false;
      }
      value = value * 10 + digit;
      digits_[taken++] = static_cast<uint8_t>(digit);
      if (digit != 0) {
        kept = value;
        keptCount = taken;
      }
    }
    return true;
  };
  if (!takeDigits()) {
    return false;
  }
  const int beforePoint = taken;
  const int64_t integerDigits = p - integer;
  bool hasDigits = p > integer;
  bool point = false;
  int leadingZeros = 0;
  const char* fraction = p;
  if (p < end && *p == '.') {
    point = true;
    fraction = ++p;
    if (taken == 0) {
      while (p < end && *p == '0') {
        ++p;
      }
      leadingZeros = static_cast<int>(p - fraction);
    }
    if (!takeDigits()) {
      return false;
    }
    hasDigits = hasDigits || p > fraction;
  }
  if (!hasDigits) {
    return false;
  }
  const int64_t fractionDigits = point ? p - fraction : 0;
  bool hasExponent = false;
  bool exponentNegative = false;
  int64_t exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    hasExponent = true;
    ++p;
    exponentNegative = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
    const char* const written = p;
    for (; p < end && p - written < 18; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) {
        break;
      }
      exponent = exponent * 10 + digit;
    }
    if (p == written) {
      return false;
    }
  }
  if (p != end) {
    return false;
  }
  state_ = hasExponent ? StateExponent : point ? StateFraction : StateInteger;
  negative_ = negative;
  exponentNegative_ = exponentNegative;
  count_ = keptCount;
  beforePoint_ = beforePoint;
  leadingZeros_ = leadingZeros;
  pendingZeros_ = taken - keptCount;
  exponent_ = exponent;
  hasCoefficient_ = true;
  coefficient_ = kept;
  form_ = {plus,          negative,    integerDigits > 1 && *integer == '0',
           point,         hasExponent, integerDigits,
           fractionDigits};
  firstIntegerZero_ = integerDigits > 0 && *integer == '0';
  return true;
}

void DecimalParser::Digit(int digit, bool beforePoint) {
  if (tooManyDigits_) {
    return;
  }
  if (count_ == 0 && digit == 0) {
    if (!beforePoint) {
      ++leadingZeros_;
    }
    return;
  }
  if (beforePoint) {
    ++beforePoint_;
  }
  if (digit == 0) {
    ++pendingZeros_;
    return;
  }
  if (count_ + pendingZeros_ >= DecimalDigitLimit) {
    tooManyDigits_ = true;
    pendingZeros_ = 0;
    return;
  }
  for (; pendingZeros_ > 0; --pendingZeros_) {
    digits_[count_++] = 0;
  }
  digits_[count_++] = static_cast<uint8_t>(digit);
}

void DecimalParser::Feed(const char* bytes, int count) {
  if (state_ == StateStart && FeedWhole(bytes, count)) {
    return;
  }
  hasCoefficient_ = false;
  for (int i = 0; i < count && state_ != StateInvalid; ++i) {
    const char c = bytes[i];
    const int digit = static_cast<unsigned char>(c) - '0';
    const bool isDigit = digit >= 0 && digit <= 9;
    if (isDigit && (state_ == StateInteger || state_ == StateFraction)) {
      // Most bytes of a token: a digit after the first significant one,
      // with no zeros pending before it.
      const bool beforePoint = state_ == StateInteger;
      if (beforePoint) {
        form_.leadingZero = form_.leadingZero || firstIntegerZero_;
        ++form_.integerDigits;
      } else {
        ++form_.fractionDigits;
      }
      if (digit != 0 && pendingZeros_ == 0 && count_ > 0 &&
          count_ < DecimalDigitLimit) {
        digits_[count_++] = static_cast<uint8_t>(digit);
        beforePoint_ += beforePoint ? 1 : 0;
      } else {
        Digit(digit, beforePoint);
      }
      continue;
    }
    const bool isSign = c == '+' || c == '-';
    const bool isMark = c == 'e' || c == 'E';
    State next = StateInvalid;
    switch (state_) {
      case StateStart:
      case StateSign:
        if (isDigit) {
          next = StateInteger;
          Digit(digit, true);
          ++form_.integerDigits;
          firstIntegerZero_ = digit == 0;
        } else if (c == '.') {
          next = StatePoint;
          form_.point = true;
        } else if (isSign && state_ == StateStart) {
          negative_ = c == '-';
          form_.minus = negative_;
          form_.plus = !negative_;
          next = StateSign;
        }
        break;
      case StateInteger:  // its digits are taken above
        if (c == '.') {
          next = StateFraction;
          form_.point = true;
        } else if (isMark) {
          next = StateExponentMark;
          form_.exponent = true;
        }
        break;
      case StatePoint:
      case StateFraction:  // a digit comes here only after a bare point
        if (isDigit) {
          next = StateFraction;
          Digit(digit, false);
          ++form_.fractionDigits;
        } else if (isMark && state_ == StateFraction) {
          next = StateExponentMark;
          form_.exponent = true;
        }
        break;
      case StateExponentMark:
      case StateExponentSign:
      case StateExponent:
        if (isDigit) {
          next = StateExponent;
          exponent_ = exponent_ < ExponentHold / 10 ? exponent_ * 10 + digit
                                                    : ExponentHold;
        } else if (isSign && state_ == StateExponentMark) {
          exponentNegative_ = c == '-';
          next = StateExponentSign;
        }
        break;
      case StateInvalid:
        break;
    }
    state_ = next;
  }
}

DecimalStatus DecimalParser::End(Decimal* number, DecimalForm* form) {
  DecimalStatus status = DecimalNumber;
  if (form != nullptr) {
    *form = form_;
  }
  // The value is 0.d1d2... × 10^(beforePoint_ − leadingZeros_) before the
  // written exponent: one of the two counts is always 0.
  const int64_t exponent = beforePoint_ - leadingZeros_ - 1 +
                           (exponentNegative_ ? -exponent_ : exponent_);
  if (state_ != StateInteger && state_ != StateFraction &&
      state_ != StateExponent) {
    status = DecimalNotInGrammar;
  } else if (tooManyDigits_) {
    status = DecimalTooManyDigits;
  } else if (count_ == 0) {
    number->negative = false;
    number->count = 0;
    number->exponent = 0;
    number->coefficient = 0;
  } else if (exponent > DecimalExponentLimit ||
             exponent < -DecimalExponentLimit) {
    status = DecimalExponentOutOfRange;
  } else {
    number->negative = negative_;
    number->count = count_;
    number->exponent = exponent;
    const int count = count_;
    std::memcpy(number->digits, digits_, count);
    uint64_t coefficient = coefficient_;
    if (!hasCoefficient_) {
      coefficient = 0;
      for (int i = 0; i < count && count <= FastDigits; ++i) {
        coefficient = coefficient * 10 + digits_[i];
      }
    }
    number->coefficient = coefficient;
  }
  Reset();
  return status;
}

DecimalFormFault DecimalFormFaultOf(const DecimalForm& form,
                                    const Decimal& number) {
  if (form.plus) {
    return DecimalFormPlus;
  }
  if (form.exponent) {
    return DecimalFormExponent;
  }
  if (form.integerDigits == 0) {
    return DecimalFormNoIntegerDigit;
  }
  if (form.leadingZero) {
    return DecimalFormLeadingZero;
  }
  if (form.point && form.fractionDigits == 0) {
    return DecimalFormNoFractionDigit;
  }
  if (form.minus && number.count == 0) {
    return DecimalFormNegativeZero;
  }
  return DecimalFormFixed;
}

DecimalStatus ParseDecimal(const char* bytes, int count, Decimal* number) {
  DecimalParser parser;
  parser.Feed(bytes, count);
  return parser.End(number);
}

int CompareDecimals(const Decimal& left, const Decimal& right) {
  // Both are normalized, their first and last digit not 0: of the same
  // sign, the greater exponent is the greater magnitude, and at the same
  // exponent the digits decide as a text does.
  const int sign = left.count == 0 ? 0 : left.negative ? -1 : 1;
  const int rightSign = right.count == 0 ? 0 : right.negative ? -1 : 1;
  if (sign != rightSign || sign == 0) {
    return sign - rightSign;
  }
  if (left.exponent != right.exponent) {
    return left.exponent > right.exponent ? sign : -sign;
  }
  const int common = left.count < right.count ? left.count : right.count;
  const int digits = std::memcmp(left.digits, right.digits, common);
  if (digits != 0) {
    return digits > 0 ? sign : -sign;
  }
  return left.count == right.count  ? 0
         : left.count > right.count ? sign
                                    : -sign;
}

bool DecimalWithinTolerance(const Decimal& output, const Decimal& answer,
                            const DecimalTolerance& tolerance) {
  if (!tolerance.hasAbsolute && !tolerance.hasRelative) {
    return CompareDecimals(output, answer) == 0;
  }
  if (output.count <= FastDigits && answer.count <= FastDigits) {
    const ShortDecision decision =
        DecideShortDecimals(ShortOf(output), ShortOf(answer), tolerance);
    if (decision != ShortUndecided) {
      return decision == ShortWithin;
    }
  }
  return (tolerance.hasAbsolute &&
          WithinBound(output, answer, TermOf(tolerance.absolute, false))) ||
         (tolerance.hasRelative &&
          WithinRelative(output, answer, tolerance.relative));
}

bool ParseShortDecimal(const char* bytes, int count, ShortDecimal* number) {
  const char* p = bytes;
  const char* const end = bytes + count;
  const bool negative = p < end && *p == '-';
  p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
  if (ParseFixedDecimal(bytes, p, end, number)) {
    number->negative = negative;
    return true;
  }
  const char* const integer = p;
  while (p < end && *p == '0') {
    ++p;
  }
  ShortDigits digits;
  if (!TakeShortDigits(bytes, &p, end, &digits)) {
    return false;
  }
  bool hasDigits = p > integer;
  int64_t fractionDigits = 0;
  if (p < end && *p == '.') {
    const char* const fraction = ++p;
    if (digits.taken == 0) {
      while (p < end && *p == '0') {
        ++p;
      }
    }
    if (!TakeShortDigits(bytes, &p, end, &digits)) {
      return false;
    }
    fractionDigits = p - fraction;
    hasDigits = hasDigits || fractionDigits > 0;
  }
  int64_t exponent = 0;
  // Also a fifth digit of exponent, which ParseDecimal reads.
  if (!hasDigits || (p < end && ((*p != 'e' && *p != 'E') ||
                                 !ParseShortExponent(p + 1, end, &exponent)))) {
    return false;
  }
  *number = {negative, digits.value, exponent - fractionDigits};
  return true;
}

int ParseShortDecimalAt(const char* bytes, int available,
                        ShortDecimal* number) {
  const bool sign = available > 0 && (*bytes == '-' || *bytes == '+');
  const char* const p = bytes + (sign ? 1 : 0);
  if (available - (sign ? 1 : 0) < 17) {
    return 0;
  }
  // Where the digits end: at the first byte that is not a digit, or when
  // that is a point, at the first after it that is not one.
  const uint64_t first = LoadEight(p);
  const uint64_t second = LoadEight(p + 8);
  const uint64_t faults = NotDigitBytes(first);
  const int point = FirstByte(faults);
  int length = point;
  if (point < 8 && p[point] == '.') {
    const uint64_t after = faults & ~(uint64_t{0xFF} << (8 * point));
    length =
        after != 0 ? FirstByte(after) : 8 + FirstByte(NotDigitBytes(second));
    // The bytes before the point and after it up to length are digits; 16
    // of them may go on.
    if (length == 1 || (length == 16 && p[16] >= '0' && p[16] <= '9')) {
      return 0;
    }
    const FixedDigits fixed = FixedDigitsOf(p, length, first, second, point);
    *number = {*bytes == '-', FixedDigitsValue(fixed), point - fixed.count};
  } else if (point == 8 || point == 0 ||
             !ParseShortDecimal(bytes, (sign ? 1 : 0) + point, number)) {
    return 0;
  }
  return (sign ? 1 : 0) + length;
}

ShortDecision DecideShortDecimals(const ShortDecimal& output,
                                  const ShortDecimal& answer,
                                  const DecimalTolerance& tolerance) {
  Scaled difference;
  if (!ShortDifference(output, answer, &difference)) {
    return ShortUndecided;
  }
  if (!tolerance.hasAbsolute && !tolerance.hasRelative) {
    return difference.value == 0 ? ShortWithin : ShortOutside;
  }
  // Negative tolerances accept nothing beyond equality, and a relative one
  // that only at a zero answer.
  ShortDecision decision = ShortOutside;
  if (tolerance.hasAbsolute) {
    const Decimal& bound = tolerance.absolute;
    if (bound.count > FastDigits) {
      decision = ShortUndecided;
    } else if (!bound.negative &&
               AtMostScaled(difference, {bound.coefficient, LowOf(bound)})) {
      return ShortWithin;
    }
  }
  if (tolerance.hasRelative) {
    const Decimal& ratio = tolerance.relative;
    if (ratio.count > FastDigits) {
      decision = ShortUndecided;
    } else if (!ratio.negative || answer.coefficient == 0) {
      // Both coefficients are below 10^19, so their product is below 10^38.
      const Scaled bound = {
          static_cast<Wide>(ratio.coefficient) * answer.coefficient,
          LowOf(ratio) + answer.low};
      if (AtMostScaled(difference, bound)) {
        return ShortWithin;
      }
    }
  }
  return decision;
}

ShortText DecimalDifferenceText(const Decimal& output, const Decimal& answer) {
  uint8_t leading[LeadingDigitCount];
  int count = 0;
  int64_t exponent = 0;
  if (!LeadingDifference(output, answer, leading, &count, &exponent)) {
    ShortText zero;
    zero.Append('0');
    return zero;
  }
  uint64_t mantissa = 0;
  for (int i = 0; i < 6; ++i) {
    mantissa = mantissa * 10 + (i < count ? leading[i] : 0);
  }
  if (count > 6 && leading[6] >= 5) {
    ++mantissa;
  }
  if (mantissa == 1000000) {
    mantissa = 100000;
    ++exponent;
  }
  return SixDigitsText(mantissa, exponent);
}

ShortText DecimalRelativeDifferenceText(const Decimal& output,
                                        const Decimal& answer) {
  uint8_t leading[LeadingDigitCount];
  int count = 0;
  int64_t exponent = 0;
  ShortText text;
  if (!LeadingDifference(output, answer, leading, &count, &exponent)) {
    text.Append('0');
    return text;
  }
  if (answer.count == 0) {
    text.Append('i');
    text.Append('n');
    text.Append('f');
    return text;
  }
  // Both leading parts as d.ddd, from 1 to 10: their quotient lies between
  // 0.1 and 10, well within a double; only its first six digits are shown.
  double difference = 0;
  for (int i = count - 1; i >= 0; --i) {
    difference = difference / 10 + leading[i];
  }
  double magnitude = 0;
  const int answerCount =
      answer.count < LeadingDigitCount ? answer.count : LeadingDigitCount;
  for (int i = answerCount - 1; i >= 0; --i) {
    magnitude = magnitude / 10 + answer.digits[i];
  }
  double quotient = difference / magnitude;
  exponent -= answer.exponent;
  if (quotient < 1) {
    quotient *= 10;
    --exponent;
  }
  uint64_t mantissa = static_cast<uint64_t>(quotient * 100000 + 0.5);
  if (mantissa >= 1000000) {
    mantissa = 100000;
    ++exponent;
  }
  return SixDigitsText(mantissa, exponent);
}

ShortText DecimalValueText(const Decimal& number) {
  constexpr int ShownDigits = 40;
  ShortText text;
  if (number.count == 0) {
    text.Append('0');
    return text;
  }
  if (number.negative) {
    text.Append('-');
  }
  const int shown = number.count < ShownDigits ? number.count : ShownDigits;
  const char* const more = number.count > shown ? "..." : "";
  if (number.exponent < -6 || number.exponent > 20) {
    text.Append(static_cast<char>('0' + number.digits[0]));
    if (shown > 1) {
      text.Append('.');
    }
    for (int i = 1; i < shown; ++i) {
      text.Append(static_cast<char>('0' + number.digits[i]));
    }
    text.Append(RawText(more));
    AppendExponent(&text, number.exponent);
    return text;
  }
  const int exponent = static_cast<int>(number.exponent);
  if (exponent < 0) {
    text.Append('0');
    text.Append('.');
    for (int i = exponent + 1; i < 0; ++i) {
      text.Append('0');
    }
  }
  // At most 21 places before the point, so all of them are among those
  // shown.
  for (int i = 0; i < shown || i <= exponent; ++i) {
    if (i == exponent + 1 && i > 0) {
      text.Append('.');
    }
    text.Append(static_cast<char>('0' + (i < shown ? number.digits[i] : 0)));
  }
  text.Append(RawText(more));
  return text;
}

}  // namespace intcheck
