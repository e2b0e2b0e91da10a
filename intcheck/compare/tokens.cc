#include <intcheck/compare/tokens.h>

#include <intcheck/library/char_set.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/token_comparison.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/numbers/integer_tokens.h>
#include <intcheck/platform/scan.h>

#include <cstring>

namespace intcheck {

namespace {

constinit TokenPair tokenPair = {};

// The numbers of the two tokens, where a tolerance makes them count.
constinit DecimalParser tokenParsers[2] = {
    DecimalParser(DecimalParser::Constant{}),
    DecimalParser(DecimalParser::Constant{})};
constinit Decimal tokenNumbers[2] = {};

// Reads the next token of both streams to its end, piece by piece from
// their buffers, into tokenPair.
void StreamTokenPair(const TokenRules& rules) {
  intcheck::StreamTokenPair(outputStream, answerStream, !rules.caseSensitive,
                            &tokenPair,
                            rules.Numbers() ? tokenParsers : nullptr);
}

// The usual pair, both tokens whole in their buffers, decided in place: the
// same under the rules, or numbers within the tolerance. Then both are
// passed, and true; for any other pair false, with nothing taken, for
// StreamTokenPair and the decision that explains it. *same tells whether
// the tokens were the same.
bool PassBufferedPair(const TokenRules& rules, bool* same) {
  const CheckStream::Piece output = outputStream.BufferedToken();
  const CheckStream::Piece answer = answerStream.BufferedToken();
  if (output.length == 0 || answer.length == 0) {
    return false;
  }
  *same = output.length == answer.length &&
          FirstTokenDifference(output.bytes, answer.bytes, output.length,
                               !rules.caseSensitive) == output.length;
  if (!*same) {
    if (!rules.Numbers()) {
      return false;
    }
    // The usual numbers are decided in 128 bits; any other pair, and one
    // outside the tolerance, is read by the exact parser.
    ShortDecimal shortOutput;
    ShortDecimal shortAnswer;
    if (ParseShortDecimal(reinterpret_cast<const char*>(answer.bytes),
                          answer.length, &shortAnswer) &&
        ParseShortDecimal(reinterpret_cast<const char*>(output.bytes),
                          output.length, &shortOutput) &&
        DecideShortDecimals(shortOutput, shortAnswer, rules.tolerance) ==
            ShortWithin) {
      outputStream.PassBufferedToken(output);
      answerStream.PassBufferedToken(answer);
      return true;
    }
    DecimalParser& outputParser = tokenParsers[0];
    DecimalParser& answerParser = tokenParsers[1];
    answerParser.Feed(reinterpret_cast<const char*>(answer.bytes),
                      answer.length);
    if (answerParser.End(&tokenNumbers[1]) != DecimalNumber) {
      return false;
    }
    outputParser.Feed(reinterpret_cast<const char*>(output.bytes),
                      output.length);
    if (outputParser.End(&tokenNumbers[0]) != DecimalNumber ||
        !DecimalWithinTolerance(tokenNumbers[0], tokenNumbers[1],
                                rules.tolerance)) {
      return false;
    }
  }
  outputStream.PassBufferedToken(output);
  answerStream.PassBufferedToken(answer);
  return true;
}

// The six whitespace bytes as a table of bytes: one load a test, where the
// set's bit takes a shift and a mask on the way from byte to branch.
struct WhitespaceTable {
  bool of[256] = {};
  constexpr WhitespaceTable() {
    for (int b = 0; b < 256; ++b) {
      of[b] = WhitespaceChars.Contains(static_cast<uint8_t>(b));
    }
  }
};
constexpr WhitespaceTable Whitespace;

// Runs of the usual pairs read and decided in place, as long as both
// buffers hold them: from a look-ahead that is a separator, each token one
// separator on, a short number of each stream ended by a separator, within
// the tolerance. Passes them, counting their lines and tokens, and tells
// whether there were any; the first pair that is not such is left at the
// look-ahead for the general way. Not for space_change_sensitive.
bool PassShortPairs(const TokenRules& rules) {
  const CheckStream::Piece output = outputStream.BufferedBytes();
  const CheckStream::Piece answer = answerStream.BufferedBytes();
  const char* const outputBytes = reinterpret_cast<const char*>(output.bytes);
  const char* const answerBytes = reinterpret_cast<const char*>(answer.bytes);
  int outputAt = 0;
  int answerAt = 0;
  int64_t outputLines = 0;
  int64_t answerLines = 0;
  int64_t pairs = 0;
  // One separator and a token byte, then the number and the byte after it,
  // which is the next pair's separator.
  if (output.length == 0 || answer.length == 0 ||
      !Whitespace.of[output.bytes[0]] || !Whitespace.of[answer.bytes[0]]) {
    return false;
  }
  while (outputAt + 2 < output.length && answerAt + 2 < answer.length &&
         !Whitespace.of[output.bytes[outputAt + 1]] &&
         !Whitespace.of[answer.bytes[answerAt + 1]]) {
    ShortDecimal outputNumber;
    ShortDecimal answerNumber;
    const int outputLength =
        ParseShortDecimalAt(outputBytes + outputAt + 1,
                            output.length - outputAt - 1, &outputNumber);
    const int answerLength =
        ParseShortDecimalAt(answerBytes + answerAt + 1,
                            answer.length - answerAt - 1, &answerNumber);
    if (outputLength == 0 || answerLength == 0 ||
        !Whitespace.of[output.bytes[outputAt + 1 + outputLength]] ||
        !Whitespace.of[answer.bytes[answerAt + 1 + answerLength]] ||
        DecideShortDecimals(outputNumber, answerNumber, rules.tolerance) !=
            ShortWithin) {
      break;
    }
    outputLines += output.bytes[outputAt] == '\n';
    answerLines += answer.bytes[answerAt] == '\n';
    outputAt += 1 + outputLength;
    answerAt += 1 + answerLength;
    ++pairs;
  }
  if (pairs == 0) {
    return false;
  }
  outputStream.PassBuffered(outputAt, outputLines, pairs);
  answerStream.PassBuffered(answerAt, answerLines, pairs);
  return true;
}

// The message being made: static, each part added by a statement of its
// own, so that a message takes no stack of its own on the way to its
// verdict, however many parts it has.
ShortText message;

void Put(const char* text) {
  for (int i = 0; text[i] != '\0'; ++i) {
    message.Append(text[i]);
  }
}

void Put(const ShortText& text) { message.Append(text); }

void PutCount(int64_t count) {
  char reversed[20];
  int length = 0;
  uint64_t rest = count < 0 ? 0 - static_cast<uint64_t>(count)
                            : static_cast<uint64_t>(count);
  do {
    reversed[length++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (count < 0) {
    message.Append('-');
  }
  while (length > 0) {
    message.Append(reversed[--length]);
  }
}

void PutQuoted(const ShortText& text) {
  Put("\"");
  Put(text);
  Put("\"");
}

// A token as the message shows it: whole when short, else around the first
// difference, with its length.
void PutShownToken(const TokenView& view) {
  if (view.length <= ShownTokenBytes) {
    PutQuoted(view.head);
    return;
  }
  Put("\"");
  if (tokenPair.differenceAt > view.before.length) {
    Put("...");
  }
  Put(view.before);
  Put(view.from);
  if (tokenPair.differenceAt + view.from.length < view.length) {
    Put("...");
  }
  Put("\" (");
  PutCount(view.length);
  Put(" bytes)");
}

// Where the current token is: "token 7 (line 3)", the output's line, and
// the answer's when it is another.
void PutTokenPlace() {
  Put("token ");
  PutCount(outputStream.tokens);
  Put(" (line ");
  PutCount(outputStream.line);
  if (answerStream.line != outputStream.line) {
    Put("; line ");
    PutCount(answerStream.line);
    Put(" of the answer");
  }
  Put(")");
}

[[noreturn]] void FinishMessage(VerdictCode code) {
  FinishEncoded(code, message);
}

[[noreturn]] void FinishDifferentTokens() {
  const TokenView& output = tokenPair.views[0];
  const TokenView& answer = tokenPair.views[1];
  message.length = 0;
  PutTokenPlace();
  if (output.length <= ShownTokenBytes && answer.length <= ShownTokenBytes) {
    Put(" is ");
  } else {
    Put(" differs from the jury's at byte ");
    PutCount(tokenPair.differenceAt + 1);
    Put(": ");
  }
  PutShownToken(output);
  Put(", the jury's ");
  PutShownToken(answer);
  FinishMessage(VerdictWrongAnswer);
}

// The start of the token just begun in a stream, for a message: its first
// ShownTokenBytes bytes, and "..." when more follow.
void PutTokenStart(CheckStream& stream) {
  static ShortText text;
  text.length = 0;
  bool more = false;
  for (CheckStream::Piece piece = stream.TakeTokenPiece(); piece.length > 0;
       piece = stream.TakeTokenPiece()) {
    more = more || text.length + piece.length > ShownTokenBytes;
    AppendBytesUpTo(&text, piece.bytes, piece.length, ShownTokenBytes);
    if (more) {
      break;
    }
  }
  Put("\"");
  Put(text);
  Put(more ? "...\"" : "\"");
}

// "1 token", "3 tokens".
void PutTokenCount(int64_t count) {
  PutCount(count);
  Put(count == 1 ? " token" : " tokens");
}

// One stream holds another token, the other none.
[[noreturn]] void FinishCountMismatch(bool outputGoesOn) {
  message.length = 0;
  if (outputGoesOn) {
    Put("the output goes on after the answer's ");
    PutTokenCount(answerStream.tokens);
    Put(": token ");
    PutCount(outputStream.tokens);
    Put(" (line ");
    PutCount(outputStream.line);
    Put(") is ");
    PutTokenStart(outputStream);
  } else {
    Put("the output ends after ");
    PutTokenCount(outputStream.tokens);
    Put(", before the answer's token ");
    PutCount(answerStream.tokens);
    Put(" (line ");
    PutCount(answerStream.line);
    Put(" of the answer) ");
    PutTokenStart(answerStream);
  }
  FinishMessage(VerdictWrongAnswer);
}

// A token as the messages about numbers show it: around the first
// difference from the other; or by its start, with its length.
void PutShownNumber(int side) { PutShownToken(tokenPair.views[side]); }
void PutShownStart(int side) {
  const TokenView& view = tokenPair.views[side];
  if (view.length <= ShownTokenBytes) {
    PutQuoted(view.head);
    return;
  }
  Put("\"");
  Put(view.head);
  Put("...\" (");
  PutCount(view.length);
  Put(" bytes)");
}

const char* LimitText(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? "more than 1000 significant digits, the most compared exactly"
             : "an exponent beyond 10^18 in magnitude, the most compared "
               "exactly";
}

[[noreturn]] void FinishOutsideTolerance(const TokenRules& rules) {
  const Decimal& output = tokenNumbers[0];
  const Decimal& answer = tokenNumbers[1];
  message.length = 0;
  PutTokenPlace();
  Put(" is ");
  PutShownNumber(0);
  Put(", the jury's ");
  PutShownNumber(1);
  Put(": ");
  const DecimalTolerance& tolerance = rules.tolerance;
  if (tolerance.hasAbsolute) {
    Put("difference ");
    Put(DecimalDifferenceText(output, answer));
  }
  if (tolerance.hasAbsolute && tolerance.hasRelative) {
    Put(", ");
  }
  if (tolerance.hasRelative) {
    Put("relative difference ");
    Put(DecimalRelativeDifferenceText(output, answer));
  }
  if (tolerance.hasAbsolute && tolerance.hasRelative &&
      !(rules.shown.absolute == rules.shown.relative)) {
    Put(", beyond both tolerances, absolute ");
    Put(rules.shown.absolute);
    Put(" and relative ");
    Put(rules.shown.relative);
  } else if (tolerance.hasAbsolute && tolerance.hasRelative) {
    Put(", beyond the tolerance ");
    Put(rules.shown.absolute);
  } else if (tolerance.hasAbsolute) {
    Put(", beyond the absolute tolerance ");
    Put(rules.shown.absolute);
  } else {
    Put(", beyond the relative tolerance ");
    Put(rules.shown.relative);
  }
  FinishMessage(VerdictWrongAnswer);
}

// A token that the numbers' rules refuse: a problem of its stream.
[[noreturn]] void ReportNumberProblem(CheckStream& stream, VerdictCode code) {
  stream.ReportEncodedTokenProblem(code, message);
}

// Where a tolerance is set and the jury's token is a number, decides the
// pair as numbers, true when it did; a pair that is not within the
// tolerance ends the check.
bool DecideNumbers(const TokenRules& rules) {
  const DecimalStatus output = tokenParsers[0].End(&tokenNumbers[0]);
  const DecimalStatus answer = tokenParsers[1].End(&tokenNumbers[1]);
  if (answer == DecimalNotInGrammar) {
    return false;
  }
  // A token the same as the jury's is accepted whatever it holds.
  if (!tokenPair.differ) {
    return true;
  }
  message.length = 0;
  if (answer != DecimalNumber) {
    PutShownStart(1);
    Put(" has ");
    Put(LimitText(answer));
    ReportNumberProblem(answerStream, VerdictCheckerError);
  }
  if (output == DecimalNotInGrammar) {
    Put("expected a number, found ");
    PutShownNumber(0);
    Put(", the jury's ");
    PutShownNumber(1);
    ReportNumberProblem(outputStream, VerdictFormatError);
  }
  if (output != DecimalNumber) {
    PutShownStart(0);
    Put(" has ");
    Put(LimitText(output));
    ReportNumberProblem(outputStream, VerdictFormatError);
  }
  if (!DecimalWithinTolerance(tokenNumbers[0], tokenNumbers[1],
                              rules.tolerance)) {
    FinishOutsideTolerance(rules);
  }
  return true;
}

const char* WhitespaceName(const CheckStream::Piece& piece) {
  if (piece.length == 0) {
    return "none";
  }
  switch (piece.bytes[0]) {
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case '\n':
      return "a line feed";
    case '\r':
      return "a carriage return";
    case '\f':
      return "a form feed";
    default:
      return "a vertical tab";
  }
}

// Compares the runs of whitespace at both streams' look-aheads byte for
// byte, and ends the check at the first difference.
void CompareWhitespace() {
  CheckStream::Piece a = {nullptr, 0};
  CheckStream::Piece b = {nullptr, 0};
  for (;;) {
    if (a.length == 0) {
      a = outputStream.TakeWhitespacePiece();
    }
    if (b.length == 0) {
      b = answerStream.TakeWhitespacePiece();
    }
    if (a.length == 0 && b.length == 0) {
      return;
    }
    const int count = a.length < b.length ? a.length : b.length;
    const int equal = FirstTokenDifference(a.bytes, b.bytes, count, false);
    if (equal < count || a.length == 0 || b.length == 0) {
      a = {a.bytes + equal, a.length - equal};
      b = {b.bytes + equal, b.length - equal};
      message.length = 0;
      Put("the whitespace ");
      if (outputStream.tokens == 0) {
        Put("before the first token");
      } else {
        Put("after token ");
        PutCount(outputStream.tokens);
      }
      // The line feeds of the output taken from the difference on are not
      // before it.
      Put(" (line ");
      PutCount(outputStream.line - CountLineFeeds(a.bytes, a.length));
      Put(") differs from the answer's: ");
      Put(WhitespaceName(a));
      Put(" in the output where the answer has ");
      Put(WhitespaceName(b));
      FinishMessage(VerdictWrongAnswer);
    }
    a = {a.bytes + count, a.length - count};
    b = {b.bytes + count, b.length - count};
  }
}

}  // namespace

void ReadTokenRules(TokenRules* rules) {
  rules->caseSensitive = FlagGiven(FlagCaseSensitive);
  rules->spaceChangeSensitive = FlagGiven(FlagSpaceChangeSensitive);
  ReadToleranceFlags(nullptr, &rules->tolerance, &rules->shown);
}

void CompareTokens(const TokenRules& rules) {
  // An answer that could not be opened is at its end, which would read as
  // an answer of no tokens.
  if (!answerStream.isOpen && answerStream.openFault != OpenFaultNone) {
    answerStream.ReportNoInteger();
  }
  // Runs of the same bytes are looked for after a token the same as the
  // jury's: after a different one (a number within a tolerance, a word in
  // another case) the next most likely differs too.
  bool lookForSameBytes = true;
  for (;;) {
    while (lookForSameBytes && outputStream.PassSameAs(answerStream)) {
    }
    if (rules.spaceChangeSensitive) {
      CompareWhitespace();
    } else if (rules.Numbers() && PassShortPairs(rules)) {
      lookForSameBytes = false;
      continue;
    }
    const bool outputHasToken = outputStream.BeginTokenAfterSeparator();
    const bool answerHasToken = answerStream.BeginTokenAfterSeparator();
    if (!outputHasToken && !answerHasToken) {
      FinishEncoded(VerdictOk, ShortText{});
    }
    if (outputHasToken != answerHasToken) {
      FinishCountMismatch(outputHasToken);
    }
    bool same = false;
    if (PassBufferedPair(rules, &same)) {
      lookForSameBytes = same;
      continue;
    }
    StreamTokenPair(rules);
    lookForSameBytes = !tokenPair.differ;
    if (rules.Numbers() && DecideNumbers(rules)) {
      continue;
    }
    if (tokenPair.differ) {
      FinishDifferentTokens();
    }
  }
}

}  // namespace intcheck
