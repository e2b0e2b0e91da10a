#pragma once

// What the fuzz targets that run whole checks share: the library's streams
// as a fresh process has them, and bytes shown readably in a finding.

#include <cstdio>
#include <string>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

// Start-up leaves the streams as a fresh process has them.
inline void ResetLibrary() {
  for (CheckStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->isOpen = false;
    stream->current = EndMarker;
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
