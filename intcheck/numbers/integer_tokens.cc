/*
 * Compares two decimal tokens of any length while their bytes arrive in pieces, keeping only
 * counts, a few digits and the tokens' ends. Feed takes off the sign and leading zeros, checks
 * that the rest is digits and leaves it pending in the caller's buffer; Match then consumes both
 * sides' pending digits in step through Pass and notes the first place where they differ. A longer
 * piece stays partly pending until the other side brings more digits, ends or turns invalid. Order
 * and Shown read what this leaves behind, so they come last.
 */
#include <intcheck/numbers/integer_tokens.h>

#include <cstring>

namespace intcheck {

namespace {

constexpr uint64_t ByteOnes = 0x0101010101010101u;

// Keeps the last limit bytes of text followed by bytes[0..count).
void KeepLast(ShortText* text, const uint8_t* bytes, int count, int limit) {
  if (count >= limit) {
    text->length = 0;
    for (int i = count - limit; i < count; ++i) {
      text->Append(static_cast<char>(bytes[i]));
    }
    return;
  }
  // Room is made first: with 7 bytes held, 5 new and a limit of 10, drop is 2, the last 5 held
  // move to the front and the 5 new ones follow.
  const int drop = text->length + count - limit;
  if (drop > 0) {
    std::memmove(text->bytes, text->bytes + drop, text->length - drop);
    text->length = static_cast<uint8_t>(text->length - drop);
  }
  for (int i = 0; i < count; ++i) {
    text->Append(static_cast<char>(bytes[i]));
  }
}

void AppendUpTo(ShortText* text, const uint8_t* bytes, int count, int limit) {
  for (int i = 0; i < count && text->length < limit; ++i) {
    text->Append(static_cast<char>(bytes[i]));
  }
}

// The place of the first byte where a and b differ in [0, count), or count.
int FirstDifference(const uint8_t* a, const uint8_t* b, int count) {
  constexpr int Block = 4096;
  int i = 0;
  // A block that differs is not stepped over, so the byte loop below finds the place in it.
  while (i + Block <= count && std::memcmp(a + i, b + i, Block) == 0) {
    i += Block;
  }
  while (i < count && a[i] == b[i]) {
    ++i;
  }
  return i;
}

}  // namespace

ShortText CountText(int64_t count) {
  char digits[20];
  int n = 0;
  // Negated as unsigned, since the lowest int64_t has no positive counterpart: it gives 2^63.
  uint64_t magnitude = count < 0 ? 0u - static_cast<uint64_t>(count)
                                 : static_cast<uint64_t>(count);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortText text;
  if (count < 0) {
    text.Append('-');
  }
  while (n > 0) {
    text.Append(digits[--n]);
  }
  return text;
}

int LeadingDigits(const uint8_t* bytes, int count) {
  // Long runs a block at a time, by a loop that compilers turn into vector
  // compares: the highest of byte - '0' (wrapping) is 9 at most when every
  // byte of the block is a digit.
  constexpr int Block = 256;
  int i = 0;
  for (; i + Block <= count; i += Block) {
    uint8_t highest = 0;
    for (int k = 0; k < Block; ++k) {
      const uint8_t digit = static_cast<uint8_t>(bytes[i + k] - '0');
      highest = digit > highest ? digit : highest;
    }
    if (highest > 9) {
      break;
    }
  }
  // Then eight bytes at a time: x = byte ^ '0' is a digit's value; a byte
  // is no digit when x has a high nibble, or when x + 6 carries into it.
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    // Byte order does not matter here: the test asks only whether some byte fails, and the byte
    // loop below finds which.
    std::memcpy(&word, bytes + i, sizeof word);
    const uint64_t x = word ^ (ByteOnes * '0');
    if (((x | (x + ByteOnes * 6)) & (ByteOnes * 0xF0)) != 0) {
      break;
    }
  }
  while (i < count && bytes[i] >= '0' && bytes[i] <= '9') {
    ++i;
  }
  return i;
}

ShortText IntegerTokenSide::Token() const {
  if (length <= ShortText::Capacity) {
    return head;
  }
  ShortText ends;
  for (int i = 0; i < EndBytes; ++i) {
    ends.Append(head.bytes[i]);
  }
  // Byte p of the token lies at p % EndBytes, so slot length % EndBytes holds the oldest: at
  // length 256 that is slot 56, byte 156.
  for (int i = 0; i < EndBytes; ++i) {
    ends.Append(static_cast<char>(tail[(length + i) % EndBytes]));
  }
  return ends;
}

