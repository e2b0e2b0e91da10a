// A ShortText is no message: Text(u8"...") is CP866 in every convention, so
// passing it where a message is taken must not compile. Built with
// -DCASE=N, each case alone; CASE=0 holds none and compiles, so that each
// failure is the case's own.
#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

void Check() {
  constexpr ShortText russian = Text(u8"Не то слово");
#if CASE == 1
  Finish(VerdictWrongAnswer, russian);
#elif CASE == 2
  outputStream.ReportProblem(VerdictFormatError, russian);
#elif CASE == 3
  outputStream.ReportTokenProblem(VerdictFormatError, russian);
#elif CASE == 4
  FinishWrongValue("the reply", russian);
#elif CASE == 5
  FinishComparison(-1, russian, russian);
#elif CASE == 6
  const Comment comment = russian;
#elif CASE == 7
  Finish(VerdictWrongAnswer, Text(u8"Не то слово"));  // Text's own type too
#endif
  Finish(VerdictOk, Message("", russian.length));
}
