// A Windows test fixture: sets the console's text attribute to the one its
// first argument names (hexadecimal), runs the program named by the rest of
// its command line in the same console, and then writes the attribute it
// finds to standard output, followed by the program's exit code.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    return 100;
  }
  const HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
  const WORD before = static_cast<WORD>(wcstoul(argv[1], nullptr, 16));
  if (SetConsoleTextAttribute(console, before) == 0) {
    return 101;
  }
  // The program's command line: ours after the attribute, quotes and all.
  wchar_t* rest = GetCommandLineW();
  for (int skipped = 0; skipped < 2; ++skipped) {
    bool quoted = false;
    while (*rest != L'\0' && (quoted || !iswspace(*rest))) {
      quoted ^= *rest == L'"';
      ++rest;
    }
    while (iswspace(*rest)) {
      ++rest;
    }
  }
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (CreateProcessW(nullptr, rest, nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &process) == 0) {
    return 102;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(console, &info) == 0) {
    return 103;
  }
  std::printf("attribute %02X exit %lu\n", info.wAttributes,
              static_cast<unsigned long>(exitCode));
  return 0;
}
