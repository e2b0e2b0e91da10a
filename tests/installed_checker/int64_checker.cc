// A checker for answers that are one 64-bit integer, in the classic call,
// on the installed checking library: an integer beyond 64 bits is a problem
// of its file (a format error in the output, a checker error in the answer).

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

LongInteger ReadInt64(CheckStream& stream) {
  const LongInteger value = stream.ReadLongInteger();  // any size
  if (!LongIntegerFitsInt64(value)) {
    stream.ReportProblem(VerdictFormatError,
                         Message("Число вне 64 бит: ", value));
  }
  return value;
}

int main(int argc, char** argv) {
  StartCheck(argc, argv);  // input output answer [result]
  const LongInteger output = ReadInt64(outputStream);
  const LongInteger answer = ReadInt64(answerStream);
  FinishComparison(CompareLongIntegers(output, answer), Message(output),
                   Message(answer));
}
