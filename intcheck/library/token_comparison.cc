#include <intcheck/library/token_comparison.h>

#include <intcheck/library/phrases.h>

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

}  // namespace

int CompareIntegerTokens(CheckStream& left, CheckStream& right,
                         IntegerTokenComparison* comparison) {
  if (!left.BeginToken()) {
    left.ReportNoInteger();
  }
  const bool rightHasToken = right.BeginToken();
  IntegerTokenComparison& c = *comparison;
  while (!c.Ended(0) || (!c.Ended(1) && !c.Invalid(0))) {
    if (c.Wants(0)) {
      const CheckStream::Piece piece = left.TakeTokenPiece();
      c.Feed(0, piece.bytes, piece.length);
    }
    if (c.Wants(1) && !c.Invalid(0)) {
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
