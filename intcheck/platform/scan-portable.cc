/*
 * Forwards the run scans and the line feed count to the word-based routines, keeping no state;
 * scan-x86.cc defines the same four functions, so a program links only one of the two.
 */
#include <intcheck/platform/scan.h>

#include <intcheck/platform/scan_words.h>

namespace intcheck {

int ScanBlanks(const uint8_t* bytes, int count) {
  return ScanBlanksByWords(bytes, count);
}

int ScanWhitespace(const uint8_t* bytes, int count) {
  return ScanWhitespaceByWords(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return ScanTokenBytesByWords(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return CountLineFeedsByWords(bytes, count);
}

}  // namespace intcheck
