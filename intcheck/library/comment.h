#pragma once

// Comment: a message written once for every convention, the one kind of
// text that every function taking a message takes. It holds UTF-8 and
// becomes the active convention's encoding when the check ends: CP866 in the
// classic result file and console, UTF-8 in the others. A literal is one, and
// Message composes one from texts, numbers and tokens:
//
//   Finish(VerdictWrongAnswer, Message("test ", i, ": expected ", want,
//                                      ", got ", token));

#include <cstdint>
#include <string_view>
#include <type_traits>

#include <intcheck/library/convention.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/numbers/long_integer.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

namespace comment_detail {
// Reached while a literal is taken, stops the build with a message that
// names it: the literal would not fit a message whole.
void CommentLongerThan255Bytes();
}  // namespace comment_detail

class Comment {
 public:
  // The most UTF-8 bytes a comment holds: 255 characters of any kind. What
  // goes beyond is cut at a character's boundary, and the comment then ends
  // in "..." when the check ends.
  static constexpr int Capacity = 4 * ShortText::Capacity;

  constexpr Comment() = default;

  // A literal, "..." or u8"...", taken implicitly and checked by the
  // compiler for the convention the build names (BuiltConvention): in a
  // classic build a character that CP866 lacks stops the build with a
  // message naming its code point (CodePointOutsideCp866), as Text does; in
  // any build so does a literal longer than the message it makes (255 bytes
  // of CP866 in a classic build, of UTF-8 in the others,
  // CommentLongerThan255Bytes), and so does a byte that is not valid UTF-8.
  // A Comment at namespace scope must be constexpr for clang 14, which
  // otherwise leaves this constructor to run time and fails to link it.
  template <typename Char, int N>
  requires(
      std::is_same_v<Char, char> ||
      std::is_same_v<Char, char8_t>) consteval Comment(const Char (&utf8)[N]) {
    int encoded = 0;
    for (int i = 0; i < N - 1;) {
      int used = 1;
      const int32_t c = DecodeUtf8(utf8 + i, N - 1 - i, &used);
      const bool classic = BuiltConvention == ConventionClassic;
      if (c < 0 ||
          (classic && Cp866FromUnicode(static_cast<char32_t>(c)) < 0)) {
        bytes_[0] =
            short_text_detail::CodePointOutsideCp866[c < 0 ? 0xFFFD : c];
      }
      encoded += classic ? 1 : used;
      if (encoded > ShortText::Capacity) {
        comment_detail::CommentLongerThan255Bytes();
      }
      for (int j = 0; j < used; ++j) {
        bytes_[length_++] = static_cast<char>(utf8[i + j]);
      }
      i += used;
    }
  }

  // Run-time text in UTF-8, such as a name or a literal: a byte that is not
  // valid UTF-8 becomes U+FFFD.
  Comment& Append(std::string_view utf8);
  Comment& Append(const char* utf8) { return Append(std::string_view(utf8)); }
  Comment& Append(const char8_t* utf8) {
    return Append(reinterpret_cast<const char*>(utf8));
  }
  // Another comment, a literal above among them.
  Comment& Append(const Comment& other);
  // A token or a text of the library, whose bytes are in the active
  // convention's encoding: in the classic one each byte is the CP866
  // character it stands for, so that it comes back as the same byte; in the
  // others it is UTF-8, and a byte that is not valid becomes U+FFFD.
  Comment& Append(const ShortText& text);
  // A text that Text(u8"...") made, CP866 in every convention: decoded as
  // CP866 whatever the convention, so that its Cyrillic reads right in each.
  Comment& Append(const Cp866Text& text);
  // One character; a byte above 0x7F, which alone is not UTF-8, becomes
  // U+FFFD.
  Comment& Append(char c);
  // An integer in decimal: "-" when negative, no leading zeros.
  template <typename Integer>
  requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
           !std::is_same_v<Integer, char>) Comment& Append(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      return AppendSigned(value);
    } else {
      return AppendUnsigned(value);
    }
  }

  // A number in its decimal form: an integer of any size whole, a Decimal
  // (a Real) as messages show it (DecimalValueText).
  Comment& Append(const LongInteger& value);
  Comment& Append(const Decimal& value);

  // The UTF-8 held, and whether more was appended than it has room for.
  std::string_view Utf8() const {
    return {bytes_, static_cast<size_t>(length_)};
  }
  bool Cut() const { return cut_; }

 private:
  Comment& AppendSigned(int64_t value);
  Comment& AppendUnsigned(uint64_t value);
  // Each byte as the CP866 character it stands for.
  void AppendCp866(const ShortText& text);
  // Appends one character's bytes whole, or marks the comment cut.
  void AppendCharacter(const char* bytes, int count);

  char bytes_[Capacity] = {};
  int length_ = 0;
  bool cut_ = false;
};

// How Message appends a part: what Comment::Append takes. A room above the
// library adds its own overload for its own types (the readers' ValueName),
// found where Message is used.
template <typename Part>
requires requires(Comment& comment, const Part& part) { comment.Append(part); }
void AppendToMessage(Comment& message, const Part& part) {
  message.Append(part);
}

// A comment composed of its parts in order: texts ("..." and u8"..." literals,
// const char* and std::string_view in UTF-8, comments), a character, integers
// of any width and LongInteger in decimal, a Decimal (a Real) as messages
// show it, a token or other ShortText in the active convention's encoding
// and a Text(u8"...") as CP866 (Comment::Append), and what rooms above add,
// such as a value's name. Cut as
// a comment is when longer than its capacity.
template <typename... Parts>
Comment Message(const Parts&... parts) {
  Comment message;
  (AppendToMessage(message, parts), ...);
  return message;
}

// The comment in the active convention's encoding, as Finish shows it: in
// the classic one CP866, where a character that CP866 lacks, U+FFFD among
// them, becomes "?" (as in TextFromUtf8); in the others UTF-8. A comment
// that does not fit 255 bytes, or was cut, ends in "..." after its last
// whole character that fits.
ShortText CommentText(const Comment& comment);

}  // namespace intcheck
