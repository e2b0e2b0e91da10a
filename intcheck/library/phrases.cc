/*
 * Builds the library's messages from a table of forms, a Russian and an English one for each
 * phrase. Say uses the Phrase value itself as the row number and hands the row to Fill, which
 * picks the language from the active convention and puts the arguments in. Rows must therefore
 * stand in the order of the enum, and the language is settled at each call. MessageValue prepares
 * values before they go in as arguments.
 */
#include <intcheck/library/phrases.h>

#include <intcheck/library/convention.h>

namespace intcheck {

namespace {

// Where a phrase takes its first and its second argument.
constexpr char FirstSlot = '\x01';
// In the forms a hex escape takes in every hex digit that follows it, so the character right after
// \x01 or \x02 must not be one.
constexpr char SecondSlot = '\x02';

// Russian, then English.
constexpr ShortText Phrases[PhraseCount][2] = {
    {Text(u8"ok"), Text(u8"accepted")},
    {Text(u8"WA Неверный ответ"), Text(u8"wrong answer")},
    {Text(u8"PE Неверный формат вывода"), Text(u8"format error")},
    {Text(u8"ОШИБКА"), Text(u8"judging error")},
    {Text(u8"Меньше, чем у жюри"), Text(u8"\x01 is less than the jury's \x02")},
    {Text(u8"Больше, чем у жюри"),
     Text(u8"\x01 is greater than the jury's \x02")},
    {Text(u8"Лишняя информация в выходном файле"),
     Text(u8"more than blanks after the value")},
    {Text(u8"Неверный код результата проверки"),
     Text(u8"invalid verdict code")},
    {Text(u8"Отсутствует файл \x01"), Text(u8"missing file \x01")},
    {Text(u8"Ошибка открытия файла \x01"), Text(u8"cannot open the file \x01")},
    {Text(u8"Ошибка чтения файла"), Text(u8"cannot read the file")},
    {Text(u8"Чтение после конца файла"),
     Text(u8"read past the end of the file")},
    {Text(u8"Слишком длинная строка во входном файле"),
     Text(u8"a token longer than 255 bytes")},
    {Text(u8"Неожиданный конец файла, ожидалось целое число"),
     Text(u8"unexpected end of the file, expected an integer")},
    {Text(u8"Вместо \"\x01\" ожидалось целое число"),
     Text(u8"expected an integer, found \"\x01\"")},
    {Text(u8"\x01 (\x02)"), Text(u8"\x01 (\x02)")},
    {Text(u8"стандартный ввод"), Text(u8"standard input")},
    {Text(u8"Программа проверки завершилась, не вынеся вердикта"),
     Text(u8"the checker ended without a verdict: it did not call Finish")},
    {Text(u8"строка \x01, слово \x02"), Text(u8"line \x01, token \x02")},
    {Text(u8"\x01, файл \x02"), Text(u8"\x01 of \x02")},
    {Text(u8"Ошибка чтения стандартного ввода"),
     Text(u8"cannot read standard input")},
    {Text(u8"Ошибка чтения файла \x01"), Text(u8"cannot read the file \x01")},
    {Text(u8"Ошибка открытия файла \x01: \x02"),
     Text(u8"cannot open the file \x01: \x02")},
    {Text(u8"файла нет"), Text(u8"no such file, or a loop of links")},
    {Text(u8"это папка"), Text(u8"it is a folder")},
    {Text(u8"нет доступа"), Text(u8"permission denied")},
    {Text(u8"отказ системы"),
     Text(u8"the system refused (no descriptor or memory left, or an I/O "
          u8"error)")},
    {Text(u8"Пробелы перед числом не такие, как у жюри"),
     Text(u8"the whitespace before the value differs from the answer's")},
    {Text(u8"Пробелы после числа не такие, как у жюри"),
     Text(u8"the whitespace after the value differs from the answer's")},
};

}  // namespace

// An argument the form has no slot for is dropped: for "3" and "5" PhraseLess gives "3 is less
// than the jury's 5" in English, while its Russian form shows neither value.
ShortText Fill(const PhraseForms& forms, const ShortText& first,
               const ShortText& second) {
  const ShortText& form = forms[ActiveRules().english ? 1 : 0];
  ShortText text;
  for (int i = 0; i < form.length; ++i) {
    const char c = form.bytes[i];
    // Only the form is searched for slots; an argument's own bytes 1 and 2 are copied as they are.
    if (c == FirstSlot) {
      text.Append(first);
    } else if (c == SecondSlot) {
      text.Append(second);
    } else {
      text.Append(c);
    }
  }
  return text;
}

ShortText Say(Phrase phrase, const ShortText& first, const ShortText& second) {
  return Fill(Phrases[phrase], first, second);
}

// Two values of 40 characters and the 25 around them in the English PhraseLess make 105, well
// inside 255 bytes; a first value of 255 bytes left whole would push out the jury's.
ShortText MessageValue(const ShortText& value) {
  return ActiveRules().english ? ElideMiddle(value, 40) : value;
}

}  // namespace intcheck
