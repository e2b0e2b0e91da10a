// Fuzz target: floats read in pieces and the tolerance decision. The input
// describes four tokens (output, answer, absolute and relative tolerance,
// each tolerance present or not), each either raw bytes or built of parts:
// sign, runs of digits, point, exponent mark, sign and leading zeros; the
// output may instead lie at the answer plus or minus a tolerance, nudged or
// not, where the decision turns. Each token is fed in pieces of the sizes
// the input gives, and its status, digits and exponent are held against the
// reference, and so are the order of output and answer, the decision and
// the texts of the value and of both differences. With a shift, output,
// answer and absolute tolerance get one exponent added, up to ±10^18, which
// leaves the decision as it is on the values unshifted. Every token is also
// read by the short parser, whole from a buffer of its size: a number it
// takes must be the exact one, and it must take each number of 19 digits
// from the first that is not 0 and 4 of exponent; the short decision, where
// it decides, must be the reference's, and it must decide wherever the two
// lie within 18 places and the tolerances are short.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/reference_decimal.h"
#include <intcheck/numbers/decimal.h>

namespace intcheck {

namespace {

struct Input {
  const uint8_t* data;
  size_t size;

  uint8_t Next() {
    if (size == 0) {
      return 0;
    }
    --size;
    return *data++;
  }
};

// Exponents made rationals: beyond the short numbers' 9999.
constexpr int ReferenceShortBound = 12000;

[[noreturn]] void Fail(const std::string& what, const std::string& token) {
  fprintf(stderr, "%s: \"%s\"\n", what.c_str(), token.substr(0, 300).c_str());
  abort();
}

// A token of parts: its exponent is kept as a number, so that a shift can be
// added to it.
struct Parts {
  std::string significand;
  bool raw = false;  // significand is the whole token, never shifted
  bool hasExponent = false;
  char mark = 'e';
  bool plus = false;  // a "+" before an exponent that is not negative
  int zeros = 0;      // leading zeros of the exponent
  int64_t exponent = 0;

