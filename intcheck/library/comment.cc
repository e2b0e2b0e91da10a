/*
 * Builds a message in UTF-8 piece by piece and, at the end, converts it to the encoding of the
 * active convention. The appending methods for texts, numbers and CP866 bytes all end in
 * AppendCharacter, which alone writes to the buffer, so the capacity check and the cut mark live
 * in one place. CommentText then reads the held text back and fits it into a ShortText. Both the
 * appending of a ShortText and the final conversion depend on activeConvention, so it must be set
 * before either.
 */
#include <intcheck/library/comment.h>

namespace intcheck {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// A character's bytes in UTF-8.
struct Encoded {
  char bytes[4];
  int count;
};

Encoded EncodedUtf8(char32_t c) {
  Encoded encoded = {};
  encoded.count = EncodeUtf8(c, encoded.bytes);
  return encoded;
}

// A character held, given as its code point, in the active convention's
// encoding.
Encoded EncodedForConvention(char32_t c, bool english) {
  if (english) {
    return EncodedUtf8(c);
  }
  const int b = Cp866FromUnicode(c);
  return {{b < 0 ? '?' : static_cast<char>(b)}, 1};
}

}  // namespace

void Comment::AppendCharacter(const char* bytes, int count) {
  // Once cut, nothing more is taken, even a shorter character that would still fit: the held text
  // stays an unbroken beginning of the message.
  if (cut_ || length_ + count > Capacity) {
    cut_ = true;
    return;
  }
  for (int i = 0; i < count; ++i) {
    bytes_[length_++] = bytes[i];
  }
}

Comment& Comment::Append(std::string_view utf8) {
  const int count = static_cast<int>(utf8.size());
  for (int i = 0; i < count;) {
    int used = 1;
    const int32_t c = DecodeUtf8(utf8.data() + i, count - i, &used);
    if (c < 0) {
      const Encoded replacement = EncodedUtf8(Replacement);
      AppendCharacter(replacement.bytes, replacement.count);
    } else {
      AppendCharacter(utf8.data() + i, used);
    }
    i += used;
  }
  return *this;
}

Comment& Comment::Append(const Comment& other) {
  Append(other.Utf8());
  // The other comment's held part may fit here whole, so its own loss has to be carried over
  // separately.
  cut_ = cut_ || other.cut_;
  return *this;
}

Comment& Comment::Append(const ShortText& text) {
  if (ActiveRules().english) {
    return Append(std::string_view(text.bytes, text.length));
  }
  // In the classic convention the bytes are CP866, as a Text's.
  AppendCp866(text);
  return *this;
}

Comment& Comment::Append(const Cp866Text& text) {
  AppendCp866(text.text);
  return *this;
}

void Comment::AppendCp866(const ShortText& text) {
  for (int i = 0; i < text.length; ++i) {
    const uint8_t b = static_cast<uint8_t>(text.bytes[i]);
    // Below 0x80 CP866 and Unicode agree; only the upper half needs the table.
    const Encoded encoded = EncodedUtf8(b < 0x80 ? b : Cp866Glyphs[b]);
    AppendCharacter(encoded.bytes, encoded.count);
  }
}

Comment& Comment::Append(char c) { return Append(std::string_view(&c, 1)); }

Comment& Comment::Append(const LongInteger& value) {
  return Append(LongIntegerText(value));
}

Comment& Comment::Append(const Decimal& value) {
  return Append(DecimalValueText(value));
}

Comment& Comment::AppendSigned(int64_t value) {
  if (value < 0) {
    Append('-');
  }
  // The magnitude as unsigned, so that the lowest value has one too.
  const uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value)
                                       : static_cast<uint64_t>(value);
  return AppendUnsigned(magnitude);
}

Comment& Comment::AppendUnsigned(uint64_t value) {
  char digits[20];
  int count = 0;
  // The body runs once even for 0, which gives "0". Digits come out lowest first, 407 as 7, 0, 4,
  // so the second loop appends them backwards.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) {
    Append(digits[--count]);
  }
  return *this;
}

ShortText CommentText(const Comment& comment) {
  const bool english = ActiveRules().english;
  const std::string_view utf8 = comment.Utf8();
  const int count = static_cast<int>(utf8.size());
  // The held UTF-8 is valid: every character decodes.
  const auto each = [&](auto take) {
    for (int i = 0; i < count;) {
      int used = 1;
      const int32_t c = DecodeUtf8(utf8.data() + i, count - i, &used);
      if (!take(EncodedForConvention(static_cast<char32_t>(c), english))) {
        return;
      }
      i += used;
    }
  };
  // Measured before copying, in the target encoding: 200 Cyrillic letters take 200 bytes in CP866
  // and fit, but 400 in UTF-8 and do not.
  int total = 0;
  each([&](const Encoded& encoded) {
    total += encoded.count;
    return true;
  });
  const bool whole = !comment.Cut() && total <= ShortText::Capacity;
  const ShortText marker = Text(u8"...");
  const int room =
      whole ? ShortText::Capacity : ShortText::Capacity - marker.length;
  ShortText text;
  each([&](const Encoded& encoded) {
    // Stopping here keeps a later, shorter character from slipping in after a gap. With room for
    // 252 bytes and 251 used, a two-byte letter ends the walk.
    if (text.length + encoded.count > room) {
      return false;
    }
    for (int i = 0; i < encoded.count; ++i) {
      text.Append(encoded.bytes[i]);
    }
    return true;
  });
  if (!whole) {
    text.Append(marker);
  }
  return text;
}

}  // namespace intcheck
