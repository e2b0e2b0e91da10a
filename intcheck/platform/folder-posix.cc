/*
 * Makes, tests and removes folders with POSIX calls; removal descends by names relative to an open
 * parent, so each level keeps a descriptor open until its entries are done.
 */
#include <intcheck/platform/folder.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

namespace {

// Removes what the folder open as folder holds, then the folder's entry
// name in parent; depth bounds the descent.
void RemoveAt(int parent, const char* name, int depth) {
  // With no flag this removes a file or a symbolic link itself, while a folder fails here and goes
  // on to the descent; at depth 65 files still go but folders stay.
  if (unlinkat(parent, name, 0) == 0 || depth > 64) {
    return;
  }
  const int folder =
      openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) {
    return;
  }
  DIR* entries = fdopendir(folder);
  if (entries == nullptr) {
    close(folder);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) {
      RemoveAt(folder, entry->d_name, depth + 1);
    }
  }
  // Closes folder too, which the stream has owned since fdopendir.
  closedir(entries);
  unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

bool FolderCreateTemporary(const char* prefix, char* path, int capacity) {
  const char* base = getenv("TMPDIR");
  if (base == nullptr || base[0] == '\0') {
    base = "/tmp";
  }
  const int length = snprintf(path, static_cast<size_t>(capacity),
                              "%s/%sXXXXXX", base, prefix);
  // The length leaves out the NUL, so a path of 13 characters needs a capacity of 14.
  if (length < 0 || length >= capacity) {
    return false;
  }
  return mkdtemp(path) != nullptr;
}

bool FolderCreate(const char* path) {
  if (mkdir(path, 0777) == 0) {
    return true;
  }
  struct stat seen = {};
  // errno is tested before stat can change it; stat follows links, so a link to a folder passes.
  return errno == EEXIST && stat(path, &seen) == 0 && S_ISDIR(seen.st_mode);
}

bool FolderIsEmpty(const char* path) {
  DIR* entries = opendir(path);
  if (entries == nullptr) {
    return false;
  }
  bool empty = true;
  while (const dirent* entry = readdir(entries)) {
    if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  closedir(entries);
  return empty;
}

void FolderRemoveTree(const char* path) { RemoveAt(AT_FDCWD, path, 0); }

}  // namespace intcheck
