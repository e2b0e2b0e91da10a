#include <intcheck/readers/readers.h>

#include <bit>
#include <cstring>

#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/token_comparison.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/integer_tokens.h>
#include <intcheck/readers/token_scan.h>
#include <intcheck/text/bytes.h>

namespace intcheck {

namespace {

using namespace token_scan;

// The kinds of value a reader reads.
enum ValueKind : uint8_t {
  KindInt64,
  KindInteger,
  KindWord,
  KindLine,
  KindReal,
  KindCount
};

// Russian, then English, for each kind.
struct KindPhrases {
  ShortText end[2];      // at the end of the data
  ShortText found[2];    // a token that is not one, shown in the slot
  ShortText tooLong[2];  // beyond the capacity, which it takes
};

constexpr KindPhrases Kinds[KindCount] = {
    {{Text(u8"неожиданный конец файла, ожидалось 64-битное целое число"),
      Text(u8"unexpected end of the data, expected a 64-bit integer")},
     {Text(u8"вместо \"\x01\" ожидалось 64-битное целое число"),
      Text(u8"expected a 64-bit integer, found \"\x01\"")},
     {}},
    {{Text(u8"неожиданный конец файла, ожидалось целое число"),
      Text(u8"unexpected end of the data, expected an integer")},
     {Text(u8"вместо \"\x01\" ожидалось целое число"),
      Text(u8"expected an integer, found \"\x01\"")},
     {}},  // of any length
    {{Text(u8"неожиданный конец файла, ожидалось слово"),
      Text(u8"unexpected end of the data, expected a word")},
     {},
     {Text(u8"слово длиннее \x01 байт"),
      Text(u8"a word longer than \x01 bytes")}},
    {{Text(u8"неожиданный конец файла, ожидалась строка"),
      Text(u8"unexpected end of the data, expected a line")},
     {},
     {Text(u8"строка длиннее \x01 байт"),
      Text(u8"a line longer than \x01 bytes")}},
    {{Text(u8"неожиданный конец файла, ожидалось вещественное число"),
      Text(u8"unexpected end of the data, expected a floating-point number")},
     {Text(u8"вместо \"\x01\" ожидалось вещественное число"),
      Text(u8"expected a floating-point number, found \"\x01\"")},
     {}},  // of any length, within the decimal limits below
};

constexpr ShortText TooManyDigitsForm[2] = {
    Text(u8"вещественное число с более чем \x01 значащими цифрами"),
    Text(u8"a floating-point number of more than \x01 significant digits")};
constexpr ShortText ExponentForm[2] = {
    Text(u8"вещественное число с порядком больше \x01 по модулю"),
    Text(u8"a floating-point number whose exponent exceeds \x01 in "
         u8"magnitude")};

constexpr ShortText DifferentWordForm[2] = {
    Text(u8"\x01 не совпадает с ответом жюри \x02"),
    Text(u8"\x01 differs from the jury's \x02")};
constexpr ShortText AtByteForm[2] = {Text(u8" в байте \x01"),
                                     Text(u8" at byte \x01")};

// The two words ExpectSameWord compares, kept where the texts need not be
// cleared for each pair.
constinit TokenPair wordPair = {};

constexpr ShortText IndexForm[2] = {Text(u8"\x01, значение \x02"),
                                    Text(u8"the \x02 value of \x01")};
constexpr ShortText OutsideForm[2] = {
    Text(u8"\x01 не совпадает с ответом жюри \x02 с заданной точностью: "),
    Text(u8"\x01 is not within the tolerance of the jury's \x02: ")};
constexpr ShortText AbsoluteForm[2] = {
    Text(u8"разность \x01 больше \x02"),
    Text(u8"the difference \x01 exceeds \x02")};
constexpr ShortText RelativeForm[2] = {
    Text(u8"относительная разность \x01 больше \x02"),
    Text(u8"the relative difference \x01 exceeds \x02")};
constexpr ShortText TooManyForm[2] = {
    Text(u8"\x01 значений не помещаются в массив из \x02"),
    Text(u8"\x01 values do not fit in an array of \x02")};
constexpr ShortText ToleranceForm[2] = {
    Text(u8"вместо \"\x01\" ожидалось неотрицательное вещественное число"),
    Text(u8"expected a non-negative floating-point number, found \"\x01\"")};

// FinishWrongValue with a message in the active convention's encoding.
[[noreturn]] void FinishWrongValueEncoded(const ValueName& name,
                                          const ShortText& message) {
  FinishEncoded(VerdictWrongAnswer, NameText(name) + RawText(": ") + message);
}

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st.
ShortText Ordinal(int64_t n) {
  const int64_t last = n % 10;
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  const char* suffix = teen        ? "th"
                       : last == 1 ? "st"
                       : last == 2 ? "nd"
                       : last == 3 ? "rd"
                                   : "th";
  return CountText(n) + RawText(suffix);
}

// Ends the check for a problem with a value, by the stream's role: its name,
// what, and where the reading stands, "(line 3, token 5)", in a jury's file
// "(line 3, token 5 of answer.txt)".
[[noreturn]] void Fail(const CheckStream& stream, const ValueName& name,
                       const ShortText& what) {
  const ShortText at = Say(PhraseTokenPosition, CountText(stream.line),
                           CountText(stream.tokens));
  const ShortText message = NameText(name) + RawText(": ") + what;
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, Say(PhraseInFile, message, at));
  }
  FinishEncoded(
      VerdictCheckerError,
      Say(PhraseInFile, message, Say(PhrasePositionInFile, at, stream.name)));
}

