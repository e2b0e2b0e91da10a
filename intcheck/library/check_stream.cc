#include <intcheck/library/check_stream.h>

#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/numbers/integer.h>
#include <intcheck/numbers/integer_tokens.h>
#include <intcheck/platform/scan.h>
#include <intcheck/text/bytes.h>

#include <cstring>

namespace intcheck {

constinit CheckStream inputStream = {};
constinit CheckStream outputStream = {};
constinit CheckStream answerStream = {};

int64_t MeasureFileSize(const CheckStream& stream) {
  const FileHandle file = FileOpenReadWrite(stream.path);
  if (!FileStatusOk()) {
    FinishEncoded(VerdictCheckerError, Say(PhraseCannotOpen, stream.name));
  }
  const int64_t length = FileLength(file);
  FileClose(file);
  FileStatusOk();
  return length;
}

void CheckStream::Begin(const char* filePath, const ShortText& shownName,
                        StreamRole streamRole) {
  path = filePath;
  name = shownName;
  role = streamRole;
  position = 0;
  filled = 0;
  size = 0;
  line = 1;
  tokens = 0;
  bufferOffset = 0;
  lineStartBeforeBuffer = 0;
  lineAtFetch = 1;
  packageTokens = ActiveRules().packageTokens;
  openFault = OpenFaultNone;
  lazy = false;
  pending = false;
  absence = nullptr;
}

void CheckStream::Open(const char* filePath, StreamRole streamRole) {
  Begin(filePath,
        ActiveRules().english ? RawText(filePath) : TextFromUtf8(filePath),
        streamRole);
  file = FileOpenRead(path);
  if (FileStatusOk()) {
    isOpen = true;
    if (ActiveRules().measuresFiles) {
      size = MeasureFileSize(*this);
    }
    SetAtEnd(false);
    TakeChar();
    return;
  }
  isOpen = false;
  openFault = FileLastOpenFault();
  // A contestant's program can leave no file, a folder or a file nobody may
  // read; any other failure is the host's, and no verdict on the output.
  if (role == RoleOutput && FileLastOpenFault() == OpenFaultSystem) {
    FinishEncoded(VerdictCheckerError, Say(PhraseCannotOpen, name));
  }
  if (role == RoleOutput) {
    ReportEncodedProblem(VerdictFormatError, Say(PhraseMissingFile, name));
  }
  SetAtEnd(true);
}

void CheckStream::OpenStandardInput(StreamRole streamRole) {
  Begin("", Say(PhraseStandardInput), streamRole);
  file = FileStandardInput();
  isOpen = true;
  SetAtEnd(false);
  TakeChar();
}

void CheckStream::OpenLazily(StreamRole streamRole) {
  Begin("", Say(PhraseStandardInput), streamRole);
  file = FileStandardInput();
  isOpen = true;
  lazy = true;
  pending = true;
  SetAtEnd(false);
}

void CheckStream::OpenPipeLazily(const char* pipePath, StreamRole streamRole) {
  Begin(pipePath, RawText(pipePath), streamRole);
  file = FileOpenPipeForReading(path);
  if (!FileStatusOk()) {
    FinishEncoded(VerdictCheckerError, Say(PhraseCannotOpen, name));
  }
  isOpen = true;
  lazy = true;
  pending = true;
  SetAtEnd(false);
}

void CheckStream::SetAbsent(const ShortText& shownName, StreamRole streamRole,
                            const ShortText* reason) {
  Begin("", shownName, streamRole);
  isOpen = false;
  openFault = OpenFaultAbsent;
  absence = reason;
  SetAtEnd(true);
}

void CheckStream::Close() {
  if (isOpen) {
    FileClose(file);
  }
  isOpen = false;
}

namespace {

constexpr PhraseForms NotRejectingForms = {
    Text(u8"\x01 получила код \x02, который не отвергает ответ: проблема "
         u8"задаётся кодом VerdictWrongAnswer, VerdictFormatError или "
         u8"VerdictCheckerError"),
    Text(u8"\x01 was given the code \x02, which does not reject: a problem "
         u8"takes VerdictWrongAnswer, VerdictFormatError or "
         u8"VerdictCheckerError")};
constexpr PhraseForms NoTokenForms = {
    Text(u8"Неожиданный конец файла, ожидалось слово"),
    Text(u8"unexpected end of the file, expected a token")};
constexpr PhraseForms HexadecimalForms = {
    Text(u8"Вместо \"\x01\" ожидалось десятичное целое число"),
    Text(u8"expected a decimal integer, found \"\x01\": \"$\" hexadecimal "
         u8"is read in the classic convention only")};

// A problem is a rejection: an accepting or partial code given with one is
// the checker's slip, never a verdict on the output.
void RefuseNotRejecting(VerdictCode code, const char* function) {
  if (code != VerdictWrongAnswer && code != VerdictFormatError &&
      code != VerdictCheckerError) {
    FinishEncoded(
        VerdictCheckerError,
        Fill(NotRejectingForms, RawText(function), DecimalText(code)));
  }
}

// Whether a token is hexadecimal after its sign, as ParseInteger reads "$".
bool IsHexadecimal(const ShortText& token) {
  const int at =
      token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+');
  return at < token.length && token.bytes[at] == '$';
}

}  // namespace

void CheckStream::ReportProblem(VerdictCode code,
                                const Comment& message) const {
  RefuseNotRejecting(code, "ReportProblem");
  ReportEncodedProblem(code, CommentText(message));
}

void CheckStream::ReportEncodedProblem(VerdictCode code,
                                       const ShortText& message) const {
  if (role == RoleOutput) {
    FinishEncoded(code, message);
  }
  FinishEncoded(VerdictCheckerError, Say(PhraseInFile, message, name));
}

namespace {

// A problem of the stream told by a phrase alone, out of line, so that the
// reads on a check's way carry no message's texts on the stack.
[[noreturn, gnu::noinline]] void ReportPhrase(const CheckStream& stream,
                                              VerdictCode code, Phrase phrase) {
  stream.ReportEncodedProblem(code, Say(phrase));
}

}  // namespace

uint8_t CheckStream::PeekChar() {
  Ready();
  if (AtEnd() && !allowReadPastEnd) {
    if (absence != nullptr) {
      ReportOpenFault();
    }
    ReportPhrase(*this, VerdictCheckerError, PhraseReadPastEnd);
  }
  return current;
}

uint8_t CheckStream::TakeChar() {
  const uint8_t c = PeekChar();
  // Once at the end nothing more is read, even when reading past it is
  // allowed: the bytes after a Ctrl-Z are not data. A stream neither open
  // nor at its end was never opened, as before StartCheck.
  if (!AtEnd()) {
    if (!isOpen) {
      ReportPhrase(*this, VerdictCheckerError, PhraseReadPastEnd);
    }
    line += c == '\n';
    Advance();
  }
  return c;
}

void CheckStream::ReportReadFailure() const {
  // The English conventions name the contestant's output too: standard
  // input, or its file.
  if (ActiveRules().english && role == RoleOutput) {
    FinishEncoded(VerdictCheckerError, path[0] == '\0'
                                           ? Say(PhraseCannotReadStandardInput)
                                           : Say(PhraseCannotReadFile, name));
  }
  ReportEncodedProblem(VerdictCheckerError, Say(PhraseCannotRead));
}

void CheckStream::Advance() {
  if (position == filled) {
    // Only the very first fetch finds the buffer empty and unused (and a
    // lazy stream's after a line feed); a fetch that finds nothing leaves
    // the stream at its end, and none follows.
    const int capacity = filled == 0 ? FirstFetchSize : BufferSize;
    // Every byte before the look-ahead, the buffer's last, has been passed
    // and its line feeds counted: when the count has not moved since the
    // last fetch, the line has not either, and a buffer of one long token
    // is not passed again.
    if (line != lineAtFetch || (filled > 0 && buffer[filled - 1] == '\n')) {
      const int lastLineFeed = LastLineFeed(buffer, filled);
      if (lastLineFeed >= 0) {
        lineStartBeforeBuffer = bufferOffset + lastLineFeed + 1;
      }
    }
    lineAtFetch = line;
    const bool lineFed = filled > 0 && buffer[filled - 1] == '\n';
    bufferOffset += filled;
    position = 0;
    filled = 0;
    if (lazy && !pending && lineFed) {
      pending = true;
      current = ' ';
      return;
    }
    pending = false;
    filled = FileRead(file, buffer, capacity);
    if (!FileStatusOk()) {
      ReportReadFailure();
    }
    if (recordFetch != nullptr) {
      recordFetch(buffer, filled);
    }
    if (filled == 0) {
      SetAtEnd(true);
      return;
    }
  }
  const uint8_t next = buffer[position++];
  if (next == EndMarker && !packageTokens) {
    SetAtEnd(true);
  } else {
    current = next;
  }
}

int64_t CheckStream::LineStartOffset() const {
  const int64_t before = LookAheadOffset() - bufferOffset;
  for (int64_t i = before - 1; i >= 0; --i) {
    if (buffer[i] == '\n') {
      return bufferOffset + i + 1;
    }
  }
  return lineStartBeforeBuffer;
}

void CheckStream::SkipOver(const CharSet& set) {
  for (Ready(); !AtEnd() && set.Contains(current); Ready()) {
    TakeChar();
  }
}

void CheckStream::SkipBlanks() {
  while (!AtEnd() && IsSeparator(current)) {
    // The look-ahead is a separator, so the stream is open: pass those that
    // follow it in the buffer at once, then advance as TakeChar would, onto
    // the byte that ends them (the end marker is one) or the next fetch.
    const SeparatorRun run =
        packageTokens ? ScanWhitespace(buffer + position, filled - position)
                      : ScanBlanks(buffer + position, filled - position);
    line += (current == '\n') + run.lineFeeds;
    position += run.length;
    Advance();
  }
}

bool CheckStream::RestIsBlank() {
  SkipBlanks();
  return AtEnd();
}

ShortText CheckStream::ReadToken(const CharSet& leading,
                                 const CharSet& terminators) {
  SkipOver(leading);
  if (AtEnd()) {
    ReportEnd(Fill(NoTokenForms));
  }
  ShortText token;
  Ready();
  if (!AtEnd() && !terminators.Contains(current)) {
    ++tokens;
  }
  for (; !AtEnd() && !terminators.Contains(current); Ready()) {
    if (token.length == ShortText::Capacity) {
      ReportPhrase(*this, VerdictFormatError, PhraseTokenTooLong);
    }
    token.Append(static_cast<char>(TakeChar()));
  }
  return token;
}

bool CheckStream::BeginToken() {
  SkipBlanks();
  if (AtEnd()) {
    return false;
  }
  ++tokens;
  return true;
}

CheckStream::Piece CheckStream::TakeRun(bool separators) {
  Ready();
  if (AtEnd() || IsSeparator(current) != separators) {
    return {nullptr, 0};
  }
  Piece piece = {&pieceByte, 1};
  // Line feeds taken; a token holds none.
  int feeds = current == '\n';
  // The look-ahead is the byte before position when it came from the
  // buffer: the piece starts there and goes on as far as the run does in
  // the buffer. A run that fills the buffer to its end leaves the last byte
  // as the look-ahead, so that the refill waits for the next piece.
  if (packageTokens && position > 0 && buffer[position - 1] == current) {
    const uint8_t* const rest = buffer + position;
    SeparatorRun run = {0, 0};
    if (separators) {
      run = ScanWhitespace(rest, filled - position);
    } else {
      run.length = ScanTokenBytes(rest, filled - position);
    }
    const int count = run.length;
    if (position + count < filled) {
      piece = {rest - 1, count + 1};
      feeds += run.lineFeeds;
      position += count;
      Advance();
    } else if (count > 0) {
      piece = {rest - 1, count};
      feeds += run.lineFeeds - (buffer[filled - 1] == '\n');
      position = filled;
      current = buffer[filled - 1];
    } else {
      pieceByte = current;
      Advance();
    }
  } else {
    pieceByte = current;
    Advance();
  }
  if (separators) {
    line += feeds;
  }
  return piece;
}

namespace {

// The place of the first byte where a and b differ in [0, count), or count:
// whole blocks by memcmp, the differing one narrowed down.
int FirstDifferentByte(const uint8_t* a, const uint8_t* b, int count) {
  int i = 0;
  for (int block = 4096; block >= 8; block /= 8) {
    while (i + block <= count && std::memcmp(a + i, b + i, block) == 0) {
      i += block;
    }
  }
  while (i < count && a[i] == b[i]) {
    ++i;
  }
  return i;
}

// The high bit of each byte of word that is whitespace (9 to 13, or 32).
uint64_t WhitespaceHighBits(uint64_t word) {
  constexpr uint64_t EachByte = 0x0101010101010101u;
  constexpr uint64_t EachLow7 = EachByte * 0x7F;
  constexpr uint64_t EachHigh = EachByte * 0x80;
  const uint64_t low = word & EachLow7;
  // Each sum stays below 0x100 in its byte: its high bit tells b >= 9 and
  // b >= 14 for a byte below 0x80.
  const uint64_t atLeast9 = (low + EachByte * (0x80 - 9)) & EachHigh;
  const uint64_t atLeast14 = (low + EachByte * (0x80 - 14)) & EachHigh;
  const uint64_t controls = atLeast9 & ~atLeast14 & ~word & EachHigh;
  const uint64_t x = word ^ (EachByte * ' ');
  const uint64_t spaces = ~(((x & EachLow7) + EachLow7) | x | EachLow7);
  return controls | spaces;
}

// The tokens begun in bytes[0..count), the byte before them taken for a
// separator: each token byte that follows a separator. Eight bytes at a
// time.
int64_t CountTokenStarts(const uint8_t* bytes, int count) {
  constexpr uint64_t EachByte = 0x0101010101010101u;
  constexpr uint64_t EachHigh = EachByte * 0x80;
  int64_t starts = 0;
  uint64_t previousLast = uint64_t{1} << 63;  // the byte before: whitespace
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint64_t whitespace = WhitespaceHighBits(LoadLittleEndian(bytes + i));
    const uint64_t before = (whitespace << 8) | (previousLast >> 56);
    // One bit a byte at most: their sum gathers in the top byte.
    starts += ((((~whitespace & before & EachHigh) >> 7) * EachByte) >> 56);
    previousLast = whitespace & (uint64_t{1} << 63);
  }
  bool afterSeparator = previousLast != 0;
  for (; i < count; ++i) {
    const bool separator = WhitespaceChars.Contains(bytes[i]);
    starts += afterSeparator && !separator;
    afterSeparator = separator;
  }
  return starts;
}

}  // namespace

