#pragma once

// Comment: a verdict's comment written once for every convention. It holds
// UTF-8 and becomes the active convention's encoding when the check ends:
// CP866 in the classic result file and console, UTF-8 in the others. Built
// from a literal, with run-time text appended:
//
//   Comment comment = u8"Ожидалось ";
//   comment.Append(expected).Append(u8", получено ").Append(token);
//   Finish(VerdictWrongAnswer, comment);

#include <cstdint>
#include <string_view>
#include <type_traits>

#include <intcheck/library/convention.h>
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

  // A literal, taken implicitly and checked by the compiler for the convention
  // the build names (BuiltConvention): in a classic build a character that
  // CP866 lacks stops the build with a message naming its code point
  // (CodePointOutsideCp866), as Text does; in any build so does a literal
  // longer than the message it makes (255 bytes of CP866 in a classic build, of
  // UTF-8 in the others, CommentLongerThan255Bytes), and so does a byte that is
  // not valid UTF-8. A Comment at namespace scope must be constexpr for clang
  // 14, which otherwise leaves this constructor to run time and fails to link
  // it.
  template <int N>
  consteval Comment(const char8_t (&utf8)[N]) {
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

  // Run-time text in UTF-8, such as a name: a byte that is not valid UTF-8
  // becomes U+FFFD.
  Comment& Append(std::string_view utf8);
  // Another comment, a literal above among them.
  Comment& Append(const Comment& other);
  // A token or a text of the library, whose bytes are in the active
  // convention's encoding: in the classic one each byte is the CP866
  // character it stands for, so that it comes back as the same byte; in the
  // others it is UTF-8, and a byte that is not valid becomes U+FFFD.
  Comment& Append(const ShortText& text);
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

  // The UTF-8 held, and whether more was appended than it has room for.
  std::string_view Utf8() const {
    return {bytes_, static_cast<size_t>(length_)};
  }
  bool Cut() const { return cut_; }

 private:
  Comment& AppendSigned(int64_t value);
  Comment& AppendUnsigned(uint64_t value);
  // Appends one character's bytes whole, or marks the comment cut.
  void AppendCharacter(const char* bytes, int count);

  char bytes_[Capacity] = {};
  int length_ = 0;
  bool cut_ = false;
};

// The comment in the active convention's encoding, as Finish shows it: in
// the classic one CP866, where a character that CP866 lacks, U+FFFD among
// them, becomes "?" (as in TextFromUtf8); in the others UTF-8. A comment
// that does not fit 255 bytes, or was cut, ends in "..." after its last
// whole character that fits.
ShortText CommentText(const Comment& comment);

}  // namespace intcheck
