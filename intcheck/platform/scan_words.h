#pragma once

// The portable blank scan, eight bytes a step. Internal to the platform
// library: on machines without wider compares it is ScanBlanks; it is built
// everywhere so that the tests reach it on every machine.

#include <cstdint>

namespace intcheck {

// What ScanBlanks counts: the blanks at the start of bytes[0..count).
int ScanBlanksByWords(const uint8_t* bytes, int count);

}  // namespace intcheck
