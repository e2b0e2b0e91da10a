#include <intcheck/readers/exact_tolerance.h>

#include <cstdint>

namespace intcheck {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal value: sign * digits * 10^exponent, digits most significant
// first, without leading or trailing zeros; no digits for zero.
struct Decimal {
  static constexpr int Capacity = 2 * ShortText::Capacity;
  bool negative;
  int length;
  int64_t exponent;
  uint8_t digits[Capacity];
};

constexpr int64_t ExponentLimit = 1000000000000000;  // 10^15

// The value of a token that follows the grammar.
void ToDecimal(const ShortText& text, Decimal* value) {
  int i = 0;
  value->negative = text.bytes[0] == '-';
  if (text.bytes[0] == '-' || text.bytes[0] == '+') {
    ++i;
  }
  value->length = 0;
  int64_t fraction = 0;  // digits after the point
  bool point = false;
  for (; i < text.length && (IsDigit(text.bytes[i]) || text.bytes[i] == '.');
       ++i) {
    if (text.bytes[i] == '.') {
      point = true;
      continue;
    }
    fraction += point;
    if (value->length > 0 || text.bytes[i] != '0') {
      value->digits[value->length++] =
          static_cast<uint8_t>(text.bytes[i] - '0');
    }
  }
  int64_t exponent = 0;
  if (i < text.length) {
    ++i;  // e or E
    const bool negativeExponent = text.bytes[i] == '-';
    if (text.bytes[i] == '-' || text.bytes[i] == '+') {
      ++i;
    }
    for (; i < text.length; ++i) {
      exponent = exponent * 10 + (text.bytes[i] - '0');
      if (exponent > ExponentLimit) {
        exponent = ExponentLimit;
      }
    }
    exponent = negativeExponent ? -exponent : exponent;
  }
  value->exponent = exponent - fraction;
  while (value->length > 0 && value->digits[value->length - 1] == 0) {
    --value->length;
    ++value->exponent;
  }
}

// The product of two values' magnitudes.
void Multiply(const Decimal& left, const Decimal& right, Decimal* product) {
  product->negative = false;
  product->exponent = left.exponent + right.exponent;
  const int length = left.length + right.length;
  if (left.length == 0 || right.length == 0) {
    product->length = 0;
    return;
  }
  uint32_t sums[Decimal::Capacity];
  for (int k = 0; k < length; ++k) {
    sums[k] = 0;
  }
  // Column k holds the digits of weight 10^(length - 1 - k).
  for (int i = 0; i < left.length; ++i) {
    for (int j = 0; j < right.length; ++j) {
      sums[i + j + 1] +=
          static_cast<uint32_t>(left.digits[i] * right.digits[j]);
    }
  }
  uint32_t carry = 0;
  uint8_t top = 0;  // the digit of column 0, the last one made
  for (int k = length - 1; k >= 0; --k) {
    const uint32_t v = sums[k] + carry;
    top = static_cast<uint8_t>(v % 10);
    product->digits[k] = top;
    carry = v / 10;
  }
  const int start = top == 0 ? 1 : 0;
  product->length = length - start;
  for (int k = 0; k < product->length; ++k) {
    product->digits[k] = product->digits[k + start];
  }
  while (product->length > 0 && product->digits[product->length - 1] == 0) {
    --product->length;
    ++product->exponent;
  }
}

struct Term {
  const Decimal* value;
  bool negative;
  int64_t Low() const { return value->exponent; }
  int64_t Top() const { return value->exponent + value->length; }
};

// The sign of a sum of at most three terms, exactly. Terms are taken in
// groups whose digits lie near each other; a group below the lowest digit
// of the one above it by two places or more sums to less than one unit of
// that digit, so it decides only when everything above it cancels.
int SignOfSum(Term* terms, int count) {
  int used = 0;
  for (int i = 0; i < count; ++i) {
    if (terms[i].value->length > 0) {
      terms[used++] = terms[i];
    }
  }
  for (int i = 1; i < used; ++i) {
    for (int j = i; j > 0 && terms[j].Top() > terms[j - 1].Top(); --j) {
      const Term swap = terms[j];
      terms[j] = terms[j - 1];
      terms[j - 1] = swap;
    }
  }
  constexpr int SpanCapacity = 3 * (Decimal::Capacity + 2) + 2;
  int32_t columns[SpanCapacity];
  for (int first = 0; first < used;) {
    int64_t low = terms[first].Low();
    int last = first + 1;
    while (last < used && terms[last].Top() >= low - 1) {
      low = terms[last].Low() < low ? terms[last].Low() : low;
      ++last;
    }
    const int span = static_cast<int>(terms[first].Top() - low);
    for (int k = 0; k < span; ++k) {
      columns[k] = 0;
    }
    for (int t = first; t < last; ++t) {
      const Decimal& value = *terms[t].value;
      const int32_t sign = terms[t].negative ? -1 : 1;
      const int base = static_cast<int>(value.exponent - low);
      for (int d = 0; d < value.length; ++d) {
        columns[base + value.length - 1 - d] += sign * value.digits[d];
      }
    }
    // From the top column down: the columns above k are worth prefix *
    // 10^(k + 1), and those below k less than 3 * 10^k in magnitude (each
    // at most 27), so a prefix of 3 or more decides.
    int32_t prefix = 0;
    for (int k = span - 1; k >= 0; --k) {
      prefix = prefix * 10 + columns[k];
      if (prefix >= 3 || prefix <= -3) {
        return prefix > 0 ? 1 : -1;
      }
    }
    if (prefix != 0) {
      return prefix > 0 ? 1 : -1;
    }
    first = last;
  }
  return 0;
}

}  // namespace

bool IsRealGrammar(const ShortText& text) {
  int i = 0;
  if (i < text.length && (text.bytes[i] == '+' || text.bytes[i] == '-')) {
    ++i;
  }
  int digits = 0;
  while (i < text.length && IsDigit(text.bytes[i])) {
    ++i;
    ++digits;
  }
  if (i < text.length && text.bytes[i] == '.') {
    ++i;
    while (i < text.length && IsDigit(text.bytes[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  if (i < text.length && (text.bytes[i] == 'e' || text.bytes[i] == 'E')) {
    ++i;
    if (i < text.length && (text.bytes[i] == '+' || text.bytes[i] == '-')) {
      ++i;
    }
    if (i == text.length) {
      return false;
    }
    while (i < text.length && IsDigit(text.bytes[i])) {
      ++i;
    }
  }
  return i == text.length;
}

bool WithinBound(const ShortText& output, const ShortText& answer,
                 const ShortText& bound, bool relative) {
  Decimal s;
  Decimal a;
  Decimal b;
  ToDecimal(output, &s);
  ToDecimal(answer, &a);
  ToDecimal(bound, &b);
  Decimal product;
  if (relative) {
    Multiply(b, a, &product);
  }
  const Decimal* const t = relative ? &product : &b;
  // t >= |s - a| exactly when t - (s - a) >= 0 and t + (s - a) >= 0.
  Term below[3] = {{t, t->negative}, {&s, !s.negative}, {&a, a.negative}};
  Term above[3] = {{t, t->negative}, {&s, s.negative}, {&a, !a.negative}};
  return SignOfSum(below, 3) >= 0 && SignOfSum(above, 3) >= 0;
}

}  // namespace intcheck