void IntegerTokenComparison::Feed(int side, const uint8_t* bytes, int length) {
  IntegerTokenSide& s = sides[side];
  if (length == 0) {
    s.ended = true;
    Match();
    return;
  }
  AppendUpTo(&s.head, bytes, length, ShortText::Capacity);
  const int kept =
      length < IntegerTokenSide::EndBytes ? length : IntegerTokenSide::EndBytes;
  // Must run before length grows, as the ring's places count from the bytes fed earlier; of a long
  // piece only the last EndBytes are written.
  for (int i = length - kept; i < length; ++i) {
    s.tail[(s.length + i) % IntegerTokenSide::EndBytes] = bytes[i];
  }
  s.length += length;
  int i = 0;
  if (s.phase == IntegerTokenSide::PhaseSign) {
    s.minus = bytes[0] == '-';
    i = bytes[0] == '-' || bytes[0] == '+' ? 1 : 0;
    s.phase = IntegerTokenSide::PhaseZeros;
  }
  // The phase outlasts a piece of zeros alone, so "-00" and then "07" leave one significant digit,
  // 7.
  if (s.phase == IntegerTokenSide::PhaseZeros) {
    while (i < length && bytes[i] == '0') {
      s.anyDigit = true;
      ++i;
    }
    if (i < length) {
      s.phase = IntegerTokenSide::PhaseDigits;
    }
  }
  if (s.phase == IntegerTokenSide::PhaseDigits && i < length) {
    if (LeadingDigits(bytes + i, length - i) != length - i) {
      s.phase = IntegerTokenSide::PhaseInvalid;
      s.pendingLength = 0;
    } else {
      s.anyDigit = true;
      s.pending = bytes + i;
      s.pendingLength = length - i;
    }
  }
  Match();
}

// Passes count pending digits of a side, keeping what messages show.
void IntegerTokenComparison::Pass(int side, int count) {
  IntegerTokenSide& s = sides[side];
  AppendUpTo(&s.digitHead, s.pending, count, IntegerTokenSide::HeadDigits);
  // Match passes the equal digits before a difference on their own, so a later call starts exactly
  // at the differing digit.
  if (difference != 0 && s.digits >= differenceAt - 1) {
    AppendUpTo(&s.afterDifference, s.pending, count,
               IntegerTokenSide::AfterDigits);
  }
  s.digits += count;
  s.pending += count;
  s.pendingLength -= count;
}

void IntegerTokenComparison::Match() {
  IntegerTokenSide& left = sides[0];
  IntegerTokenSide& right = sides[1];
  for (;;) {
    const bool leftDone = left.ended || Invalid(0);
    const bool rightDone = right.ended || Invalid(1);
    if (left.pendingLength > 0 && right.pendingLength > 0) {
      const int count = left.pendingLength < right.pendingLength
                            ? left.pendingLength
                            : right.pendingLength;
      if (difference == 0) {
        const int at = FirstDifference(left.pending, right.pending, count);
        // For 12345 and 12945, at is 2: difference becomes -1, differenceAt 3, and the shared 12
        // is passed. The next round passes 345 and 945 without comparing. KeepLast comes before
        // Pass, which moves pending on.
        if (at < count) {
          difference = left.pending[at] < right.pending[at] ? -1 : 1;
          differenceAt = compared + at + 1;
          KeepLast(&before, left.pending, at, BeforeDigits);
          Pass(0, at);
          Pass(1, at);
          compared += at;
          continue;
        }
        KeepLast(&before, left.pending, count, BeforeDigits);
      }
      Pass(0, count);
      Pass(1, count);
      compared += count;
    } else if (left.pendingLength > 0 && rightDone) {
      Pass(0, left.pendingLength);
    } else if (right.pendingLength > 0 && leftDone) {
      Pass(1, right.pendingLength);
    } else {
      return;
    }
  }
}

int IntegerTokenComparison::Order() const {
  const bool leftNegative = sides[0].Negative();
  if (leftNegative != sides[1].Negative()) {
    return leftNegative ? -1 : 1;
  }
  // Unequal counts overrule the first difference: 999 against 1000 differs at once as 9 > 1, yet 3
  // digits against 4 make it less.
  int magnitude = difference;
  if (sides[0].digits != sides[1].digits) {
    magnitude = sides[0].digits > sides[1].digits ? 1 : -1;
  }
  return leftNegative ? -magnitude : magnitude;
}

ShortText IntegerTokenComparison::Shown(int side) const {
  const IntegerTokenSide& s = sides[side];
  const IntegerTokenSide& other = sides[1 - side];
  ShortText text;
  if (s.Negative()) {
    text.Append('-');
  }
  const int64_t count = s.digits > 0 ? s.digits : 1;
  if (text.length + count <= 40) {
    return s.digits > 0 ? text + s.digitHead : text + Text(u8"0");
  }
  if (difference != 0 && s.digits == other.digits &&
      s.Negative() == other.Negative()) {
    if (differenceAt - before.length > 1) {
      text.Append(Text(u8"..."));
    }
    text.Append(before);
    text.Append(s.afterDifference);
    // The last digit shown has place differenceAt + afterDifference.length - 1: a difference at 41
    // with 11 digits kept reaches 51, so of 81 digits some are left out.
    if (differenceAt + s.afterDifference.length - 1 < count) {
      text.Append(Text(u8"..."));
    }
    return text + Text(u8" (digit ") + CountText(differenceAt) +
           Text(u8" of ") + CountText(count) + Text(u8")");
  }
  // At least 40 significant digits exist here, so digitHead holds the 20 read.
  for (int i = 0; i < 20; ++i) {
    text.Append(s.digitHead.bytes[i]);
  }
  return text + Text(u8"... (") + CountText(count) + Text(u8" digits)");
}

}  // namespace intcheck