// The end of the data where a value was expected. A jury's file that could
// not be opened says why, in the English conventions.
[[noreturn]] void FailAtEnd(const CheckStream& stream, const ValueName& name,
                            ValueKind kind) {
  if (ActiveRules().english && !stream.isOpen &&
      stream.openFault != OpenFaultNone) {
    stream.ReportNoInteger();
  }
  Fail(stream, name, Fill(Kinds[kind].end));
}

// SkipToToken in general: the stream's own skip, wide compares over its
// buffer, counting the line feeds it passes.
[[gnu::noinline]] void SkipBlanksToToken(CheckStream& stream,
                                         const ValueName& name,
                                         ValueKind kind) {
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // a stream never opened: the check was not started
  }
  const bool atEnd = stream.RestIsBlank();
  ++stream.tokens;
  if (atEnd) {
    FailAtEnd(stream, name, kind);
  }
}

// Skips blanks, counting line feeds, onto the next token, which it counts;
// at the end of the data that is the problem the kind names.
inline void SkipToToken(CheckStream& stream, const ValueName& name,
                        ValueKind kind) {
  // The common case in a few steps: one blank as the look-ahead, and the
  // token's first byte next in the buffer.
  if (!stream.AtEnd() && stream.position < stream.filled) {
    const ByteClasses& classes = ClassesOf(stream);
    const uint8_t blank = classes.of[stream.current];
    const uint8_t next = stream.buffer[stream.position];
    if ((blank == ByteBlank || blank == ByteLineFeed) &&
        classes.of[next] == ByteToken) {
      stream.line += blank == ByteLineFeed;
      ++stream.tokens;
      stream.current = next;
      ++stream.position;
      return;
    }
  }
  SkipBlanksToToken(stream, name, kind);
}

// The token at the look-ahead, taken whole: at most 255 bytes are kept,
// *longer tells whether there were more.
ShortText TakeToken(CheckStream& stream, bool* longer) {
  TokenStart start;
  *longer = false;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    *longer = !start.Keep(bytes, count) || *longer;
  });
  return start.Text();
}

// A value of the kind beyond the capacity its reader was given.
[[noreturn]] void FailTooLong(const CheckStream& stream, const ValueName& name,
                              ValueKind kind, int64_t capacity) {
  Fail(stream, name, Fill(Kinds[kind].tooLong, CountText(capacity)));
}

// The token at the look-ahead for a kind with a capacity of 255 bytes.
ShortText TakeShortToken(CheckStream& stream, const ValueName& name,
                         ValueKind kind) {
  bool longer = false;
  const ShortText token = TakeToken(stream, &longer);
  if (longer) {
    FailTooLong(stream, name, kind, ShortText::Capacity);
  }
  return token;
}

