// A Windows test fixture that starts a program with a command line given
// byte for byte: its second argument names a file of UTF-16LE units, the
// whole command line. With "run" first, the line names the program, which
// the system finds as usual; with "print", the line starts this fixture
// again, which then writes the parameters the C runtime split from it to
// standard output in UTF-8, each followed by a NUL. Returns the program's
// exit code.

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

const wchar_t* const PrintVariable = L"COMMAND_LINE_PARENT_PRINT";

int Print(int argc, wchar_t** argv) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  for (int i = 0; i < argc; ++i) {
    char bytes[4 * 32768];
    const int length = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, bytes,
                                           sizeof bytes, nullptr, nullptr);
    if (length <= 0) {
      return 104;
    }
    DWORD written = 0;
    WriteFile(out, bytes, static_cast<DWORD>(length), &written, nullptr);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (GetEnvironmentVariableW(PrintVariable, nullptr, 0) != 0) {
    return Print(argc, argv);
  }
  if (argc != 3) {
    return 100;
  }
  const bool print = std::wcscmp(argv[1], L"print") == 0;
  static wchar_t line[32768];
  FILE* file = _wfopen(argv[2], L"rb");
  if (file == nullptr) {
    return 101;
  }
  const size_t units = std::fread(line, sizeof line[0], 32767, file);
  std::fclose(file);
  line[units] = L'\0';
  wchar_t self[MAX_PATH];
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) {
    return 102;
  }
  if (print) {
    SetEnvironmentVariableW(PrintVariable, L"1");
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  if (CreateProcessW(print ? self : nullptr, line, nullptr, nullptr, TRUE, 0,
                     nullptr, nullptr, &startup, &process) == 0) {
    return 103;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  return static_cast<int>(exitCode);
}
