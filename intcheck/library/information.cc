/*
 * Prints the help text, or the name and version, when asked for by the sole argument, and ends the
 * process; any other call returns with nothing written.
 */
#include <intcheck/library/information.h>

#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

bool Same(const char* a, const char* b) {
  int i = 0;
  while (a[i] != '\0' && a[i] == b[i]) {
    ++i;
  }
  return a[i] == b[i];
}

void Write(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  FileWrite(FileStandardOutput(), text, length);
}

}  // namespace

void AnswerHelpAndVersion(int argc, char** argv, const char* name,
                          const char* help) {
  if (argc != 2 || argv[1] == nullptr) {
    return;
  }
  if (Same(argv[1], "--help")) {
    Write(help);
  } else if (Same(argv[1], "--version")) {
    Write(name);
    Write(" ");
    Write(Version);
    Write("\n");
  } else {
    return;
  }
  // One check after the writes decides the exit code, so failed output ends with 1.
  ProcessExit(FileStatusOk() ? 0 : 1);
}

}  // namespace intcheck
