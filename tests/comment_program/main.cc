// A checker of the test suite whose one comment is written for every
// convention: the jury's Russian around the contestant's number and word,
// read from the output. It starts in the convention it is built for and
// always rejects, so that the comment shows.

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/comment.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv, BuiltConvention);
  const int32_t number = outputStream.ReadNumber();
  const ShortText word = outputStream.ReadToken(BlankChars, BlankChars);
  Comment comment = u8"Ответ №";
  comment.Append(number).Append(u8": слово \"").Append(word).Append('"');
#ifdef COMMENT_BEYOND_CP866
  comment.Append(u8" — café ✓");
#endif
  Finish(VerdictWrongAnswer, comment);
}
