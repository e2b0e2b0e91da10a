/*
 * Sends bytes through a Windows handle until all are taken or a write fails, and sorts failures
 * into a reader that has gone and anything else. It can also swap the process's standard output
 * for the null device.
 */
#include <intcheck/platform/channel.h>

#include <windows.h>

namespace intcheck {

namespace {

HANDLE ChannelHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(file));
}

}  // namespace

bool ChannelWritable(FileHandle file) {
  const HANDLE handle = ChannelHandle(file);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// An anonymous pipe has no bounded wait on Windows: a write blocks until
// the reader takes the bytes or closes its end.
ChannelStatus ChannelWrite(FileHandle file, const char* bytes, int count,
                           int /*stallMilliseconds*/) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteFile(ChannelHandle(file), bytes, static_cast<DWORD>(count),
                  &written, nullptr) == 0) {
      // Read at once, before another API call can replace it. Both codes below mean that the
      // pipe's other end is closed or closing.
      const DWORD error = GetLastError();
      return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE
                 ? ChannelStopped
                 : ChannelFailed;
    }
    // A success that took nothing would otherwise repeat this loop without end.
    if (written == 0) {
      return ChannelFailed;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
  return ChannelWritten;
}

void ChannelCloseStandardOutput() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE null =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  // Replaced before the old handle is closed, so the standard output never names a closed handle.
  SetStdHandle(STD_OUTPUT_HANDLE, null);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) {
    CloseHandle(output);
  }
}

}  // namespace intcheck
