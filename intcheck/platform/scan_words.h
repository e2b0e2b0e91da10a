#pragma once

// The portable scans, eight bytes a step. Internal to the platform library:
// on machines without wider compares they are the scans of scan.h; they are
// built everywhere so that the tests reach them on every machine.

#include <cstdint>

#include <intcheck/platform/scan.h>

namespace intcheck {

// What ScanBlanks, ScanWhitespace, ScanTokenBytes, CountLineFeeds and
// LastLineFeed find.
SeparatorRun ScanBlanksByWords(const uint8_t* bytes, int count);
SeparatorRun ScanWhitespaceByWords(const uint8_t* bytes, int count);
int ScanTokenBytesByWords(const uint8_t* bytes, int count);
int CountLineFeedsByWords(const uint8_t* bytes, int count);
int LastLineFeedByWords(const uint8_t* bytes, int count);

}  // namespace intcheck
