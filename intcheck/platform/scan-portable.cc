#include <intcheck/platform/scan.h>

#include <intcheck/platform/scan_words.h>

namespace intcheck {

int ScanBlanks(const uint8_t* bytes, int count) {
  return ScanBlanksByWords(bytes, count);
}

}  // namespace intcheck
