// Fuzz target: whole checks of the integer comparison, in-process, through
// the fuzzing platform. The input chooses the command line, which files
// exist, which opens, reads, creates, writes and closes fail and how many
// bytes one read returns, and holds the three files' contents. Each check's
// exit code, console bytes and result file (its path and bytes) are held
// against a model of the check written apart from the library, so a wrong
// verdict is a finding as much as a crash is.

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_platform.h"
#include "fuzz/reference_integer.h"
#include "fuzz/whole_check.h"
#include <intcheck/compare/compare.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/platform/console.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

// A text of the checker in CP866, from UTF-8 in the source.
std::string Cp866(const std::string& utf8) {
  iconv_t converter = iconv_open("CP866", "UTF-8");
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

// Concatenation cut at 255 bytes, as every text of the checker is.
std::string Cat(const std::string& a, const std::string& b) {
  return (a + b).substr(0, 255);
}

struct Texts {
  std::string ok = "ok";
  std::string wrong = Cp866("WA Неверный ответ");
  std::string format = Cp866("PE Неверный формат вывода");
  std::string error = Cp866("ОШИБКА");
  std::string extra = Cp866("Лишняя информация в выходном файле");
  std::string less = Cp866("Меньше, чем у жюри");
  std::string greater = Cp866("Больше, чем у жюри");
  std::string missing = Cp866("Отсутствует файл ");
  std::string openError = Cp866("Ошибка открытия файла ");
  std::string readError = Cp866("Ошибка чтения файла");
  std::string endOfFile =
      Cp866("Неожиданный конец файла, ожидалось целое число");
  std::string tooLong = Cp866("Слишком длинная строка во входном файле");
  std::string instead = Cp866("Вместо \"");
  std::string notInteger = Cp866("\" ожидалось целое число");
  std::string noResult =
      Cp866("Невозможно создать файл с результатом проверки ");
  std::string usage = Cp866(
      "Тестирующая программа должна вызываться со следующими параметрами:"
      "\r\n");
};

const Texts& T() {
  static const Texts texts;
  return texts;
}

enum Role { Input, Output, Answer };

// The check as its rules tell it, step by step; done is set by the first
// End, after which every step returns at once.
struct Model {
  const char* names[4] = {"input", "output", "answer", "result"};
  FileSetup setups[3];
  bool resultRequested = false;
  bool createFails = false, writeFails = false, closeFails = false;
  bool absentBySystem = false;

  bool done = false;
  int exitCode = -1;
  std::string console;
  bool created = false;
  std::string written;

  struct Stream {
    Role role;
    int next = 0;
    bool end = true;
    unsigned char current = 26;
  } streams[3] = {{Input}, {Output}, {Answer}};

  static bool Blank(unsigned char c) {
    return c == 9 || c == 10 || c == 13 || c == 32;
  }

  // The verdict as Finish gives it.
  void End(int code, std::string comment) {
    if (done) {
      return;
    }
    std::string description;
    bool toFile = resultRequested;
    auto show = [&](const std::string& text) {
      description = text;
      if (!toFile) {
        console += text;
      }
    };
    auto failCheck = [&](const std::string& reason) {
      toFile = false;
      code = 5;
      comment = reason;
      show(T().error);
      console += '\a';
    };
    switch (code) {
      case 0:
        PassBlanks(streams[Output]);
        if (done) {
          return;
        }
        if (streams[Output].end) {
          show(T().ok);
        } else {
          show(T().format);
          code = 2;
          comment = T().extra;
        }
        break;
      case 1:
        show(T().wrong);
        break;
      case 2:
        show(T().format);
        break;
      default:
        failCheck(comment);
        break;
    }
    // A result file that is one of the present files is never created.
    bool checkFile = false;
    for (int i = 0; i < 3; ++i) {
      checkFile |= setups[i].present && std::string(names[3]) == names[i];
    }
    if (toFile && checkFile) {
      failCheck(Cat(T().noResult, names[3]));
    }
    if (toFile) {
      created = !createFails;
      if (created && !writeFails) {
        // Each key is followed by its whole text.
        written = ".Result Number = " + std::to_string(code) + "\r\n" +
                  ".Result Description = " + description + "\r\n" +
                  ".Check Comments = " + comment + "\r\n";
      }
      if (createFails || writeFails || closeFails) {
        failCheck(Cat(T().noResult, names[3]));
      }
    }
    if (!toFile) {
      show(Cat(Cat(" ", comment), " \r\n"));
    }
    done = true;
    exitCode = code == 5 ? 5 : toFile ? 0 : code;
  }

  void Problem(const Stream& s, int code, const std::string& message) {
    if (s.role == Output) {
      End(code, message);
    } else {
      End(5, Cat(Cat(Cat(message, " ("), names[s.role]), ")"));
    }
  }

  void Fetch(Stream& s) {
    const FileSetup& setup = setups[s.role];
    if (setup.failAt >= 0 && s.next >= setup.failAt) {
      Problem(s, 5, T().readError);
      return;
    }
    if (s.next >= static_cast<int>(setup.bytes.size()) ||
        setup.bytes[s.next] == 26) {
      s.end = true;
      return;
    }
    s.current = static_cast<unsigned char>(setup.bytes[s.next++]);
  }

  void OpenFile(Stream& s) {
    const FileSetup& setup = setups[s.role];
    if (done) {
      return;
    }
    if (!setup.present) {
      if (s.role == Output) {
        Problem(s, absentBySystem ? 5 : 2,
                (absentBySystem ? T().openError : T().missing) + names[s.role]);
      }
      return;
    }
    if (!setup.writable) {
      End(5, T().openError + names[s.role]);
      return;
    }
    s.end = false;
    Fetch(s);
  }

  void PassBlanks(Stream& s) {
    while (!done && !s.end && Blank(s.current)) {
      Fetch(s);
    }
  }

  int32_t ReadValue(Stream& s) {
    PassBlanks(s);
    if (done) {
      return 0;
    }
    if (s.end) {
      Problem(s, 2, T().endOfFile);
      return 0;
    }
    std::string token;
    while (!done && !s.end && !Blank(s.current)) {
      if (token.size() == 255) {
        Problem(s, 2, T().tooLong);
        return 0;
      }
      token += static_cast<char>(s.current);
      Fetch(s);
    }
    int32_t value = 0;
    if (!done && !ReferenceInteger(token, &value)) {
      Problem(s, 2, Cat(Cat(T().instead, token), T().notInteger));
    }
    return value;
  }

  void Run(const std::string& program, int parameters) {
    if (parameters != 3 && parameters != 4) {
      const std::string name = program.substr(program.rfind('\\') + 1);
      End(5, Cat(T().usage + name,
                 " <input file> <output file> "
                 "<answer file> [<result file>]"));
      return;
    }
    for (Stream& s : streams) {
      OpenFile(s);
    }
    const int32_t contestant = ReadValue(streams[Output]);
    const int32_t jury = ReadValue(streams[Answer]);
    if (contestant < jury) {
      End(1, T().less);
    } else if (contestant > jury) {
      End(1, T().greater);
    } else {
      End(0, "");
    }
  }
};

// The integer comparison's main, as the program has it.
int CheckMain(int argc, char** argv) {
  StartCheck(argc, argv, BuiltConvention, JuryFilesCheckedWhenRead);
  CompareIntegers();
}

}  // namespace

