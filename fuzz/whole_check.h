#pragma once

// What the fuzz targets that run whole checks share: the three files as an
// input lays them out, the library's streams as a fresh process has them,
// and bytes shown readably in a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_platform.h"
#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

// One of the three files of a check as the input sets it up.
struct FileSetup {
  bool present = false;
  bool writable = true;  // the read-and-write open succeeds
  int failAt = -1;       // a read at this offset or beyond fails
  std::string bytes;
};

// Takes the three files from an input: file i fails to read at the offset
// in data[failures + i] (0xFF: never); the first two are as long as the
// 16-bit little-endian numbers at data + lengths, the third takes the rest;
// their bytes follow one another from data + header. Presence and the
// read-and-write open are the caller's.
inline void TakeFileSetups(const uint8_t* data, size_t size, size_t header,
                           size_t failures, size_t lengths,
                           FileSetup setups[3]) {
  size_t at = header;
  for (int i = 0; i < 3; ++i) {
    FileSetup& setup = setups[i];
    setup.failAt = data[failures + i] == 0xFF ? -1 : data[failures + i];
    const uint8_t* const length16 = data + lengths + 2 * i;
    size_t length =
        i < 2 ? static_cast<size_t>(length16[0] | length16[1] << 8) : size - at;
    length = length < size - at ? length : size - at;
    setup.bytes.assign(reinterpret_cast<const char*>(data + at), length);
    at += length;
  }
}

// Puts a present file into the fuzzing platform's world at path; returns
// its index there.
inline int AddFuzzFile(const FileSetup& setup, const char* path) {
  const int index = fuzzWorld.fileCount++;
  FuzzFile& file = fuzzWorld.files[index];
  file.path = path;
  file.bytes = reinterpret_cast<const uint8_t*>(setup.bytes.data());
  file.length = static_cast<int>(setup.bytes.size());
  file.writable = setup.writable;
  file.failAt = setup.failAt;
  return index;
}

// Start-up leaves the streams as a fresh process has them.
inline void ResetLibrary() {
  for (CheckStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->isOpen = false;
    stream->SetAtEnd(true);
    stream->path = nullptr;
  }
  resultPath = "";
}

// Printable ASCII as it is, every other byte as \xNN.
inline std::string Printable(const std::string& bytes) {
  std::string out;
  for (const unsigned char c : bytes) {
    char hex[8];
    snprintf(hex, sizeof hex, c < 32 || c >= 127 ? "\\x%02x" : "%c", c);
    out += hex;
  }
  return out;
}

}  // namespace intcheck
