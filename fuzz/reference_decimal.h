#pragma once

// Floats read and compared apart from the library, for the fuzz target to
// hold it against: the grammar by splitting the token at its exponent mark
// and matching each part as a string, the value as an exact rational of GMP,
// the tolerance as the inequalities written out in rationals.

#include <gmp.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace intcheck {

__extension__ typedef __int128 ReferenceInt128;

// Exponents up to this magnitude are made rationals, unless a parse asks
// for more; beyond, only the syntax, the digits and the exponent are known.
inline constexpr int ReferenceExponentBound = 5000;

enum ReferenceStatus {
  ReferenceNumber,
  ReferenceNotInGrammar,
  ReferenceTooManyDigits,
  ReferenceExponentOutOfRange
};

struct ReferenceDecimal {
  ReferenceStatus status = ReferenceNotInGrammar;
  bool negative = false;
  std::string digits;            // significant, as text; empty for zero
  ReferenceInt128 exponent = 0;  // of the first significant digit
  bool hasValue = false;         // whether value holds it
  mpq_t value;

  ReferenceDecimal() { mpq_init(value); }
  ~ReferenceDecimal() { mpq_clear(value); }
  ReferenceDecimal(const ReferenceDecimal&) = delete;
  ReferenceDecimal& operator=(const ReferenceDecimal&) = delete;
};

inline bool ReferenceAllDigits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

// Sets value to 10^power.
inline void ReferencePowerOfTen(mpq_t value, long power) {
  mpz_t ten;
  mpz_init(ten);
  mpz_ui_pow_ui(ten, 10,
                static_cast<unsigned long>(power < 0 ? -power : power));
  mpq_set_z(value, ten);
  if (power < 0) {
    mpq_inv(value, value);
  }
  mpz_clear(ten);
}

inline void ReferenceParseDecimal(const std::string& token,
                                  ReferenceDecimal* number,
                                  int bound = ReferenceExponentBound) {
  number->status = ReferenceNotInGrammar;
  number->hasValue = false;
  const size_t mark = token.find_first_of("eE");
  std::string significand = token.substr(0, mark);
  std::string exponentText =
      mark == std::string::npos ? "0" : token.substr(mark + 1);
  bool negative = false;
  if (!significand.empty() &&
      (significand[0] == '+' || significand[0] == '-')) {
    negative = significand[0] == '-';
    significand.erase(0, 1);
  }
  const size_t point = significand.find('.');
  const std::string whole = significand.substr(0, point);
  const std::string fraction =
      point == std::string::npos ? "" : significand.substr(point + 1);
  if (!ReferenceAllDigits(whole) || !ReferenceAllDigits(fraction) ||
      whole.size() + fraction.size() == 0) {
    return;
  }
  bool exponentNegative = false;
  if (!exponentText.empty() &&
      (exponentText[0] == '+' || exponentText[0] == '-')) {
    exponentNegative = exponentText[0] == '-';
    exponentText.erase(0, 1);
  }
  if (exponentText.empty() || !ReferenceAllDigits(exponentText)) {
    return;
  }
  const std::string all = whole + fraction;
  const size_t first = all.find_first_not_of('0');
  number->status = ReferenceNumber;
  if (first == std::string::npos) {
    number->negative = false;
    number->digits.clear();
    number->exponent = 0;
    number->hasValue = true;
    mpq_set_ui(number->value, 0, 1);
    return;
  }
  const size_t last = all.find_last_not_of('0');
  number->negative = negative;
  number->digits = all.substr(first, last - first + 1);
  if (number->digits.size() > 1000) {
    number->status = ReferenceTooManyDigits;
    return;
  }
  const size_t exponentFirst = exponentText.find_first_not_of('0');
  const std::string exponentDigits = exponentFirst == std::string::npos
                                         ? "0"
                                         : exponentText.substr(exponentFirst);
  if (exponentDigits.size() > 30) {
    number->status = ReferenceExponentOutOfRange;
    return;
  }
  ReferenceInt128 written = 0;
  for (const char c : exponentDigits) {
    written = written * 10 + (c - '0');
  }
  number->exponent = static_cast<ReferenceInt128>(whole.size()) - 1 -
                     static_cast<ReferenceInt128>(first) +
                     (exponentNegative ? -written : written);
  const ReferenceInt128 limit = 1000000000000000000;
  if (number->exponent > limit || number->exponent < -limit) {
    number->status = ReferenceExponentOutOfRange;
    return;
  }
  if (number->exponent > bound || number->exponent < -bound) {
    return;
  }
  mpz_t integer;
  mpz_init_set_str(integer, number->digits.c_str(), 10);
  mpq_t scale;
  mpq_init(scale);
  ReferencePowerOfTen(scale, static_cast<long>(number->exponent) -
                                 static_cast<long>(number->digits.size()) + 1);
  mpq_set_z(number->value, integer);
  mpq_mul(number->value, number->value, scale);
  if (negative) {
    mpq_neg(number->value, number->value);
  }
  mpq_clear(scale);
  mpz_clear(integer);
  number->hasValue = true;
}

// |output − answer| ≤ absolute or ≤ relative · |answer|, the tolerances
// that are given (null when not); equality with neither.
inline bool ReferenceWithinTolerance(const mpq_t output, const mpq_t answer,
                                     const mpq_t* absolute,
                                     const mpq_t* relative) {
  mpq_t difference, bound;
  mpq_init(difference);
  mpq_init(bound);
  mpq_sub(difference, output, answer);
  mpq_abs(difference, difference);
  bool within =
      absolute == nullptr && relative == nullptr && mpq_sgn(difference) == 0;
  if (absolute != nullptr && mpq_cmp(difference, *absolute) <= 0) {
    within = true;
  }
  if (relative != nullptr) {
    mpq_abs(bound, answer);
    mpq_mul(bound, bound, *relative);
    if (mpq_cmp(difference, bound) <= 0) {
      within = true;
    }
  }
  mpq_clear(bound);
  mpq_clear(difference);
  return within;
}

// A rational that is a finite decimal as a token: digits, then "e" and the
// exponent of the last one, shift added to it.
inline std::string ReferenceDecimalToken(const mpq_t value, int64_t shift) {
  mpq_t scaled;
  mpq_init(scaled);
  mpq_set(scaled, value);
  int64_t exponent = 0;
  mpq_t ten;
  mpq_init(ten);
  mpq_set_ui(ten, 10, 1);
  while (mpz_cmp_ui(mpq_denref(scaled), 1) != 0) {
    mpq_mul(scaled, scaled, ten);
    --exponent;
  }
  char* text = mpz_get_str(nullptr, 10, mpq_numref(scaled));
  std::string token = text;
  void (*release)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, token.size() + 1);
  mpq_clear(ten);
  mpq_clear(scaled);
  return token + "e" + std::to_string(exponent + shift);
}

}  // namespace intcheck
