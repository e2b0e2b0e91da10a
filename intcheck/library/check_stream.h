#pragma once

// CheckStream: one of the three files of a check, read one character at a
// time with one character of look-ahead, or a run of bytes at a time. A
// problem met in a stream ends the check by the stream's role: in the
// contestant's output it is the contestant's, in the jury's files it is a
// checker error naming the file.
//
// Tokens follow the convention: in the classic one blanks (BlankChars)
// separate them, byte 26 ends a file's data and a token has at most 255
// bytes; in the others (ConventionRules::packageTokens) whitespace is the
// problem package format's six bytes (WhitespaceChars), every other byte is
// a token's, and a token taken piece by piece may be of any length.

#include <cstdint>

#include <intcheck/library/char_set.h>
#include <intcheck/library/verdict.h>
#include <intcheck/numbers/long_integer.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/scan.h>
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

  // A run of the stream's bytes that sits in its buffer, as taken by
  // TakeTokenPiece and TakeWhitespacePiece; valid until the stream is read
  // again.
  struct Piece {
    const uint8_t* bytes;
    int length;  // 0: the run is over
  };

  ShortText name;  // the file's name for messages, in their encoding
  StreamRole role;
  uint8_t current;          // the look-ahead, EndMarker at the end
  bool ended;               // the stream is at its end
  bool packageTokens;       // the package format's tokens, set at the open
  FileOpenFault openFault;  // why the open failed, OpenFaultNone if it did not
  const char* path;         // the whole name for file operations
  FileHandle file;
  bool isOpen;
  // Read lazily, as an interactor reads the contestant (OpenLazily): a line
  // feed that empties the buffer leaves the next fetch for the next read,
  // which then waits for the contestant. Meanwhile pending is set and the
  // look-ahead is a space that stands for no byte, consumed by the fetch.
  bool lazy;
  bool pending;
  // Called with the bytes of each fetch, when set: a transcript's record.
  void (*recordFetch)(const uint8_t* bytes, int count);
  // Why a jury's file that the call does not give is not there (SetAbsent),
  // for the read that needs it; nullptr otherwise.
  const ShortText* absence;
  int64_t size;  // measured at Open where the convention measures; read
                 // by nothing
  int position;  // next unread byte of buffer
  int filled;    // bytes of buffer holding data
  // Where the stream is, for messages such as "line 3, token 7": line is the
  // 1-based line of the look-ahead (the line feeds taken, plus one); tokens
  // counts the tokens begun (ReadToken, ReadNumber, ReadLongInteger and
  // BeginToken), so that while and just after a token is read it is that
  // token's 1-based number. Both are kept as the bytes pass: the scan that
  // skips a run of separators counts its line feeds in the same pass.
  int64_t line;
  int64_t tokens;
  // For columns, kept at each fetch so that a pipe has them too: the bytes
  // of the stream before the buffer, and where the line that was current
  // when the buffer was fetched began, counted the same way.
  int64_t bufferOffset;
  int64_t lineStartBeforeBuffer;
  int64_t lineAtFetch;  // line when the buffer was fetched
  uint8_t pieceByte;    // a piece of one byte that the buffer no longer holds
  uint8_t buffer[BufferSize];

  // Binds the stream to a file and loads its first character. A contestant's
  // output that is missing, a folder or denied is a format error, one that
  // the system fails to open a checker error; a jury's file that cannot be
  // opened is left at its end with openFault set, for StartCheck to refuse
  // (ReportOpenFault) or, under JuryFilesCheckedWhenRead, for the first read
  // to meet. The classic convention also measures the file
  // (MeasureFileSize); the others only read it.
  void Open(const char* filePath, StreamRole streamRole);

  // Binds the stream to the process's standard input, a file or a pipe, and
  // loads its first character.
  void OpenStandardInput(StreamRole streamRole);

  // Binds the stream to standard input, read lazily: nothing is read until
  // a read asks for it, each fetch takes only what the pipe holds, and the
  // line feed that ends what it held is taken without a look-ahead beyond
  // it. An interactor's contestant, waiting for a reply, is never waited on.
  void OpenLazily(StreamRole streamRole);

  // The same of a named pipe the judge made (CMS's u_to_m), opened for
  // reading as FileOpenPipeForReading opens it; one that cannot be opened
  // is a checker error, the call's fault.
  void OpenPipeLazily(const char* pipePath, StreamRole streamRole);

  // Leaves the stream at its end as a jury's file that the call does not
  // give: a read of it ends the check with a checker error, reason, which
  // must outlive the check (a constant).
  void SetAbsent(const ShortText& shownName, StreamRole streamRole,
                 const ShortText* reason);

  // Fetches the look-ahead of a lazy stream that left it for the next read
  // (pending), waiting for the bytes; anything else is left as it is. Where
  // a read begins, before it looks at current.
  void Ready() {
    if (pending) {
      Advance();
    }
  }

  // Closes the file if it is open.
  void Close();

  // Ends the check for a problem in this stream, by the stream's role: the
  // message as given in the contestant's output, naming the file in a
  // jury's. A problem rejects: code is VerdictWrongAnswer, VerdictFormatError
  // or VerdictCheckerError, and any other (VerdictOk, partial credit) is a
  // checker error that names the slip.
  [[noreturn]] void ReportProblem(VerdictCode code,
                                  const Comment& message) const;
  // A ShortText is no message (see Finish): give a literal or Message(...).
  void ReportProblem(VerdictCode code, const ShortText& message) const = delete;

  // Ends the check with a checker error for a jury's file that could not be
  // opened: its name and why (openFault).
  [[noreturn]] void ReportOpenFault() const;

  // Puts the end marker, or a space, into the look-ahead.
  void SetAtEnd(bool atEnd) {
    ended = atEnd;
    current = atEnd ? EndMarker : ' ';
  }
  bool AtEnd() const { return ended; }

  // Whether a byte separates tokens: a blank, or in the package format's
  // tokens one of its six whitespace bytes.
  bool IsSeparator(uint8_t b) const {
    return packageTokens ? WhitespaceChars.Contains(b) : BlankChars.Contains(b);
  }

  // The look-ahead; asking for it at the end is a checker error unless
  // allowReadPastEnd is set.
  uint8_t PeekChar();

  // Returns the look-ahead and advances by one; at the end it stays there.
  uint8_t TakeChar();

  // Advances while the look-ahead is in the set.
  void SkipOver(const CharSet& set);

  // Skips separators and tells whether the stream is then at its end.
  bool RestIsBlank();

  // Skips separators; true, and the token counted, when a token follows,
  // false at the end. Its bytes are then taken with TakeTokenPiece.
  bool BeginToken();

  // BeginToken, with the usual case in the package format's tokens taken in
  // place: one separator at the look-ahead and a token byte after it in the
  // buffer.
  bool BeginTokenAfterSeparator() {
    if (!packageTokens || AtEnd() || position >= filled ||
        !WhitespaceChars.Contains(current) ||
        WhitespaceChars.Contains(buffer[position])) {
      return BeginToken();
    }
    line += current == '\n';
    current = buffer[position++];
    ++tokens;
    return true;
  }

  // The next run of the token's bytes, as many as the buffer holds at once,
  // the buffer refilled as needed; length 0 once the token is over (the
  // look-ahead a separator or the end). In the classic tokens a byte a
  // piece.
  Piece TakeTokenPiece();

  // The same of the run of separators at the look-ahead: with pieces of two
  // streams, their whitespace runs are compared without a copy.
  Piece TakeWhitespacePiece();

  // The token at the look-ahead as one piece, when it lies whole in the
  // buffer with the byte that ends it; length 0 otherwise, and in the
  // classic tokens. Nothing is taken: the usual short token is looked at in
  // place, with one scan for its end, and then passed or read as pieces.
  Piece BufferedToken() const {
    if (!packageTokens || AtEnd() || WhitespaceChars.Contains(current) ||
        !LookAheadBuffered()) {
      return {nullptr, 0};
    }
    const int count = ScanTokenBytes(buffer + position, filled - position);
    if (position + count >= filled) {
      return {nullptr, 0};
    }
    return {buffer + position - 1, count + 1};
  }

  // Passes the token that BufferedToken gave: the look-ahead is then the
  // byte that ends it. A token holds no line feed, so the line stays.
  void PassBufferedToken(const Piece& token) {
    position += token.length - 1;
    Advance();
  }

  // The bytes from the look-ahead to the end of the buffer, in the package
  // format's tokens when the look-ahead is buffered; length 0 otherwise.
  // Nothing is taken: a caller that reads whole tokens in place passes them
  // with PassBuffered.
  Piece BufferedBytes() const {
    if (!packageTokens || AtEnd() || !LookAheadBuffered()) {
      return {nullptr, 0};
    }
    return {buffer + position - 1, filled - position + 1};
  }

  // Moves the look-ahead count bytes on in the buffer, counted as passed:
  // lineFeeds line feeds among them and tokenStarts tokens begun.
  void PassBuffered(int count, int64_t lineFeeds, int64_t tokenStarts);

  // Passes, in this stream and in other at once, the longest run of bytes
  // that both hold the same from their look-aheads on, as far as their
  // buffers hold them, cut after its last separator: whole tokens and the
  // separators between them, equal under any comparison of tokens, at the
  // speed of comparing memory. Lines and tokens are counted in both, as
  // though the byte before the look-ahead were a separator, so it is called
  // where no token is begun. False, and nothing passed, when the run is
  // shorter than 64 bytes or holds no separator (or in the classic tokens).
  bool PassSameAs(CheckStream& other);

  // As ReportProblem, with its rule on codes, for a problem of the token
  // just read; in the English
  // conventions the message tells where it is: "(line 2, token 1)" in the
  // contestant's output, "(line 2, token 1 of NAME)" in a jury's file.
  [[noreturn]] void ReportTokenProblem(VerdictCode code,
                                       const Comment& message) const;
  void ReportTokenProblem(VerdictCode code,
                          const ShortText& message) const = delete;

  // The two above with a message whose bytes are already in the active
  // convention's encoding, as FinishEncoded takes: the library's own.
  [[noreturn]] void ReportEncodedProblem(VerdictCode code,
                                         const ShortText& message) const;
  [[noreturn]] void ReportEncodedTokenProblem(VerdictCode code,
                                              const ShortText& message) const;

  // The place of the look-ahead among the stream's bytes, from 0; at the
  // end, the count of bytes read.
  int64_t LookAheadOffset() const {
    return bufferOffset + (AtEnd() ? filled : position - 1);
  }

  // Where the look-ahead's line began, by the same count: a line feed before
  // it in the buffer, or else the one noted at the fetch.
  int64_t LineStartOffset() const;

  // The 1-based column, in bytes, of a byte at offset on the look-ahead's
  // line, such as the first of the token just read (a token holds no line
  // feed).
  int64_t ColumnOf(int64_t offset) const {
    return offset - LineStartOffset() + 1;
  }

  // Ends the check for a stream that holds no more token where an integer
  // was expected: "unexpected end of the file", or in the English
  // conventions for a jury's file that could not be opened, the reason.
  [[noreturn]] void ReportNoInteger() const;

  // Skips characters of leading, then gathers characters up to one of
  // terminators or the end, which is left as the look-ahead, and counts a
  // token when any are gathered. The end met before the token is a problem
  // of the stream ("unexpected end of the file, expected a token"), never an
  // empty token; a terminator there gives one. A token of more than 255
  // bytes is a format error (TakeTokenPiece takes longer ones).
  ShortText ReadToken(const CharSet& leading, const CharSet& terminators);

  // Reads one 32-bit integer after separators: decimal, or in the classic
  // convention also "$" hexadecimal ("$FF"), which the others refuse as a
  // problem of the stream that says so.
  int32_t ReadNumber();

  // Reads one decimal integer of any size that fits in a 255-byte token,
  // after separators (ParseLongInteger): the tokens and messages of
  // ReadNumber.
  LongInteger ReadLongInteger();

 private:
  // What every open sets before it reads: the names, the role, an empty
  // buffer at line 1 and the token rules of the active convention.
  void Begin(const char* filePath, const ShortText& shownName,
             StreamRole streamRole);
  void Advance();
  // The end met where a value was expected: a problem of the stream, or for
  // a jury's file that could not be opened, in English, ReportOpenFault.
  [[noreturn]] void ReportEnd(const ShortText& expected) const;
  // Ends the check for a failed read; out of line, so that a read carries no
  // message's texts on the stack.
  [[noreturn, gnu::noinline]] void ReportReadFailure() const;
  // Skips separators and reads the token that must be an integer.
  ShortText ReadIntegerToken();
  // Skips separators, a buffer at a time.
  void SkipBlanks();
  // TakeTokenPiece or TakeWhitespacePiece.
  Piece TakeRun(bool separators);
  // Whether the look-ahead is the byte before position in the buffer.
  bool LookAheadBuffered() const {
    return position > 0 && buffer[position - 1] == current;
  }
};

// Takes the runs of separators at the look-ahead of two streams together,
// piece by piece, and tells whether they hold the same bytes; at the first
// difference it stops, leaving the rest of both runs unread.
bool SameWhitespace(CheckStream& left, CheckStream& right);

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