// The rest of the current line, as ReadLine takes it, handed to
// take(bytes, count) a chunk at a time; more than capacity bytes is the
// stream's problem, told at the byte beyond it. The line's bytes pass one
// at a time, so that its tokens are counted and a CR before its line feed,
// in this fetch or the next, is dropped.
template <class Take>
void TakeLine(CheckStream& stream, const ValueName& name, int64_t capacity,
              Take take) {
  stream.Ready();
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // a stream never opened: the check was not started
  }
  if (stream.AtEnd()) {
    ++stream.tokens;  // where a token of the line would have been
    FailAtEnd(stream, name, KindLine);
  }
  const ByteClasses& classes = ClassesOf(stream);
  char chunk[256];
  int held = 0;
  int64_t length = 0;
  bool inToken = false;
  while (!stream.AtEnd()) {
    const uint8_t c = stream.PeekChar();
    if (c == '\n') {
      stream.TakeChar();
      break;
    }
    stream.TakeChar();
    // A carriage return before the line feed ends the line with it; one
    // elsewhere is a byte of the line.
    if (c == '\r' && !stream.AtEnd() && stream.current == '\n') {
      continue;
    }
    const bool tokenByte = classes.of[c] == ByteToken;
    stream.tokens += tokenByte && !inToken;
    inToken = tokenByte;
    if (length == capacity) {
      FailTooLong(stream, name, KindLine, capacity);
    }
    ++length;
    chunk[held++] = static_cast<char>(c);
    if (held == static_cast<int>(sizeof chunk)) {
      take(chunk, held);
      held = 0;
    }
  }
  if (held > 0) {
    take(chunk, held);
  }
}

[[noreturn]] void FailFound(const CheckStream& stream, const ValueName& name,
                            ValueKind kind, const ShortText& token) {
  Fail(stream, name, Fill(Kinds[kind].found, MessageValue(token)));
}

// What a float in the grammar but beyond a decimal limit is: the limit.
ShortText BeyondLimit(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? Fill(TooManyDigitsForm, CountText(DecimalDigitLimit))
             : Fill(ExponentForm, CountText(DecimalExponentLimit));
}

[[noreturn]] void FailReal(const CheckStream& stream, const ValueName& name,
                           DecimalStatus status, const ShortText& token) {
  if (status == DecimalNotInGrammar) {
    FailFound(stream, name, KindReal, token);
  }
  Fail(stream, name, BeyondLimit(status));
}

// ReadInt64 for a token that goes on into the next fetch, or is no
// integer, or has more than 19 digits (leading zeros): the general path,
// which keeps what the message shows.
int64_t ReadInt64Token(CheckStream& stream, const ValueName& name) {
  Int64Parse parse;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (parse.valid) {
      parse.Feed(bytes, count);
    }
    start.Keep(bytes, count);
  });
  if (!parse.valid || !parse.digits) {
    FailFound(stream, name, KindInt64, start.Text());
  }
  return parse.Value();
}

// ReadInt64 but for its common case, apart so that that stays small: the
// blanks before the token skipped whatever they are, then the token read in
// place where the buffer holds enough of it.
[[gnu::noinline]] int64_t ReadInt64Skipping(CheckStream& stream,
                                            const ValueName& name) {
  SkipToToken(stream, name, KindInt64);
  const int at = stream.position - 1;
  int64_t value = 0;
  const uint8_t* end = nullptr;
  if (stream.filled - at >= WordsWindow &&
      IntegerInPlace(stream.buffer + at, ClassesOf(stream), &value, &end)) {
    EndTokenAt(stream, end);
    return value;
  }
  return ReadInt64Token(stream, name);
}

}  // namespace

ShortText NameText(const ValueName& name) {
  const ShortText base = name.composed != nullptr ? CommentText(*name.composed)
                         : ActiveRules().english  ? RawText(name.name)
                                                  : TextFromUtf8(name.name);
  if (name.index == 0) {
    return base;
  }
  return Fill(
      IndexForm, base,
      ActiveRules().english ? Ordinal(name.index) : CountText(name.index));
}

