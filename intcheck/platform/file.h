#pragma once

// Files, addressed by the whole path as given on the command line. No
// operation ends the program: each leaves its outcome in the status that
// FileStatus reports.

#include <cstdint>

namespace intcheck {

using FileHandle = int;
inline constexpr FileHandle NoFile = -1;

// Why the last open or create failed. The first three are what a name given
// by a testing system meets when a program left no usable file there; the
// last is the system's own trouble (no descriptor or memory left, an I/O
// error, a name longer than the system allows).
enum FileOpenFault : uint8_t {
  OpenFaultNone,      // the last open succeeded
  OpenFaultAbsent,    // no file by that name, or a path through a non-folder
                      // or a loop of links
  OpenFaultNotAFile,  // a folder
  OpenFaultDenied,    // the user may not open it so
  OpenFaultSystem,    // anything else
};

// Why the last failed operation of any kind failed, as finely as a message
// to the judges tells it.
enum FileError : uint8_t {
  FileErrorNone,
  FileErrorAbsent,         // no such file or folder on the path
  FileErrorNotAFolder,     // a part of the path is not a folder
  FileErrorDenied,         // permission denied
  FileErrorReadOnly,       // a read-only file system
  FileErrorFolder,         // a folder is in the way
  FileErrorExists,         // the name is taken
  FileErrorNoSpace,        // no space left on the device, or over a quota
  FileErrorTooLarge,       // over the largest file size allowed
  FileErrorNoDescriptors,  // no file descriptor or handle left
  FileErrorNameTooLong,    // a name longer than the system allows
  FileErrorInputOutput,    // the device failed
  FileErrorOther,
};

// What a name holds, the last link of the path not followed.
enum FileEntryKind : uint8_t {
  EntryAbsent,   // nothing by that name (or no way to look)
  EntryRegular,  // a regular file
  EntryLink,     // a symbolic link, or on Windows any reparse point
  EntryFolder,
  EntryOther,  // a named pipe, a device, a socket
};

struct FileEntry {
  FileEntryKind kind = EntryAbsent;
  uint32_t links = 0;  // the names a regular file has on its volume
};

// What tells files apart: two names of one file on disk have the same.
struct FileIdentity {
  bool known = false;  // false for a device, a pipe, a folder or no file
  uint64_t volume = 0;
  uint64_t index = 0;
};

// Opens an existing file for reading only. Fails for a missing file, a
// directory and a file the user may not read.
FileHandle FileOpenRead(const char* path);

// Opens an existing file for reading and writing without creating,
// truncating or changing it. Fails where the user may not write the file.
FileHandle FileOpenReadWrite(const char* path);

// Creates a file for writing, or truncates it if it exists. Never waits: a
// named pipe that nobody reads refuses it.
FileHandle FileCreate(const char* path);

// Creates a new file for writing, as FileCreate would: fails when the name is
// taken by anything, a symbolic link or a dangling one included, so that it
// never writes into or through what was there.
FileHandle FileCreateNew(const char* path);

// Gives the file at from the name to, in one step that replaces whatever
// file had that name: a reader of to finds the old file or the whole new
// one, never a mixture. Fails where to is a folder.
void FileReplace(const char* from, const char* to);

// Gives the file at from the name to in one step, as FileReplace does, but
// only while no entry has that name: a name taken, even at the last moment
// by another process, fails with FileErrorExists and is left as it is.
void FileRenameNew(const char* from, const char* to);

// Opens an existing file to add to its end, never through a symbolic link
// at the end of path and never waiting (a named pipe that nobody reads
// refuses it).
FileHandle FileOpenAppend(const char* path);

// Open one end of a named pipe of a pair the judge made (CMS's FIFOs),
// neither creating nor truncating: each waits until the other end is
// opened, as a pipe's open does. A pair is opened in the order its other
// end opens it, so that neither side waits for the other for ever.
FileHandle FileOpenPipeForWriting(const char* path);
FileHandle FileOpenPipeForReading(const char* path);

// Adds bytes at the end of a file opened by FileOpenAppend in one write, so
// that a concurrent writer's bytes never fall among them. A write that
// stores only part of them is undone, the file cut back to its length
// before: the file gets them all or none.
void FileAppendWhole(FileHandle file, const char* bytes, int count);

// Removes the name of a file (never a folder's).
void FileRemove(const char* path);

// Why the last FileOpenRead, FileOpenReadWrite or FileCreate failed.
FileOpenFault FileLastOpenFault();

// Why the last operation that failed did, until one more fails; kept by
// FileStatusOk.
FileError FileLastError();

// What path names, not following a symbolic link at its end; changes no
// status.
FileEntry FileEntryAt(const char* path);

// Whether path, links followed, is a folder the process may create files
// in, asked without creating one: fails with FileErrorAbsent,
// FileErrorNotAFolder, FileErrorDenied or FileErrorReadOnly. Where the
// system cannot tell a folder's rights without a write (Windows), only
// that it is a folder.
void FileCheckWritableFolder(const char* path);

// Whether file is a terminal or a console, where a person reads. Changes no
// status.
bool FileIsTerminal(FileHandle file);

// The identity of the regular file open as file, or named by path. Neither
// changes the status.
FileIdentity FileIdentityOf(FileHandle file);
FileIdentity FileIdentityAt(const char* path);
// The process's standard input, output and error as it was started with
// them: a file, a pipe or a terminal, open already; NoFile on Windows when
// the process has none.
FileHandle FileStandardInput();
FileHandle FileStandardOutput();
FileHandle FileStandardError();

// Keeps the process's standard error for FileStandardError alone and points
// descriptor 2, where stderr, std::cerr and a failed assert write, at the
// null device: nothing else the program writes there reaches the reader of
// its standard error. Where the null device cannot be opened, or there is
// no standard error, nothing changes.
void FileSilenceStandardError();

// The length of an open file in bytes.
int64_t FileLength(FileHandle file);

// Reads up to capacity bytes; returns how many were read, 0 at the end. A
// file a parent left non-blocking is waited on as any other.
int FileRead(FileHandle file, uint8_t* buffer, int capacity);

// Writes all count bytes, waiting on a non-blocking file; a short write is a
// failure.
void FileWrite(FileHandle file, const char* bytes, int count);

void FileClose(FileHandle file);

// True when every file operation since the last call succeeded. Consulting
// the status clears it.
bool FileStatusOk();

}  // namespace intcheck
