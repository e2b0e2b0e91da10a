#include <intcheck/platform/file.h>

#include <windows.h>

#include <intcheck/text/utf16.h>

namespace intcheck {

namespace {

bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;

// The longest name Windows accepts, in UTF-16 units with its NUL.
constexpr int WidePathCapacity = 32768;
wchar_t widePath[WidePathCapacity];

// The open failures a name can meet without the system being at fault;
// every other error is OpenFaultSystem. A folder refuses the open as access
// denied.
constexpr struct {
  DWORD error;
  FileOpenFault fault;
} OpenFaults[] = {
    {ERROR_FILE_NOT_FOUND, OpenFaultAbsent},
    {ERROR_PATH_NOT_FOUND, OpenFaultAbsent},
    {ERROR_INVALID_NAME, OpenFaultAbsent},
    {ERROR_ACCESS_DENIED, OpenFaultDenied},
};

// The fault of a failed open of widePath.
FileOpenFault FaultOf(DWORD error) {
  FileOpenFault fault = OpenFaultSystem;
  for (const auto& known : OpenFaults) {
    if (known.error == error) {
      fault = known.fault;
    }
  }
  const DWORD attributes =
      fault == OpenFaultDenied ? GetFileAttributesW(widePath) : 0;
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    fault = OpenFaultNotAFile;
  }
  return fault;
}

// Windows handles fit in 32 bits, so they pass through the int handle type
// unchanged; INVALID_HANDLE_VALUE becomes NoFile.
FileHandle FromHandle(HANDLE handle) {
  return static_cast<FileHandle>(reinterpret_cast<intptr_t>(handle));
}

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(file));
}

// Opens the whole name, converted to UTF-16. Every open shares reading and
// writing, so the size measurement's second open meets no sharing conflict
// with the stream's own, and a file named twice opens twice.
FileHandle Open(const char* path, DWORD access, DWORD disposition) {
  // A name too long to convert is the system's limit, as it is on POSIX.
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILENAME_EXCED_RANGE;
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) >= 0) {
    handle = CreateFileW(widePath, access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = GetLastError();
  }
  if (handle == INVALID_HANDLE_VALUE) {
    statusOk = false;
    lastOpenFault = FaultOf(error);
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return FromHandle(handle);
}

}  // namespace

// A directory refuses an open without backup semantics, so it fails here.
FileHandle FileOpenRead(const char* path) {
  return Open(path, GENERIC_READ, OPEN_EXISTING);
}

// A file with the read-only attribute refuses write access.
FileHandle FileOpenReadWrite(const char* path) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
}

FileHandle FileCreate(const char* path) {
  return Open(path, GENERIC_WRITE, CREATE_ALWAYS);
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

// Only files on disk have a volume and an index; a folder is none of the
// check's files.
FileIdentity FileIdentityOf(FileHandle file) {
  const HANDLE handle = ToHandle(file);
  BY_HANDLE_FILE_INFORMATION info;
  FileIdentity identity;
  if (GetFileType(handle) == FILE_TYPE_DISK &&
      GetFileInformationByHandle(handle, &info) != 0 &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    identity.known = true;
    identity.volume = info.dwVolumeSerialNumber;
    identity.index =
        (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  }
  return identity;
}

// Opened with no access at all, which no sharing mode of another open
// refuses and which reads and changes nothing.
FileIdentity FileIdentityAt(const char* path) {
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) < 0) {
    return {};
  }
  const HANDLE handle = CreateFileW(
      widePath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return {};
  }
  const FileIdentity identity = FileIdentityOf(FromHandle(handle));
  CloseHandle(handle);
  return identity;
}
namespace {

// A process started without a handle has NULL there, or
// INVALID_HANDLE_VALUE; either is NoFile, on which every operation fails.
FileHandle StandardHandle(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == nullptr ? NoFile : FromHandle(handle);
}

}  // namespace

FileHandle FileStandardInput() { return StandardHandle(STD_INPUT_HANDLE); }

FileHandle FileStandardOutput() { return StandardHandle(STD_OUTPUT_HANDLE); }

FileHandle FileStandardError() { return StandardHandle(STD_ERROR_HANDLE); }

int64_t FileLength(FileHandle file) {
  LARGE_INTEGER size;
  if (GetFileSizeEx(ToHandle(file), &size) == 0) {
    statusOk = false;
    return 0;
  }
  return size.QuadPart;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  DWORD got = 0;
  if (ReadFile(ToHandle(file), buffer, static_cast<DWORD>(capacity), &got,
               nullptr) != 0) {
    return static_cast<int>(got);
  }
  // A pipe whose writer has closed is at its end, not in error.
  if (GetLastError() != ERROR_BROKEN_PIPE) {
    statusOk = false;
  }
  return 0;
}

void FileWrite(FileHandle file, const char* bytes, int count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteFile(ToHandle(file), bytes, static_cast<DWORD>(count), &written,
                  nullptr) == 0 ||
        written == 0) {
      statusOk = false;
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

void FileClose(FileHandle file) {
  if (CloseHandle(ToHandle(file)) == 0) {
    statusOk = false;
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