int64_t ReadInt64(CheckStream& stream, const ValueName& name) {
  // The common case, decided before anything changes: one blank as the
  // look-ahead, then the token in place in the buffer.
  if (!stream.AtEnd() && stream.filled - stream.position >= WordsWindow) {
    const ByteClasses& classes = ClassesOf(stream);
    const uint8_t blank = classes.of[stream.current];
    int64_t value = 0;
    const uint8_t* end = nullptr;
    if ((blank == ByteBlank || blank == ByteLineFeed) &&
        IntegerInPlace(stream.buffer + stream.position, classes, &value,
                       &end)) {
      stream.line += blank == ByteLineFeed;
      ++stream.tokens;
      EndTokenAt(stream, end);
      return value;
    }
  }
  return ReadInt64Skipping(stream, name);
}

ShortText ReadWord(CheckStream& stream, const ValueName& name) {
  SkipToToken(stream, name, KindWord);
  return TakeShortToken(stream, name, KindWord);
}

void ExpectSameWord(const ValueName& name, bool ignoringCase) {
  SkipToToken(answerStream, name, KindWord);
  SkipToToken(outputStream, name, KindWord);
  TokenPair& pair = wordPair;
  StreamTokenPair(outputStream, answerStream, ignoringCase, &pair, nullptr);
  if (pair.differ) {
    // A word holds no line feed: the output's line and token are its own.
    const ShortText at = Say(PhraseTokenPosition, CountText(outputStream.line),
                             CountText(outputStream.tokens));
    const ShortText what =
        Fill(DifferentWordForm, ShownToken(pair, 0), ShownToken(pair, 1)) +
        Fill(AtByteForm, CountText(pair.differenceAt + 1));
    FinishWrongValueEncoded(name, Say(PhraseInFile, what, at));
  }
}

bool SameWordIgnoringCase(const ShortText& left, const ShortText& right) {
  if (left.length != right.length) {
    return false;
  }
  for (int i = 0; i < left.length; ++i) {
    char a = left.bytes[i];
    char b = right.bytes[i];
    a = a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a;
    b = b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b;
    if (a != b) {
      return false;
    }
  }
  return true;
}

ShortText ReadLine(CheckStream& stream, const ValueName& name) {
  ShortText line;
  TakeLine(stream, name, LineCapacity, [&](const char* bytes, int count) {
    // All fits, by the capacity; the bound is for the compiler.
    const int room = ShortText::Capacity - line.length;
    const int kept = count < room ? count : room;
    std::memcpy(line.bytes + line.length, bytes, kept);
    line.length = static_cast<uint8_t>(line.length + kept);
  });
  return line;
}

std::string_view ReadWord(CheckStream& stream, const ValueName& name,
                          std::span<char> storage) {
  SkipToToken(stream, name, KindWord);
  const size_t capacity = storage.size();
  size_t length = 0;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (static_cast<size_t>(count) > capacity - length) {
      FailTooLong(stream, name, KindWord, static_cast<int64_t>(capacity));
    }
    std::memcpy(storage.data() + length, bytes, count);
    length += count;
  });
  return {storage.data(), length};
}

std::string_view ReadLine(CheckStream& stream, const ValueName& name,
                          std::span<char> storage) {
  size_t length = 0;
  TakeLine(stream, name, static_cast<int64_t>(storage.size()),
           [&](const char* bytes, int count) {
             std::memcpy(storage.data() + length, bytes, count);
             length += count;
           });
  return {storage.data(), length};
}

namespace readers_detail {

void ForEachWordPiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each) {
  SkipToToken(stream, name, KindWord);
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    call(each,
         {reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)});
  });
}

void ForEachLinePiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each) {
  TakeLine(stream, name, INT64_MAX, [&](const char* bytes, int count) {
    call(each, {bytes, static_cast<size_t>(count)});
  });
}

}  // namespace readers_detail

bool ParseReal(const ShortText& text, Real* real) {
  return ParseDecimal(text.bytes, text.length, real) == DecimalNumber;
}

Real ReadReal(CheckStream& stream, const ValueName& name) {
  SkipToToken(stream, name, KindReal);
  DecimalParser parser;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    parser.Feed(reinterpret_cast<const char*>(bytes), count);
    start.Keep(bytes, count);
  });
  Real real;
  const DecimalStatus status = parser.End(&real);
  if (status != DecimalNumber) {
    FailReal(stream, name, status, start.Text());
  }
  return real;
}

