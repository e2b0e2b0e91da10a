// A checker of "YES" or "NO" in any case, then an integer, on the installed
// readers.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

bool IsYesOrNo(const ShortText& word) {
  return SameWordIgnoringCase(word, Text(u8"yes")) ||
         SameWordIgnoringCase(word, Text(u8"no"));
}

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const ShortText expected = ReadWord(answerStream, "the reply");
  const ShortText reply = ReadWord(outputStream, "the reply");
  // The jury's word is judged first: with "maybe" in both files the answer is blamed, not the
  // output.
  if (!IsYesOrNo(expected) || !IsYesOrNo(reply)) {
    (IsYesOrNo(expected) ? outputStream : answerStream)
        .ReportProblem(VerdictFormatError, "expected YES or NO");
  }
  // Case is ignored here too, so "yes" matches "YES", while "no" against "YES" is a wrong value.
  if (!SameWordIgnoringCase(reply, expected)) {
    FinishWrongValue("the reply", Message(reply, " instead of ", expected));
  }
  // Must come after both words are read, as the number follows them.
  ExpectInteger("the number");
  Finish(VerdictOk, "");
}