void CheckStream::PassBuffered(int count, int64_t lineFeeds,
                               int64_t tokenStarts) {
  line += lineFeeds;
  tokens += tokenStarts;
  // The look-ahead is buffer[position - 1]: the new one is count bytes on,
  // or the next fetch when those end the buffer.
  position += count - 1;
  Advance();
}

constexpr int ShortestSameRun = 64;

bool CheckStream::PassSameAs(CheckStream& other) {
  if (!packageTokens || !other.packageTokens || AtEnd() || other.AtEnd() ||
      !LookAheadBuffered() || !other.LookAheadBuffered()) {
    return false;
  }
  const uint8_t* const a = buffer + position - 1;
  const uint8_t* const b = other.buffer + other.position - 1;
  const int available = filled - position + 1;
  const int otherAvailable = other.filled - other.position + 1;
  const int same = FirstDifferentByte(
      a, b, available < otherAvailable ? available : otherAvailable);
  // A short run is not worth it: the caller compares it token by token.
  if (same < ShortestSameRun) {
    return false;
  }
  int count = same;
  while (count > 0 && !WhitespaceChars.Contains(a[count - 1])) {
    --count;
  }
  if (count == 0) {
    return false;
  }
  const int64_t lineFeeds = CountLineFeeds(a, count);
  const int64_t tokenStarts = CountTokenStarts(a, count);
  PassBuffered(count, lineFeeds, tokenStarts);
  other.PassBuffered(count, lineFeeds, tokenStarts);
  return true;
}

