#pragma once

// CheckStream: one of the three files of a check, read one character at a
// time with one character of look-ahead. A problem met in a stream ends the
// check by the stream's role: in the contestant's output it is the
// contestant's, in the jury's files it is a checker error naming the file.

#include <cstdint>

#include <intcheck/library/char_set.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/long_integer.h>
#include <intcheck/platform/file.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

enum StreamRole : uint8_t { RoleInput, RoleOutput, RoleAnswer };

// As the look-ahead: the stream is at its end. In a file: the data ends here.
inline constexpr uint8_t EndMarker = 26;

struct CheckStream {
  // Bytes fetched from the file at a time. For a long output a quarter of
  // the read calls of 64 KiB, which brings skipping blanks to the speed of
  // reading, while the bytes just copied still sit in the processor's cache.
  // The first fetch takes only FirstFetchSize: most files of a check are a
  // few bytes, and for a large one whose first token is all that is read
  // (the input, the answer) the cost must not grow with its size.
  static constexpr int BufferSize = 256 * 1024;
  static constexpr int FirstFetchSize = 4 * 1024;

  ShortText name;  // the file's name for messages, in their encoding
  StreamRole role;
  uint8_t current;   // the look-ahead, EndMarker at the end
  const char* path;  // the whole name for file operations
  FileHandle file;
  bool isOpen;
  int64_t size;  // measured at Open where the convention measures; read
                 // by nothing
  int position;  // next unread byte of buffer
  int filled;    // bytes of buffer holding data
  uint8_t buffer[BufferSize];

  // Binds the stream to a file and loads its first character. A contestant's
  // output that is missing, a folder or denied is a format error, one that
  // the system fails to open a checker error; a jury's file that cannot be
  // opened is only at its end. The classic convention also measures the file
  // (MeasureFileSize); the others only read it.
  void Open(const char* filePath, StreamRole streamRole);

  // Binds the stream to the process's standard input, a file or a pipe, and
  // loads its first character.
  void OpenStandardInput(StreamRole streamRole);

  // Closes the file if it is open.
  void Close();

  // Ends the check for a problem in this stream, by the stream's role.
  [[noreturn]] void ReportProblem(VerdictCode code,
                                  const ShortText& message) const;

  // Puts the end marker, or a space, into the look-ahead.
  void SetAtEnd(bool atEnd) { current = atEnd ? EndMarker : ' '; }
  bool AtEnd() const { return current == EndMarker; }

  // The look-ahead; asking for it at the end is a checker error unless
  // allowReadPastEnd is set.
  uint8_t PeekChar();

  // Returns the look-ahead and advances by one; at the end it stays there.
  uint8_t TakeChar();

  // Advances while the look-ahead is in the set.
  void SkipOver(const CharSet& set);

  // Skips blanks and tells whether the stream is then at its end.
  bool RestIsBlank();

  // Skips characters of leading, then gathers characters up to one of
  // terminators or the end, which is left as the look-ahead. A token of more
  // than 255 bytes is a format error.
  ShortText ReadToken(const CharSet& leading, const CharSet& terminators);

  // Reads one 32-bit integer, decimal or "$" hexadecimal, after blanks.
  int32_t ReadNumber();

  // Reads one decimal integer of any size that fits in a token, after
  // blanks (ParseLongInteger): the tokens and messages of ReadNumber.
  LongInteger ReadLongInteger();

 private:
  void Advance();
  // Skips blanks and reads the token that must be an integer.
  ShortText ReadIntegerToken();
  // SkipOver(BlankChars), a buffer at a time.
  void SkipBlanks();
};

// The length in bytes of a stream's file, through a second open for reading
// and writing; a file that refuses it is a checker error whatever its role.
int64_t MeasureFileSize(const CheckStream& stream);

// When true, the look-ahead at the end is EndMarker instead of a checker
// error. Fixed when the program is built.
inline constexpr bool allowReadPastEnd = false;

extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

}  // namespace intcheck
