// Must not compile: a checker built for the classic convention, which has
// partial-credit codes and no scores, ends with a score.
#include <intcheck/library/verdict.h>

void End() { intcheck::FinishWithScore({1, 2}, u8""); }
