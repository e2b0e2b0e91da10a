#include <intcheck/platform/file.h>

#include <io.h>
#include <stdio.h>
#include <windows.h>

#include <intcheck/text/utf16.h>

namespace intcheck {

namespace {

bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;
FileError lastError = FileErrorNone;

// The longest name Windows accepts, in UTF-16 units with its NUL; a second
// one for the target of a move.
constexpr int WidePathCapacity = 32768;
wchar_t widePath[WidePathCapacity];
wchar_t wideTarget[WidePathCapacity];

constexpr struct {
  DWORD error;
  FileError meaning;
} Errors[] = {
    {ERROR_FILE_NOT_FOUND, FileErrorAbsent},
    {ERROR_PATH_NOT_FOUND, FileErrorAbsent},
    {ERROR_INVALID_NAME, FileErrorAbsent},
    {ERROR_DIRECTORY, FileErrorNotAFolder},
    {ERROR_ACCESS_DENIED, FileErrorDenied},
    {ERROR_WRITE_PROTECT, FileErrorReadOnly},
    {ERROR_FILE_EXISTS, FileErrorExists},
    {ERROR_ALREADY_EXISTS, FileErrorExists},
    {ERROR_DISK_FULL, FileErrorNoSpace},
    {ERROR_HANDLE_DISK_FULL, FileErrorNoSpace},
    {ERROR_FILE_TOO_LARGE, FileErrorTooLarge},
    {ERROR_TOO_MANY_OPEN_FILES, FileErrorNoDescriptors},
    {ERROR_FILENAME_EXCED_RANGE, FileErrorNameTooLong},
    {ERROR_CRC, FileErrorInputOutput},
    {ERROR_IO_DEVICE, FileErrorInputOutput},
};

// Records a failure, and why.
void Fail(DWORD error) {
  statusOk = false;
  lastError = FileErrorOther;
  for (const auto& known : Errors) {
    if (known.error == error) {
      lastError = known.meaning;
    }
  }
}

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
FileHandle Open(const char* path, DWORD access, DWORD disposition,
                DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE,
                DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  // A name too long to convert is the system's limit, as it is on POSIX.
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILENAME_EXCED_RANGE;
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) >= 0) {
    handle = CreateFileW(widePath, access, share, nullptr, disposition, flags,
                         nullptr);
    error = GetLastError();
  }
  if (handle == INVALID_HANDLE_VALUE) {
    lastOpenFault = FaultOf(error);
    Fail(error);
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return FromHandle(handle);
}

// Opens path's own entry with no access, a link itself and not its target.
HANDLE OpenEntry(const char* path) {
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) < 0) {
    // No file has a name that UTF-16 cannot hold: nothing is there.
    widePath[0] = L'\0';
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(
      widePath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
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

// CREATE_NEW refuses a name that is taken, and a reparse point is not
// followed.
FileHandle FileCreateNew(const char* path) {
  return Open(path, GENERIC_WRITE, CREATE_NEW, FILE_SHARE_READ,
              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
}

void FileReplace(const char* from, const char* to) {
  if (Utf16FromUtf8(from, widePath, WidePathCapacity) < 0 ||
      Utf16FromUtf8(to, wideTarget, WidePathCapacity) < 0) {
    Fail(ERROR_FILENAME_EXCED_RANGE);
    return;
  }
  if (MoveFileExW(widePath, wideTarget,
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    Fail(GetLastError());
  }
}

// Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken.
void FileRenameNew(const char* from, const char* to) {
  if (Utf16FromUtf8(from, widePath, WidePathCapacity) < 0 ||
      Utf16FromUtf8(to, wideTarget, WidePathCapacity) < 0) {
    Fail(ERROR_FILENAME_EXCED_RANGE);
    return;
  }
  if (MoveFileExW(widePath, wideTarget, MOVEFILE_WRITE_THROUGH) == 0) {
    Fail(GetLastError());
  }
}

void FileRemove(const char* path) {
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) < 0) {
    Fail(ERROR_FILENAME_EXCED_RANGE);
    return;
  }
  if (DeleteFileW(widePath) == 0) {
    Fail(GetLastError());
  }
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

FileError FileLastError() { return lastError; }

// An entry that exists but does not open (another program holds it without
// sharing) is taken as no regular file: its links cannot be counted.
FileEntry FileEntryAt(const char* path) {
  FileEntry entry;
  const HANDLE handle = OpenEntry(path);
  if (handle == INVALID_HANDLE_VALUE) {
    entry.kind = GetFileAttributesW(widePath) == INVALID_FILE_ATTRIBUTES
                     ? EntryAbsent
                     : EntryOther;
    return entry;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(handle, &info) == 0) {
    entry.kind = EntryOther;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    entry.kind = EntryLink;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    entry.kind = EntryFolder;
  } else {
    entry.kind =
        GetFileType(handle) == FILE_TYPE_DISK ? EntryRegular : EntryOther;
    entry.links = info.nNumberOfLinks;
  }
  CloseHandle(handle);
  return entry;
}

void FileCheckWritableFolder(const char* path) {
  if (Utf16FromUtf8(path, widePath, WidePathCapacity) < 0) {
    Fail(ERROR_FILENAME_EXCED_RANGE);
    return;
  }
  const DWORD attributes = GetFileAttributesW(widePath);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    Fail(GetLastError());
  } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    Fail(ERROR_DIRECTORY);
  }
}

bool FileIsTerminal(FileHandle file) {
  DWORD mode = 0;
  return GetConsoleMode(ToHandle(file), &mode) != 0;
}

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

namespace {

// A copy of standard error kept by FileSilenceStandardError, or nullptr.
HANDLE keptError = nullptr;

}  // namespace

FileHandle FileStandardError() {
  return keptError != nullptr ? FromHandle(keptError)
                              : StandardHandle(STD_ERROR_HANDLE);
}

void FileSilenceStandardError() {
  const HANDLE process = GetCurrentProcess();
  const HANDLE original = GetStdHandle(STD_ERROR_HANDLE);
  HANDLE kept = nullptr;
  if (original == nullptr || original == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(process, original, process, &kept, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return;
  }
  // The C run-time's descriptor 2 and the process's handle both: stderr
  // writes through the first, other code through the second.
  if (freopen("NUL", "w", stderr) == nullptr) {
    CloseHandle(kept);
    return;
  }
  SetStdHandle(STD_ERROR_HANDLE,
               reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
  keptError = kept;
}

int64_t FileLength(FileHandle file) {
  LARGE_INTEGER size;
  if (GetFileSizeEx(ToHandle(file), &size) == 0) {
    Fail(GetLastError());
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
  const DWORD error = GetLastError();
  if (error != ERROR_BROKEN_PIPE) {
    Fail(error);
  }
  return 0;
}

void FileWrite(FileHandle file, const char* bytes, int count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteFile(ToHandle(file), bytes, static_cast<DWORD>(count), &written,
                  nullptr) == 0) {
      Fail(GetLastError());
      return;
    }
    if (written == 0) {
      Fail(ERROR_IO_DEVICE);
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

// No judge calls so on Windows: the path opens as an existing file, or a
// named pipe's client end, without waiting.
FileHandle FileOpenPipeForWriting(const char* path) {
  return Open(path, GENERIC_WRITE, OPEN_EXISTING);
}

FileHandle FileOpenPipeForReading(const char* path) {
  return Open(path, GENERIC_READ, OPEN_EXISTING);
}

// Writing needs FILE_WRITE_DATA to cut a partial write back; the end of the
// file, asked for by an offset of all ones, keeps each write whole at the
// end. A reparse point is opened as itself, and refused.
FileHandle FileOpenAppend(const char* path) {
  const FileHandle file =
      Open(path, FILE_WRITE_DATA | FILE_APPEND_DATA, OPEN_EXISTING,
           FILE_SHARE_READ | FILE_SHARE_WRITE,
           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
  BY_HANDLE_FILE_INFORMATION info;
  if (file != NoFile &&
      (GetFileInformationByHandle(ToHandle(file), &info) == 0 ||
       (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)) {
    CloseHandle(ToHandle(file));
    lastOpenFault = OpenFaultAbsent;
    Fail(ERROR_CANT_ACCESS_FILE);
    return NoFile;
  }
  return file;
}

void FileAppendWhole(FileHandle file, const char* bytes, int count) {
  const HANDLE handle = ToHandle(file);
  LARGE_INTEGER before;
  if (GetFileSizeEx(handle, &before) == 0) {
    Fail(GetLastError());
    return;
  }
  OVERLAPPED atEnd = {};
  atEnd.Offset = 0xFFFFFFFF;
  atEnd.OffsetHigh = 0xFFFFFFFF;
  DWORD written = 0;
  const BOOL wrote =
      WriteFile(handle, bytes, static_cast<DWORD>(count), &written, &atEnd);
  if (wrote != 0 && written == static_cast<DWORD>(count)) {
    return;
  }
  const DWORD error = wrote != 0 ? ERROR_DISK_FULL : GetLastError();
  if (written > 0) {
    FILE_END_OF_FILE_INFO end;
    end.EndOfFile = before;
    SetFileInformationByHandle(handle, FileEndOfFileInfo, &end, sizeof end);
  }
  Fail(error);
}

void FileClose(FileHandle file) {
  if (CloseHandle(ToHandle(file)) == 0) {
    Fail(GetLastError());
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
