/*
 * Compares tokens of two streams piece by piece, so neither is ever held whole. StreamTokenPair
 * matches the length both pieces share through FirstTokenDifference, keeps the rest of the longer
 * piece for the next round and has NoteBytes save a bounded sample, which ShownToken later turns
 * into message text. It expects BeginToken to have been called on both streams.
 * CompareIntegerTokens goes its own way: it begins the tokens itself and feeds an
 * IntegerTokenComparison, which gives the order.
 */
#include <intcheck/library/token_comparison.h>

#include <intcheck/library/phrases.h>

#include <cstring>

namespace intcheck {

namespace {

// Out of line, so that the comparison carries no message's texts on the
// stack.
[[noreturn, gnu::noinline]] void ReportNotAnInteger(
    const CheckStream& stream, const IntegerTokenComparison& c, int side) {
  stream.ReportEncodedTokenProblem(
      VerdictFormatError,
      Say(PhraseNotAnInteger, MessageValue(c.sides[side].Token())));
}

// Of a long token, the bytes shown before its first difference and from it.
constexpr int BytesBeforeDifference = 10;
constexpr int BytesFromDifference = 20;

constexpr ShortText LengthForm[2] = {Text(u8"\x01 (\x02 байт)"),
                                     Text(u8"\x01 (\x02 bytes)")};

// Keeps the last limit bytes of text followed by bytes[0..count).
void KeepLastBytes(ShortText* text, const uint8_t* bytes, int count,
                   int limit) {
  // The new bytes alone fill the limit, so nothing of the old text survives.
  if (count >= limit) {
    std::memcpy(text->bytes, bytes + count - limit, limit);
    text->length = static_cast<uint8_t>(limit);
    return;
  }
  // With limit 10, a text of 8 bytes and 5 new ones, drop is 3: the last 5 old bytes move to the
  // front and the 5 new ones follow. The ranges may overlap, hence memmove.
  const int drop = text->length + count - limit;
  if (drop > 0) {
    std::memmove(text->bytes, text->bytes + drop, text->length - drop);
    text->length = static_cast<uint8_t>(text->length - drop);
  }
  AppendBytesUpTo(text, bytes, count, limit);
}

// Notes bytes of a token, before or from its first difference.
void NoteBytes(TokenView* view, const uint8_t* bytes, int count,
               bool beforeDifference) {
  if (count == 0) {
    return;
  }
  // The head is filled on both sides of the difference, since a short token is shown from it
  // alone.
  if (view->head.length < ShownTokenBytes) {
    AppendBytesUpTo(&view->head, bytes, count, ShownTokenBytes);
  }
  if (beforeDifference) {
    KeepLastBytes(&view->before, bytes, count, BytesBeforeDifference);
  } else if (view->from.length < BytesFromDifference) {
    AppendBytesUpTo(&view->from, bytes, count, BytesFromDifference);
  }
  view->length += count;
}

uint8_t FoldedByte(uint8_t b) {
  return b >= 'A' && b <= 'Z' ? static_cast<uint8_t>(b + ('a' - 'A')) : b;
}

ShortText Quoted(const ShortText& text) {
  return Text(u8"\"") + text + Text(u8"\"");
}

}  // namespace

void AppendBytesUpTo(ShortText* text, const uint8_t* bytes, int count,
                     int limit) {
  // When the text already holds limit bytes or more, room is zero or negative and nothing is
  // copied.
  const int room = limit - text->length;
  const int taken = count < room ? count : room;
  if (taken > 0) {
    std::memcpy(text->bytes + text->length, bytes, taken);
    text->length = static_cast<uint8_t>(text->length + taken);
  }
}

int FirstTokenDifference(const uint8_t* a, const uint8_t* b, int count,
                         bool fold) {
  int i = 0;
  for (;;) {
    // Whole blocks of 64 bytes are skipped while they are identical; the block that differs, or a
    // tail shorter than 64, is left to the byte loop.
    while (i + 64 <= count && std::memcmp(a + i, b + i, 64) == 0) {
      i += 64;
    }
    while (i < count && a[i] == b[i]) {
      ++i;
    }
    // With fold, a difference in case alone is stepped over and the block comparison resumes
    // behind it. The test of i against count comes first, so a[count] is never read.
    if (i == count || !fold || FoldedByte(a[i]) != FoldedByte(b[i])) {
      return i;
    }
    ++i;
  }
}

void StreamTokenPair(CheckStream& output, CheckStream& answer, bool fold,
                     TokenPair* pair, DecimalParser* numbers) {
  TokenPair& p = *pair;
  // Only what the bytes fill is reset: the texts are long, tokens short.
  for (TokenView& view : p.views) {
    view.length = 0;
    view.head.length = 0;
    view.before.length = 0;
    view.from.length = 0;
  }
  p.differ = false;
  p.differenceAt = 0;
  p.same = 0;
  CheckStream* const streams[2] = {&output, &answer};
  CheckStream::Piece pieces[2] = {};
  bool ended[2] = {false, false};
  for (;;) {
    for (int side = 0; side < 2; ++side) {
      // A side is refilled only once its piece is used up: with pieces of 100 and 60 bytes, 60 are
      // compared, 40 stay on the first side and only the second takes a new piece. An empty piece
      // marks the token's end, and each piece is fed to numbers just once, when taken.
      if (!ended[side] && pieces[side].length == 0) {
        pieces[side] = streams[side]->TakeTokenPiece();
        ended[side] = pieces[side].length == 0;
        if (numbers != nullptr && !ended[side]) {
          numbers[side].Feed(reinterpret_cast<const char*>(pieces[side].bytes),
                             pieces[side].length);
        }
      }
    }
    if (ended[0] && ended[1]) {
      return;
    }
    // For "12" and "123" the first round leaves same at 2; the first side then ends, differenceAt
    // becomes 2 and the "3" goes to the second side's bytes from the difference. Later rounds only
    // drain the longer token, to learn its length.
    if (ended[0] || ended[1]) {
      // One token goes on past the other's end: the difference is there.
      const int side = ended[0] ? 1 : 0;
      if (!p.differ) {
        p.differ = true;
        p.differenceAt = p.same;
      }
      NoteBytes(&p.views[side], pieces[side].bytes, pieces[side].length, false);
      pieces[side].length = 0;
      continue;
    }
    const int count = pieces[0].length < pieces[1].length ? pieces[0].length
                                                          : pieces[1].length;
    // Once a difference is known, equal stays 0 and all further bytes count as after it, even
    // where the tokens agree again.
    int equal = 0;
    if (!p.differ) {
      equal =
          FirstTokenDifference(pieces[0].bytes, pieces[1].bytes, count, fold);
      p.same += equal;
      if (equal < count) {
        p.differ = true;
        p.differenceAt = p.same;
      }
    }
    for (int side = 0; side < 2; ++side) {
      CheckStream::Piece& piece = pieces[side];
      // Each side notes its own bytes, so under fold a message still shows the letters in the case
      // they were written.
      NoteBytes(&p.views[side], piece.bytes, equal, true);
      NoteBytes(&p.views[side], piece.bytes + equal, count - equal, false);
      piece = {piece.bytes + count, piece.length - count};
    }
  }
}

ShortText ShownToken(const TokenPair& pair, int side) {
  const TokenView& view = pair.views[side];
  if (view.length <= ShownTokenBytes) {
    return Quoted(view.head);
  }
  ShortText text;
  // Dots stand for bytes left out. With the difference at byte 50 of a 100-byte token, bytes 40 to
  // 49 and 50 to 69 are shown: 50 > 10 puts dots in front and 70 < 100 puts them behind. A token
  // that ends at the difference gets none behind.
  if (pair.differenceAt > view.before.length) {
    text.Append(Text(u8"..."));
  }
  text.Append(view.before);
  text.Append(view.from);
  if (pair.differenceAt + view.from.length < view.length) {
    text.Append(Text(u8"..."));
  }
  return Fill(LengthForm, Quoted(text), CountText(view.length));
}

int CompareIntegerTokens(CheckStream& left, CheckStream& right,
                         IntegerTokenComparison* comparison) {
  if (!left.BeginToken()) {
    left.ReportNoInteger();
  }
  // A missing right token is only remembered here, because a left token that is not an integer has
  // to be reported before it.
  const bool rightHasToken = right.BeginToken();
  IntegerTokenComparison& c = *comparison;
  // Left is read to its end in any case; right only as long as left may still be an integer.
  while (!c.Ended(0) || (!c.Ended(1) && !c.Invalid(0))) {
    if (c.Wants(0)) {
      const CheckStream::Piece piece = left.TakeTokenPiece();
      c.Feed(0, piece.bytes, piece.length);
    }
    if (c.Wants(1) && !c.Invalid(0)) {
      // Without a token, right is fed an empty piece, as at a token's end, so that its side ends
      // and the loop can finish.
      const CheckStream::Piece piece =
          rightHasToken ? right.TakeTokenPiece() : CheckStream::Piece{};
      c.Feed(1, piece.bytes, piece.length);
    }
  }
  if (!c.sides[0].Valid()) {
    ReportNotAnInteger(left, c, 0);
  }
  if (!rightHasToken) {
    right.ReportNoInteger();
  }
  if (!c.sides[1].Valid()) {
    ReportNotAnInteger(right, c, 1);
  }
  return c.Order();
}

}  // namespace intcheck
