#include <intcheck/library/verdict.h>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>
#include <intcheck/platform/speaker.h>

namespace intcheck {

const char* resultPath = "";

namespace {

bool ResultRequested() { return resultPath[0] != '\0'; }

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.volume == b.volume && a.index == b.index;
}

// Whether the result file is one of the check's files by any of its names,
// which creating the result file would destroy: each stream by the file it
// has open, or else by its path.
bool ResultIsACheckFile() {
  const FileIdentity result = FileIdentityAt(resultPath);
  const CheckStream* const streams[] = {&inputStream, &outputStream,
                                        &answerStream};
  for (const CheckStream* stream : streams) {
    FileIdentity identity;
    if (stream->isOpen) {
      identity = FileIdentityOf(stream->file);
    } else if (stream->path != nullptr) {
      identity = FileIdentityAt(stream->path);
    }
    if (SameFile(result, identity)) {
      return true;
    }
  }
  return false;
}

// The working state of one Finish call.
struct Ending {
  VerdictCode code;
  ShortText comment;
  ShortText description;

  // Records the verdict text and shows it unless it goes to a result file.
  void ShowVerdict(ConsoleColor color, const ShortText& text) {
    description = text;
    if (!ResultRequested()) {
      ConsoleSetColor(color);
      ConsoleWrite(text.bytes, text.length);
    }
  }

  // Turns the verdict into a checker error, which always reaches the
  // console, and sounds the speaker.
  void FailCheck(const ShortText& reason) {
    resultPath = "";
    code = VerdictCheckerError;
    comment = reason;
    ShowVerdict(ColorLightRed, Text(u8"ОШИБКА"));
    SpeakerSound(100);
    Delay(30);
    SpeakerSilence();
  }

  void ShowPartialCredit() {
    ShortText text = Text(u8"PC");
    if (code != VerdictPartialBase) {
      text.Append(DecimalText(code - VerdictPartialBase));
    }
    ShowVerdict(ColorYellow, text + Text(u8" Частично верный ответ"));
  }

  void WriteResultFile() {
    // Each key and its value are written whole: a 255-byte comment is not
    // cut to make room for its key.
    const ShortText lines[3][2] = {
        {Text(u8".Result Number = "), DecimalText(code)},
        {Text(u8".Result Description = "), description},
        {Text(u8".Check Comments = "), comment}};
    char bytes[3 * (2 * ShortText::Capacity + 2)];
    int count = 0;
    for (const ShortText(&line)[2] : lines) {
      for (const ShortText& part : line) {
        for (int i = 0; i < part.length; ++i) {
          bytes[count++] = part.bytes[i];
        }
      }
      bytes[count++] = '\r';
      bytes[count++] = '\n';
    }
    const ShortText failure =
        Text(u8"Невозможно создать файл с результатом проверки ") +
        TextFromUtf8(resultPath);
    if (ResultIsACheckFile()) {
      FailCheck(failure);
      return;
    }
    const FileHandle file = FileCreate(resultPath);
    if (file != NoFile) {
      FileWrite(file, bytes, count);
      FileClose(file);
    }
    if (!FileStatusOk()) {
      FailCheck(failure);
    }
  }
};

}  // namespace

void Finish(VerdictCode code, const ShortText& comment) {
  Ending ending = {code, comment, {}};
  if (!CheckStarted()) {
    // A checker that skipped its start-up: say so, on a console bound now.
    ConsoleBind();
    resultPath = "";
    ending.code = VerdictCheckerError;
    ending.comment = Text(u8"Проверка не начата: программа проверки не вызвала "
                          u8"StartCheck");
  }
  switch (ending.code) {
    case VerdictOk:
      if (outputStream.RestIsBlank()) {
        ending.ShowVerdict(ColorLightGreen, Text(u8"ok"));
      } else {
        ending.ShowVerdict(ColorLightCyan, Text(u8"PE Неверный формат вывода"));
        ending.code = VerdictFormatError;
        ending.comment = Text(u8"Лишняя информация в выходном файле");
      }
      break;
    case VerdictWrongAnswer:
      ending.ShowVerdict(ColorLightRed, Text(u8"WA Неверный ответ"));
      break;
    case VerdictFormatError:
      ending.ShowVerdict(ColorLightRed, Text(u8"PE Неверный формат вывода"));
      break;
    case 3:
    case 4:
      ending.FailCheck(Text(u8"Неверный код результата проверки"));
      break;
    case VerdictCheckerError:
      ending.FailCheck(ending.comment);
      break;
    default:
      ending.ShowPartialCredit();
      break;
  }
  if (ResultRequested()) {
    ending.WriteResultFile();
  }
  if (!ResultRequested()) {
    ShortText line = Text(u8" ") + ending.comment + Text(u8" \r\n");
    ending.ShowVerdict(ColorLightGray, line);
  }
  if (ending.code == VerdictCheckerError) {
    ProcessExit(VerdictCheckerError);
  }
  inputStream.Close();
  outputStream.Close();
  answerStream.Close();
  ProcessExit(ResultRequested() ? 0 : static_cast<uint8_t>(ending.code));
}

}  // namespace intcheck
