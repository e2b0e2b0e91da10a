#include <intcheck/library/check_stream.h>

#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/numbers/integer.h>
#include <intcheck/platform/scan.h>

namespace intcheck {

CheckStream inputStream;
CheckStream outputStream;
CheckStream answerStream;

int64_t MeasureFileSize(const CheckStream& stream) {
  const FileHandle file = FileOpenReadWrite(stream.path);
  if (!FileStatusOk()) {
    Finish(VerdictCheckerError, Say(PhraseCannotOpen, stream.name));
  }
  const int64_t length = FileLength(file);
  FileClose(file);
  FileStatusOk();
  return length;
}

void CheckStream::Open(const char* filePath, StreamRole streamRole) {
  const bool english = ActiveRules().english;
  path = filePath;
  name = english ? RawText(filePath) : TextFromUtf8(filePath);
  role = streamRole;
  position = 0;
  filled = 0;
  size = 0;
  file = FileOpenRead(path);
  if (FileStatusOk()) {
    isOpen = true;
    if (ActiveRules().measuresFiles) {
      size = MeasureFileSize(*this);
    }
    SetAtEnd(false);
    TakeChar();
    return;
  }
  isOpen = false;
  // A contestant's program can leave no file, a folder or a file nobody may
  // read; any other failure is the host's, and no verdict on the output.
  if (role == RoleOutput && FileLastOpenFault() == OpenFaultSystem) {
    Finish(VerdictCheckerError, Say(PhraseCannotOpen, name));
  }
  if (role == RoleOutput) {
    ReportProblem(VerdictFormatError, Say(PhraseMissingFile, name));
  }
  SetAtEnd(true);
}

void CheckStream::OpenStandardInput(StreamRole streamRole) {
  path = "";
  name = Say(PhraseStandardInput);
  role = streamRole;
  position = 0;
  filled = 0;
  size = 0;
  file = FileStandardInput();
  isOpen = true;
  SetAtEnd(false);
  TakeChar();
}

void CheckStream::Close() {
  if (isOpen) {
    FileClose(file);
  }
  isOpen = false;
}

void CheckStream::ReportProblem(VerdictCode code,
                                const ShortText& message) const {
  if (role == RoleOutput) {
    Finish(code, message);
  }
  Finish(VerdictCheckerError, Say(PhraseInFile, message, name));
}

uint8_t CheckStream::PeekChar() {
  if (AtEnd() && !allowReadPastEnd) {
    ReportProblem(VerdictCheckerError, Say(PhraseReadPastEnd));
  }
  return current;
}

uint8_t CheckStream::TakeChar() {
  const uint8_t c = PeekChar();
  // Once at the end nothing more is read, even when reading past it is
  // allowed: the bytes after a Ctrl-Z are not data. A stream neither open
  // nor at its end was never opened, as before StartCheck.
  if (!AtEnd()) {
    if (!isOpen) {
      ReportProblem(VerdictCheckerError, Say(PhraseReadPastEnd));
    }
    Advance();
  }
  return c;
}

void CheckStream::Advance() {
  if (position == filled) {
    // Only the very first fetch finds the buffer empty and unused; a fetch
    // that finds nothing leaves the stream at its end, and none follows.
    const int capacity = filled == 0 ? FirstFetchSize : BufferSize;
    position = 0;
    filled = FileRead(file, buffer, capacity);
    if (!FileStatusOk()) {
      ReportProblem(VerdictCheckerError, Say(PhraseCannotRead));
    }
    if (filled == 0) {
      SetAtEnd(true);
      return;
    }
  }
  const uint8_t next = buffer[position++];
  if (next == EndMarker) {
    SetAtEnd(true);
  } else {
    current = next;
  }
}

void CheckStream::SkipOver(const CharSet& set) {
  while (!AtEnd() && set.Contains(current)) {
    TakeChar();
  }
}

void CheckStream::SkipBlanks() {
  while (!AtEnd() && BlankChars.Contains(current)) {
    // The look-ahead is a blank, so the stream is open: pass the blanks that
    // follow it in the buffer at once, then advance as TakeChar would, onto
    // the byte that ends them (the end marker is one) or the next fetch.
    position += ScanBlanks(buffer + position, filled - position);
    Advance();
  }
}

bool CheckStream::RestIsBlank() {
  SkipBlanks();
  return AtEnd();
}

ShortText CheckStream::ReadToken(const CharSet& leading,
                                 const CharSet& terminators) {
  SkipOver(leading);
  ShortText token;
  while (!AtEnd() && !terminators.Contains(current)) {
    if (token.length == ShortText::Capacity) {
      ReportProblem(VerdictFormatError, Say(PhraseTokenTooLong));
    }
    token.Append(static_cast<char>(TakeChar()));
  }
  return token;
}

ShortText CheckStream::ReadIntegerToken() {
  SkipBlanks();
  if (AtEnd()) {
    ReportProblem(VerdictFormatError, Say(PhraseNoInteger));
  }
  return ReadToken(NoChars, BlankChars);
}

int32_t CheckStream::ReadNumber() {
  const ShortText token = ReadIntegerToken();
  int32_t value = 0;
  if (!ParseInteger(token, &value)) {
    ReportProblem(VerdictFormatError,
                  Say(PhraseNotAnInteger, MessageValue(token)));
  }
  return value;
}

LongInteger CheckStream::ReadLongInteger() {
  const ShortText token = ReadIntegerToken();
  LongInteger value;
  if (!ParseLongInteger(token, &value)) {
    ReportProblem(VerdictFormatError,
                  Say(PhraseNotAnInteger, MessageValue(token)));
  }
  return value;
}

}  // namespace intcheck