  std::string Token(int64_t shift) const {
    if (raw || (!hasExponent && shift == 0)) {
      return significand;
    }
    const int64_t value = (hasExponent ? exponent : 0) + shift;
    std::string text = significand + mark;
    if (value < 0) {
      text += '-';
    } else if (plus) {
      text += '+';
    }
    text += std::string(zeros, '0');
    return text + std::to_string(value < 0 ? -value : value);
  }
};

std::string Digits(Input* in) {
  static const char runDigits[] = "0000999123456789";
  std::string digits;
  for (int runs = in->Next() % 4; runs > 0; --runs) {
    const char digit = runDigits[in->Next() % 16];
    int length = in->Next() % 26;
    if (length >= 24) {
      // Around the short numbers' limits: 16 bytes and 19 digits.
      length = 15 + in->Next() % 7;
    } else if (length >= 20) {
      // Long runs, near the digit limit most often, where the exact sums
      // and products hold the most.
      length = length == 23 ? 800 + in->Next() : 100 + in->Next() * 4;
    }
    digits += std::string(length, digit);
  }
  return digits;
}

Parts Built(Input* in) {
  static const char alphabet[] = "0123456789.+-eE0x pin\0\xff";
  Parts parts;
  const uint8_t kind = in->Next();
  if (kind % 8 == 0) {
    parts.raw = true;
    for (int length = in->Next() % 24; length > 0; --length) {
      parts.significand += alphabet[in->Next() % (sizeof alphabet - 1)];
    }
    return parts;
  }
  const uint8_t sign = in->Next() % 4;
  parts.significand = sign == 1 ? "-" : sign == 2 ? "+" : "";
  parts.significand += Digits(in);
  switch (in->Next() % 4) {
    case 0:
      parts.significand += '.';
      break;
    case 1:
      parts.significand += '.' + Digits(in);
      break;
    default:
      break;
  }
  const uint8_t exponent = in->Next();
  parts.hasExponent = exponent % 3 != 0;
  parts.mark = exponent & 8 ? 'E' : 'e';
  parts.plus = exponent & 16;
  parts.zeros = exponent & 32 ? in->Next() % 40 : 0;
  parts.exponent = (in->Next() | in->Next() << 8) % 601 - 300;
  if ((exponent & 0xC0) == 0xC0) {
    // At the short numbers' four digits of exponent, on either side.
    parts.exponent = (parts.exponent < 0 ? -9995 : 9995) + in->Next() % 10;
  }
  return parts;
}

void Check(bool holds, const std::string& what, const std::string& token) {
  if (!holds) {
    Fail(what, token);
  }
}

// Whether the short parser must take a number of the grammar: 19 digits
// at most from the first that is not 0 to the last written, 4 at most of
// exponent after its sign.
bool ShortEligible(const std::string& token) {
  const size_t mark = token.find_first_of("eE");
  std::string digits;
  for (size_t i = 0; i < token.size() && i < mark; ++i) {
    if (token[i] >= '0' && token[i] <= '9') {
      digits += token[i];
    }
  }
  const size_t first = digits.find_first_not_of('0');
  const size_t significant =
      first == std::string::npos ? 0 : digits.size() - first;
  size_t exponentDigits = 0;
  if (mark != std::string::npos) {
    exponentDigits = token.size() - mark - 1;
    if (exponentDigits > 0 &&
        (token[mark + 1] == '+' || token[mark + 1] == '-')) {
      --exponentDigits;
    }
  }
  return significant <= 19 && exponentDigits <= 4;
}

// Reads the token with the short parser, from a buffer of its size: a
// number it takes is the exact one; true when it takes it.
bool ReadShort(const std::string& token, DecimalStatus status,
               const Decimal& exact, ShortDecimal* number) {
  const std::unique_ptr<char[]> bytes(new char[token.size()]);
  std::memcpy(bytes.get(), token.data(), token.size());
  const bool taken =
      ParseShortDecimal(bytes.get(), static_cast<int>(token.size()), number);
  if (!taken) {
    Check(status != DecimalNumber || !ShortEligible(token),
          "refused by the short parser", token);
    return false;
  }
  Check(status == DecimalNumber, "taken by the short parser", token);
  // Read in place, a separator after it and room to spare: all of it, or
  // a first part that is a number of the same reading, or nothing.
  const std::string placed = token + " " + std::string(17, '\x80');
  const std::unique_ptr<char[]> buffer(new char[placed.size()]);
  std::memcpy(buffer.get(), placed.data(), placed.size());
  ShortDecimal inPlace;
  const int length = ParseShortDecimalAt(
      buffer.get(), static_cast<int>(placed.size()), &inPlace);
  Check(length >= 0 && static_cast<size_t>(length) <= token.size(),
        "length in place " + std::to_string(length), token);
  ShortDecimal part;
  Check(length == 0 || (ParseShortDecimal(token.data(), length, &part) &&
                        part.negative == inPlace.negative &&
                        part.coefficient == inPlace.coefficient &&
                        part.low == inPlace.low),
        "in place " + std::to_string(inPlace.coefficient) + "e" +
            std::to_string(inPlace.low),
        token);
  // The usual token is read so whole: a point, up to 16 bytes after its
  // sign and 8 digits before the point.
  const size_t sign = token[0] == '-' || token[0] == '+' ? 1 : 0;
  const size_t point = token.find('.');
  Check(token.find_first_of("eE") != std::string::npos ||
            point == std::string::npos || point - sign >= 8 ||
            token.size() - sign > 15 ||
            static_cast<size_t>(length) == token.size(),
        "not read in place", token);
  Check(number->coefficient < 10000000000000000000u, "short coefficient",
        token);
  // The coefficient without its zeros at the end is the exact digits, and
  // its places fix the exponent.
  std::string digits =
      number->coefficient == 0 ? "" : std::to_string(number->coefficient);
  int64_t low = number->low;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++low;
  }
  std::string exactDigits;
  for (int i = 0; i < exact.count; ++i) {
    exactDigits += static_cast<char>('0' + exact.digits[i]);
  }
  Check(digits == exactDigits &&
            (digits.empty() ||
             (number->negative == exact.negative &&
              low + static_cast<int64_t>(digits.size()) - 1 == exact.exponent)),
        "short value " + std::to_string(number->coefficient) + "e" +
            std::to_string(number->low),
        token);
  return true;
}

// Reads the token in pieces and holds it against the reference; true when
// it is a number.
bool Read(const std::string& token, Input* in, DecimalParser* parser,
          Decimal* number, ReferenceDecimal* expected) {
  for (size_t at = 0; at < token.size();) {
    const uint8_t piece = in->Next();
    const size_t length = piece == 0
                              ? token.size() - at
                              : std::min<size_t>(token.size() - at, piece % 32);
    parser->Feed(token.data() + at, static_cast<int>(length));
    at += length;
  }
  const DecimalStatus status = parser->End(number);
  ReferenceParseDecimal(token, expected, ReferenceShortBound);
  Check(static_cast<int>(status) == static_cast<int>(expected->status),
        "status " + std::to_string(status) + ", expected " +
            std::to_string(expected->status),
        token);
  ShortDecimal shortNumber;
  ReadShort(token, status, *number, &shortNumber);
  if (status != DecimalNumber) {
    return false;
  }
  std::string digits;
  for (int i = 0; i < number->count; ++i) {
    digits += static_cast<char>('0' + number->digits[i]);
  }
  Check(number->negative == expected->negative && digits == expected->digits &&
            number->exponent == static_cast<int64_t>(expected->exponent),
        "digits " + digits + " exponent " + std::to_string(number->exponent),
        token);
  uint64_t coefficient = 0;
  for (int i = 0; i < number->count && number->count <= 19; ++i) {
    coefficient = coefficient * 10 + number->digits[i];
  }
  Check(number->coefficient == coefficient, "coefficient", token);
  // The value's text, when exact, reads back as the same number.
  const ShortText shown = DecimalValueText(*number);
  Decimal again;
  if (number->count <= 40) {
    const DecimalStatus back = ParseDecimal(shown.bytes, shown.length, &again);
    Check(back == DecimalNumber && CompareDecimals(*number, again) == 0 &&
              again.count == number->count,
          "shown as " + std::string(shown.bytes, shown.length), token);
  }
  return true;
}

// A difference text is "0", "inf" or six digits of the exact value.
void CheckDifferenceText(const ShortText& text, const mpq_t exact,
                         bool infinite, const std::string& what) {
  const std::string shown(text.bytes, text.length);
  if (infinite || mpq_sgn(exact) == 0) {
    Check(shown == (infinite ? "inf" : "0"), what + " shown as " + shown, "");
    return;
  }
  ReferenceDecimal read;
  // A quotient's exponent may be the sum of two in the bound.
  ReferenceParseDecimal(shown, &read, 4 * ReferenceShortBound);
  Check(read.hasValue && shown.size() >= 8 && shown[1] == '.' &&
            shown.find('e') == 7,
        what + " shown as " + shown, "");
  // Six digits round to within 5·10^-6 of the value; beyond the exact sum,
  // the greater term alone is another 10^-30 of it.
  mpq_t error, bound;
  mpq_init(error);
  mpq_init(bound);
  mpq_sub(error, read.value, exact);
  mpq_abs(error, error);
  mpq_set_ui(bound, 51, 10000000);
  mpq_mul(bound, bound, exact);
  Check(mpq_cmp(error, bound) <= 0, what + " shown as " + shown, "");
  mpq_clear(bound);
  mpq_clear(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in = {data, size};
  const uint8_t flags = in.Next();
  const bool hasAbsolute = flags & 1;
  const bool hasRelative = flags & 2;
  const int boundary = (flags >> 2) % 8;  // 0 to 3: the output at a bound
  int64_t shift = 0;
  if (flags & 0x20) {
    const uint8_t near = in.Next();
    uint64_t random = 0;
    for (int i = 0; i < 8; ++i) {
      random = random << 8 | in.Next();
    }
    shift = near & 1 ? 1000000000000000000 - near / 2
                     : static_cast<int64_t>(random % 1000000000000000000);
    if (near & 2) {
      shift = -shift;
    }
  }
  Parts parts[4];
  for (Parts& p : parts) {
    p = Built(&in);
  }
  // The output from the exact values: answer ± tolerance, nudged.
  Parts& output = parts[0];
  if (boundary < 4 && (boundary < 2 ? hasAbsolute : hasRelative)) {
    ReferenceDecimal answer, tolerance;
    ReferenceParseDecimal(parts[1].Token(0), &answer);
    ReferenceParseDecimal(parts[boundary < 2 ? 2 : 3].Token(0), &tolerance);
    if (answer.hasValue && tolerance.hasValue) {
      mpq_t value, step;
      mpq_init(value);
      mpq_init(step);
      mpq_set(step, tolerance.value);
      if (boundary >= 2) {
        mpq_abs(value, answer.value);
        mpq_mul(step, step, value);
      }
      (boundary % 2 ? mpq_sub : mpq_add)(value, answer.value, step);
      const uint8_t nudge = in.Next();
      if (nudge % 3 != 0) {
        ReferencePowerOfTen(step, nudge / 3 % 80 - 40);
        (nudge % 3 == 1 ? mpq_sub : mpq_add)(value, value, step);
      }
      output = {};
      const std::string token = ReferenceDecimalToken(value, 0);
      const size_t mark = token.find('e');
      output.significand = token.substr(0, mark);
      output.hasExponent = true;
      output.exponent = std::stoll(token.substr(mark + 1));
      mpq_clear(step);
      mpq_clear(value);
    }
  }
  if (parts[0].raw || parts[1].raw || parts[2].raw) {
    shift = 0;
  }

  DecimalParser parser;
  Decimal numbers[4];
  ReferenceDecimal expected[4], unshifted[4];
  bool valid = true;
  for (int i = 0; i < 4; ++i) {
    const int64_t by = i < 3 ? shift : 0;
    const bool used =
        i < 2 || (i == 2 && hasAbsolute) || (i == 3 && hasRelative);
    const bool number =
        Read(parts[i].Token(by), &in, &parser, &numbers[i], &expected[i]);
    if (by != 0) {
      ReferenceParseDecimal(parts[i].Token(0), &unshifted[i],
                            ReferenceShortBound);
    }
    const ReferenceDecimal& reference = by != 0 ? unshifted[i] : expected[i];
    valid = valid && (!used || (number && reference.hasValue));
  }
  if (!valid) {
    return 0;
  }
  const mpq_t& outputValue = (shift ? unshifted : expected)[0].value;
  const mpq_t& answerValue = (shift ? unshifted : expected)[1].value;
  const mpq_t* absolute =
      hasAbsolute ? &(shift ? unshifted : expected)[2].value : nullptr;
  const mpq_t* relative = hasRelative ? &expected[3].value : nullptr;
  const std::string tokens =
      parts[0].Token(shift) + " against " + parts[1].Token(shift) +
      ", absolute " + (hasAbsolute ? parts[2].Token(shift) : "-") +
      ", relative " + (hasRelative ? parts[3].Token(0) : "-");

  const int order = CompareDecimals(numbers[0], numbers[1]);
  const int expectedOrder = mpq_cmp(outputValue, answerValue);
  Check((order > 0) - (order < 0) == (expectedOrder > 0) - (expectedOrder < 0),
        "order", tokens);
  DecimalTolerance tolerance;
  tolerance.hasAbsolute = hasAbsolute;
  tolerance.hasRelative = hasRelative;
  tolerance.absolute = numbers[2];
  tolerance.relative = numbers[3];
  const bool within =
      ReferenceWithinTolerance(outputValue, answerValue, absolute, relative);
  Check(DecimalWithinTolerance(numbers[0], numbers[1], tolerance) == within,
        "decision", tokens);
  // The short decision, of the tokens as read, shift and all.
  ShortDecimal shortOutput, shortAnswer;
  if (ReadShort(parts[0].Token(shift), DecimalNumber, numbers[0],
                &shortOutput) &&
      ReadShort(parts[1].Token(shift), DecimalNumber, numbers[1],
                &shortAnswer)) {
    const ShortDecision decision =
        DecideShortDecimals(shortOutput, shortAnswer, tolerance);
    Check(decision == ShortUndecided || (decision == ShortWithin) == within,
          "short decision", tokens);
    const int64_t apart = shortOutput.low - shortAnswer.low;
    const bool aligned = shortOutput.coefficient == 0 ||
                         shortAnswer.coefficient == 0 ||
                         (apart >= -18 && apart <= 18);
    const bool shortTolerances = (!hasAbsolute || numbers[2].count <= 19) &&
                                 (!hasRelative || numbers[3].count <= 19);
    Check(decision != ShortUndecided || !aligned || !shortTolerances,
          "short pair undecided", tokens);
  }

  mpq_t difference, ratio;
  mpq_init(difference);
  mpq_init(ratio);
  mpq_sub(difference, outputValue, answerValue);
  mpq_abs(difference, difference);
  if (shift == 0) {
    CheckDifferenceText(DecimalDifferenceText(numbers[0], numbers[1]),
                        difference, false, "difference of " + tokens);
  }
  const bool infinite = mpq_sgn(answerValue) == 0 && mpq_sgn(difference) != 0;
  if (!infinite && mpq_sgn(difference) != 0) {
    mpq_abs(ratio, answerValue);
    mpq_div(ratio, difference, ratio);
  }
  CheckDifferenceText(DecimalRelativeDifferenceText(numbers[0], numbers[1]),
                      ratio, infinite, "relative difference of " + tokens);
  mpq_clear(ratio);
  mpq_clear(difference);
  return 0;
}

}  // namespace intcheck
