// The benchmark's checker on the readers: N 64-bit integers, N from the
// input, read from the output and the answer and compared one by one.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadInt64(inputStream, "n");
  ForEachValue(n, "the values", [](int64_t, const ValueName& name) {
    if (ReadInt64(answerStream, name) != ReadInt64(outputStream, name)) {
      FinishWrongValue(name, "differs");
    }
  });
  Finish(VerdictOk, "");
}