Real RealFromJury(const char* text, const ValueName& name) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  Real real;
  const DecimalStatus status = ParseDecimal(text, length, &real);
  if (status == DecimalTooManyDigits || status == DecimalExponentOutOfRange) {
    FinishEncoded(VerdictCheckerError,
                  NameText(name) + RawText(": ") + BeyondLimit(status));
  }
  if (status != DecimalNumber || text[0] == '-') {
    const ShortText shown = MessageValue(
        ActiveRules().english ? RawText(text) : TextFromUtf8(text));
    FinishEncoded(VerdictCheckerError,
                  NameText(name) + RawText(": ") + Fill(ToleranceForm, shown));
  }
  return real;
}

namespace {

ShortText ToleranceLimitText(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? RawText(
                   "more than 1000 significant digits, the most compared "
                   "exactly")
             : RawText(
                   "an exponent beyond 10^18 in magnitude, the most "
                   "compared exactly");
}

// The judging error of a tolerance flag's value that ParseDecimal read as
// status; out of line, as the other messages of the flags, so that reading
// them takes little stack.
// The judging error of a tolerance flag's value that ParseDecimal read as
// status; out of line, as the other messages of the flags, so that reading
// them takes little stack. The message is made in static storage.
[[noreturn, gnu::noinline]] void ToleranceFlagFault(const char* flag,
                                                    const char* value,
                                                    DecimalStatus status,
                                                    const Real& number) {
  static ShortText message;
  static ShortText part;
  const bool beyond =
      status == DecimalTooManyDigits || status == DecimalExponentOutOfRange;
  message = RawText("the value of flag \"");
  part = RawText(flag);
  message.Append(part);
  part = beyond ? RawText("\" has ")
                : RawText("\" is not a number of at least 0: \"");
  message.Append(part);
  if (beyond) {
    part = ToleranceLimitText(status);
    message.Append(part);
    part = RawText(": \"");
    message.Append(part);
  }
  part = status == DecimalNumber ? DecimalValueText(number) : RawText(value);
  part = ElideMiddle(part, 40);
  message.Append(part);
  message.Append('"');
  FinishEncoded(VerdictCheckerError, message);
}

// A tolerance flag's value: a number of the grammar, not below zero; its
// text for messages into *shown.
void ReadToleranceFlag(const char* flag, const char* value, Real* number,
                       ShortText* shown) {
  int length = 0;
  while (value[length] != '\0') {
    ++length;
  }
  const DecimalStatus status = ParseDecimal(value, length, number);
  if (status != DecimalNumber || number->negative) {
    ToleranceFlagFault(flag, value, status, *number);
  }
  *shown = length <= 20 ? RawText(value) : DecimalValueText(*number);
}

// Both bounds from the jury's fallback; out of line, as a Real on its way
// takes 1 KB of stack.
[[gnu::noinline]] void ReadFallback(const char* fallback,
                                    Tolerance* tolerance) {
  tolerance->absolute = RealFromJury(fallback, FlagFloatTolerance);
  tolerance->relative = tolerance->absolute;
  tolerance->hasAbsolute = true;
  tolerance->hasRelative = true;
}

[[noreturn, gnu::noinline]] void BesideFault(bool absolute) {
  FinishEncoded(VerdictCheckerError,
                RawText("flag \"float_tolerance\" given beside \"") +
                    RawText(absolute ? FlagFloatAbsoluteTolerance
                                     : FlagFloatRelativeTolerance) +
                    RawText("\": it sets both tolerances"));
}

}  // namespace

void ReadToleranceFlags(const char* fallback, Tolerance* read,
                        ToleranceTexts* shown) {
  const char* absolute = FlagValue(FlagFloatAbsoluteTolerance);
  const char* relative = FlagValue(FlagFloatRelativeTolerance);
  const char* both = FlagValue(FlagFloatTolerance);
  if (both != nullptr && (absolute != nullptr || relative != nullptr)) {
    BesideFault(absolute != nullptr);
  }
  static ToleranceTexts texts;
  texts = {};
  Tolerance& tolerance = *read;
  tolerance.hasAbsolute = false;
  tolerance.hasRelative = false;
  if (absolute == nullptr && relative == nullptr && both == nullptr) {
    if (fallback != nullptr) {
      ReadFallback(fallback, &tolerance);
      texts.absolute = texts.relative = RawText(fallback);
    }
  } else {
    if (both != nullptr) {
      absolute = both;
      relative = both;
    }
    tolerance.hasAbsolute = absolute != nullptr;
    tolerance.hasRelative = relative != nullptr;
    if (absolute != nullptr) {
      ReadToleranceFlag(
          both != nullptr ? FlagFloatTolerance : FlagFloatAbsoluteTolerance,
          absolute, &tolerance.absolute, &texts.absolute);
    }
    if (relative != nullptr) {
      ReadToleranceFlag(
          both != nullptr ? FlagFloatTolerance : FlagFloatRelativeTolerance,
          relative, &tolerance.relative, &texts.relative);
    }
  }
  if (shown != nullptr) {
    *shown = texts;
  }
}