CheckStream::Piece CheckStream::TakeTokenPiece() { return TakeRun(false); }

CheckStream::Piece CheckStream::TakeWhitespacePiece() { return TakeRun(true); }

bool SameWhitespace(CheckStream& left, CheckStream& right) {
  CheckStream::Piece a = {nullptr, 0};
  CheckStream::Piece b = {nullptr, 0};
  for (;;) {
    if (a.length == 0) {
      a = left.TakeWhitespacePiece();
    }
    if (b.length == 0) {
      b = right.TakeWhitespacePiece();
    }
    if (a.length == 0 || b.length == 0) {
      return a.length == b.length;
    }
    const int count = a.length < b.length ? a.length : b.length;
    if (std::memcmp(a.bytes, b.bytes, count) != 0) {
      return false;
    }
    a = {a.bytes + count, a.length - count};
    b = {b.bytes + count, b.length - count};
  }
}

void CheckStream::ReportTokenProblem(VerdictCode code,
                                     const Comment& message) const {
  RefuseNotRejecting(code, "ReportTokenProblem");
  ReportEncodedTokenProblem(code, CommentText(message));
}

void CheckStream::ReportEncodedTokenProblem(VerdictCode code,
                                            const ShortText& message) const {
  if (!ActiveRules().english) {
    ReportEncodedProblem(code, message);
  }
  // Each text in static storage, made by a statement of its own: a
  // message on its way takes little stack.
  static ShortText number;
  static ShortText count;
  static ShortText at;
  static ShortText whole;
  number = CountText(line);
  count = CountText(tokens);
  at = Say(PhraseTokenPosition, number, count);
  if (role != RoleOutput) {
    at = Say(PhrasePositionInFile, at, name);
    code = VerdictCheckerError;
  }
  whole = Say(PhraseInFile, message, at);
  FinishEncoded(code, whole);
}

