/*
 * Checks a stream byte by byte against what is asked for and, at the first mismatch, composes a
 * message that says where it lies. ExpectByte and ExpectEnd ready the look-ahead, test it and, on
 * a mismatch, hand FailAt a text built from the expected and the found byte; FailAt adds the place
 * and ends the check. Each text is a Russian and English pair, from which Fill takes the active
 * convention's.
 */
#include <intcheck/library/strict_stream.h>

#include <intcheck/library/phrases.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/integer_tokens.h>

namespace intcheck {

namespace {

constexpr ShortText PlaceForm[2] = {Text(u8"строка \x01, столбец \x02"),
                                    Text(u8"line \x01, column \x02")};
constexpr ShortText PlaceInFileForm[2] = {Text(u8"\x01, файл \x02"),
                                          Text(u8"\x01 of \x02")};
constexpr ShortText ExpectedForm[2] = {Text(u8"ожидался \x01, найден \x02"),
                                       Text(u8"expected \x01, found \x02")};

struct NamedByte {
  uint8_t byte;
  ShortText name[2];
};

constexpr NamedByte NamedBytes[] = {
    {' ', {Text(u8"пробел"), Text(u8"a space")}},
    {'\t', {Text(u8"символ табуляции"), Text(u8"a tab")}},
    {'\n', {Text(u8"перевод строки"), Text(u8"a line feed")}},
    {'\r', {Text(u8"возврат каретки"), Text(u8"a carriage return")}},
};

constexpr ShortText EndShown[2] = {Text(u8"конец данных"),
                                   Text(u8"the end of the data")};
constexpr ShortText ByteForm[2] = {Text(u8"байт 0x\x01"),
                                   Text(u8"byte 0x\x01")};

}  // namespace

ShortText ByteShown(uint8_t byte) {
  for (const NamedByte& named : NamedBytes) {
    if (named.byte == byte) {
      return Fill(named.name);
    }
  }
  // The space has its name from the table above; control bytes, 0x7f and all bytes above it go on
  // to the hexadecimal form.
  if (byte > ' ' && byte < 0x7f) {
    ShortText quoted = RawText("\"");
    quoted.Append(static_cast<char>(byte));
    quoted.Append('"');
    return quoted;
  }
  constexpr char Hex[] = "0123456789abcdef";
  ShortText digits;
  // High half first: byte 26 gives 26 >> 4 = 1 and 26 & 15 = 10, shown as 0x1a. Both digits are
  // kept, so 5 is 0x05.
  digits.Append(Hex[byte >> 4]);
  digits.Append(Hex[byte & 15]);
  return Fill(ByteForm, digits);
}

namespace {}  // namespace

ShortText LookAheadShown(const CheckStream& stream) {
  return stream.AtEnd() ? Fill(EndShown) : ByteShown(stream.current);
}

void FailAt(const CheckStream& stream, int64_t offset,
            const ShortText& message) {
  // The line is the look-ahead's and only the column comes from offset, so an offset on an earlier
  // line would be given the wrong line number.
  const ShortText place = Fill(PlaceForm, CountText(stream.line),
                               CountText(stream.ColumnOf(offset)));
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, Say(PhraseInFile, message, place));
  }
  FinishEncoded(
      VerdictCheckerError,
      Say(PhraseInFile, message, Fill(PlaceInFileForm, place, stream.name)));
}

void ExpectByte(CheckStream& stream, uint8_t expected) {
  stream.Ready();
  if (!stream.AtEnd() && stream.current == expected) {
    stream.TakeChar();
    return;
  }
  FailAt(stream, stream.LookAheadOffset(),
         Fill(ExpectedForm, ByteShown(expected), LookAheadShown(stream)));
}

void ExpectEnd(CheckStream& stream) {
  stream.Ready();
  if (!stream.AtEnd()) {
    FailAt(stream, stream.LookAheadOffset(),
           Fill(ExpectedForm, Fill(EndShown), LookAheadShown(stream)));
  }
}

}  // namespace intcheck