// Layout: flags, faults (and the program's path in the top two bits), chunk,
// three read-failure offsets, the lengths of the input and the output (16
// bits each), then the input, the output and, to the end, the answer. The
// flags: bit 0 asks for a result file, bits 1 to 3 make the three files
// present, bit 4 makes a missing file's open fail by the system, and bits 5
// to 7 give the call's shape: 6 and 7 the wrong parameter counts, 1 to 3 a
// result file named as the input, output or answer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t Header = 10;
  if (size < Header) {
    return 0;
  }
  const uint8_t flags = data[0];
  const uint8_t faults = data[1];
  Model model;
  const int shape = flags >> 5;
  const int parameters = shape == 6 ? 2 : shape == 7 ? 5 : 3 + (flags & 1);
  model.resultRequested = parameters == 4;
  model.createFails = faults & 8;
  model.writeFails = faults & 16;
  model.closeFails = faults & 32;
  model.absentBySystem = flags & 16;
  if (shape >= 1 && shape <= 3) {
    model.names[3] = model.names[shape - 1];
  }
  TakeFileSetups(data, size, Header, 3, 6, model.setups);
  for (int i = 0; i < 3; ++i) {
    model.setups[i].present = flags & (2 << i);
    model.setups[i].writable = !(faults & (1 << i));
  }

  fuzzWorld.fileCount = 0;
  for (int i = 0; i < 3; ++i) {
    if (model.setups[i].present) {
      AddFuzzFile(model.setups[i], model.names[i]);
    }
  }
  fuzzWorld.chunk = data[2] == 0 ? CheckStream::BufferSize : data[2];
  fuzzWorld.createFails = model.createFails;
  fuzzWorld.writeFails = model.writeFails;
  fuzzWorld.closeFails = model.closeFails;
  fuzzWorld.absentBySystem = model.absentBySystem;

  // The program's path: only a usage message shows it.
  const char* const programs[4] = {"intcheck", "C:\\TOOLS\\CHK.EXE", "",
                                   "a/b\\"};
  const std::string program = programs[faults >> 6];
  char* argv[6] = {const_cast<char*>(program.c_str())};
  for (int i = 1; i <= parameters; ++i) {
    argv[i] = const_cast<char*>(model.names[(i - 1) % 4]);
  }
  ResetLibrary();
  const int exitCode = FuzzRunProcess(CheckMain, parameters + 1, argv);
  model.Run(program, parameters);

  const std::string console(fuzzWorld.console.bytes, fuzzWorld.console.count);
  const std::string written(fuzzWorld.written.bytes, fuzzWorld.written.count);
  const std::string createdPath(fuzzWorld.createdPath,
                                fuzzWorld.createdPathLength);
  // The console is its own: nothing goes to standard output or error.
  const int standardCount =
      fuzzWorld.standardOutput.count + fuzzWorld.standardError.count;
  if (exitCode != model.exitCode || console != model.console ||
      fuzzWorld.created != model.created ||
      (model.created &&
       (written != model.written || createdPath != model.names[3])) ||
      standardCount != 0) {
    fprintf(stderr,
            "exit %d, expected %d\nconsole  \"%s\"\nexpected \"%s\"\n"
            "result file %d \"%s\" \"%s\"\nexpected    %d \"%s\" \"%s\"\n"
            "%d bytes on standard output and error\n",
            exitCode, model.exitCode, Printable(console).c_str(),
            Printable(model.console).c_str(), fuzzWorld.created,
            Printable(createdPath).c_str(), Printable(written).c_str(),
            model.created, model.names[3], Printable(model.written).c_str(),
            standardCount);
    abort();
  }
  return 0;
}

}  // namespace intcheck