Tolerance ToleranceFromFlags(const char* fallback, ToleranceTexts* shown) {
  Tolerance tolerance;
  ReadToleranceFlags(fallback, &tolerance, shown);
  return tolerance;
}

void ExpectReal(const ValueName& name, const Tolerance& tolerance) {
  const Real answer = ReadReal(answerStream, name);
  const Real output = ReadReal(outputStream, name);
  if (!WithinTolerance(output, answer, tolerance)) {
    FinishOutsideTolerance(name, output, answer, tolerance);
  }
}

void FinishOutsideTolerance(const ValueName& name, const Real& output,
                            const Real& answer, const Tolerance& tolerance) {
  ShortText message = Fill(OutsideForm, MessageValue(DecimalValueText(output)),
                           MessageValue(DecimalValueText(answer)));
  // With no bound set only equal values are accepted: a bound of 0.
  if (tolerance.hasAbsolute || !tolerance.hasRelative) {
    message.Append(Fill(AbsoluteForm, DecimalDifferenceText(output, answer),
                        tolerance.hasAbsolute
                            ? MessageValue(DecimalValueText(tolerance.absolute))
                            : RawText("0")));
  }
  if (tolerance.hasRelative) {
    if (tolerance.hasAbsolute) {
      message.Append(RawText(", "));
    }
    message.Append(Fill(RelativeForm,
                        DecimalRelativeDifferenceText(output, answer),
                        MessageValue(DecimalValueText(tolerance.relative))));
  }
  FinishWrongValueEncoded(name, message);
}

int CompareIntegers(const ValueName& name, ShortText* contestant,
                    ShortText* jury) {
  // The tokens are compared as they stream from both files, whatever their
  // length; a problem of the answer's is told before one of the output's.
  SkipToToken(answerStream, name, KindInteger);
  SkipToToken(outputStream, name, KindInteger);
  CheckStream* const streams[2] = {&outputStream, &answerStream};
  IntegerTokenComparison comparison;
  while (!comparison.Ended(0) || !comparison.Ended(1)) {
    for (int side = 0; side < 2; ++side) {
      if (comparison.Wants(side)) {
        const CheckStream::Piece piece = streams[side]->TakeTokenPiece();
        comparison.Feed(side, piece.bytes, piece.length);
      }
    }
  }
  for (int side = 1; side >= 0; --side) {
    if (!comparison.sides[side].Valid()) {
      FailFound(*streams[side], name, KindInteger,
                comparison.sides[side].Token());
    }
  }
  *contestant = comparison.Shown(0);
  *jury = comparison.Shown(1);
  return comparison.Order();
}

void ExpectInteger(const ValueName& name) {
  ShortText contestant;
  ShortText jury;
  const int order = CompareIntegers(name, &contestant, &jury);
  if (order != 0) {
    FinishWrongValueEncoded(
        name, Say(order < 0 ? PhraseLess : PhraseGreater, contestant, jury));
  }
}

void AppendToMessage(Comment& message, const ValueName& name) {
  message.Append(NameText(name));
}

void FinishWrongValue(const ValueName& name, const Comment& message) {
  FinishWrongValueEncoded(name, CommentText(message));
}

void FinishSequenceTooLong(const ValueName& name, int64_t count,
                           int64_t capacity) {
  FinishEncoded(VerdictCheckerError,
                NameText(ValueName(name, 0)) + RawText(": ") +
                    Fill(TooManyForm, CountText(count), CountText(capacity)));
}

}  // namespace intcheck
