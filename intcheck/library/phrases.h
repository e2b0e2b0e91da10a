#pragma once

// The library's own texts, each in the two languages of the conventions:
// Russian in code page 866 for the classic one, English for the others.

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

enum Phrase : uint8_t {
  PhraseAccepted,  // the verdicts' names
  PhraseWrongAnswer,
  PhraseFormatError,
  PhraseCheckerError,
  PhraseLess,  // the contestant's value, then the jury's
  PhraseGreater,
  PhraseSurplus,
  PhraseInvalidCode,
  PhraseMissingFile,  // the file's name
  PhraseCannotOpen,   // the file's name
  PhraseCannotRead,
  PhraseReadPastEnd,
  PhraseTokenTooLong,
  PhraseNoInteger,
  PhraseNotAnInteger,  // the token
  PhraseInFile,        // a message, then the name of the file it is about
  PhraseStandardInput,
  PhraseNoVerdict,
  // The English conventions' own: a token's place, the line then the
  // token's number; that place, then the file's name;
  PhraseTokenPosition,
  PhrasePositionInFile,
  // a contestant's output that cannot be read, standard input or the file;
  PhraseCannotReadStandardInput,
  PhraseCannotReadFile,  // the file's name
  // a jury's file that could not be opened: its name, then why.
  PhraseCannotOpenBecause,
  PhraseOpenFaultAbsent,
  PhraseOpenFaultNotAFile,
  PhraseOpenFaultDenied,
  PhraseOpenFaultSystem,
  // Whitespace unlike the answer's, where whitespace counts.
  PhraseWhitespaceBefore,
  PhraseWhitespaceAfter,
  PhraseCount,
};

// The head of the classic call's usage text, which ends with a line end of
// the checker's own, shown as one on the console; the rest names the program.
inline constexpr ShortText UsageHead = Text(
    u8"Тестирующая программа должна вызываться со следующими "
    u8"параметрами:\r\n");

// A text of each language, Russian then English, that takes its first and
// second argument where it holds the bytes 1 and 2.
using PhraseForms = ShortText[2];

// The form of the active convention's language with first and second put in
// where it takes them, cut at 255 bytes: the library's phrases and the forms
// of rooms above it.
ShortText Fill(const PhraseForms& forms, const ShortText& first = {},
               const ShortText& second = {});

// The phrase in the language of the active convention, with first and second
// put in where it takes them, cut at 255 bytes.
ShortText Say(Phrase phrase, const ShortText& first = {},
              const ShortText& second = {});

// A value or token as a message shows it: whole in Russian; in English cut
// in the middle to at most 40 characters, so that the line stays readable
// and a long value leaves room for the rest of the message.
ShortText MessageValue(const ShortText& value);

}  // namespace intcheck
