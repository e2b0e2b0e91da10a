#pragma once

// Folders: a fresh temporary one, an empty one made where asked, and
// removing one with what it holds. Used by the local runner, which gives
// each interaction a feedback folder of its own.

namespace intcheck {

// Makes a new folder of the user's alone in the system's temporary folder
// (TMPDIR when set), its name starting with prefix, and writes its path to
// path (capacity bytes, NUL ended). False when it cannot.
bool FolderCreateTemporary(const char* prefix, char* path, int capacity);

// Makes the folder path unless it is one already. False when it cannot.
bool FolderCreate(const char* path);

// Whether path is a folder that holds no entry.
bool FolderIsEmpty(const char* path);

// Removes the folder path and everything in it, never following a symbolic
// link out of it. What cannot be removed is left.
void FolderRemoveTree(const char* path);

}  // namespace intcheck