void CheckStream::ReportOpenFault() const {
  if (absence != nullptr) {
    FinishEncoded(VerdictCheckerError, *absence);
  }
  const Phrase reasons[] = {PhraseOpenFaultSystem, PhraseOpenFaultAbsent,
                            PhraseOpenFaultNotAFile, PhraseOpenFaultDenied,
                            PhraseOpenFaultSystem};
  FinishEncoded(VerdictCheckerError,
                Say(PhraseCannotOpenBecause, name, Say(reasons[openFault])));
}

void CheckStream::ReportEnd(const ShortText& expected) const {
  if (ActiveRules().english && !isOpen && openFault != OpenFaultNone) {
    ReportOpenFault();
  }
  ReportEncodedProblem(VerdictFormatError, expected);
}

void CheckStream::ReportNoInteger() const { ReportEnd(Say(PhraseNoInteger)); }

ShortText CheckStream::ReadIntegerToken() {
  SkipBlanks();
  if (AtEnd()) {
    ReportNoInteger();
  }
  return ReadToken(NoChars, packageTokens ? WhitespaceChars : BlankChars);
}

namespace {

// Out of line, as the other messages of the reads: a read on a check's way
// carries no message's texts on the stack.
[[noreturn, gnu::noinline]] void ReportNotAnInteger(const CheckStream& stream,
                                                    const ShortText& token) {
  stream.ReportEncodedTokenProblem(
      VerdictFormatError, Say(PhraseNotAnInteger, MessageValue(token)));
}

[[noreturn, gnu::noinline]] void ReportHexadecimal(const CheckStream& stream,
                                                   const ShortText& token) {
  stream.ReportEncodedTokenProblem(VerdictFormatError,
                                   Fill(HexadecimalForms, MessageValue(token)));
}

}  // namespace

int32_t CheckStream::ReadNumber() {
  const ShortText token = ReadIntegerToken();
  if (!ActiveRules().hexIntegers && IsHexadecimal(token)) {
    ReportHexadecimal(*this, token);
  }
  int32_t value = 0;
  if (!ParseInteger(token, &value)) {
    ReportNotAnInteger(*this, token);
  }
  return value;
}

LongInteger CheckStream::ReadLongInteger() {
  const ShortText token = ReadIntegerToken();
  LongInteger value;
  if (!ParseLongInteger(token, &value)) {
    ReportNotAnInteger(*this, token);
  }
  return value;
}

}  // namespace intcheck
