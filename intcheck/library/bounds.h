#pragma once

// The bounds a validator of data checked, noted value by value when the call
// asks for a constraints file (--constraints_file PATH), so that a jury sees
// which bounds its data reaches. The file has a line for each named bound,
// in the order of its first value:
//   NAME LOWEST HIGHEST LOW HIGH
// the lowest and highest value read, then the bound's range, each as the
// data or the validator writes it, one space apart. A name read with other
// bounds later keeps its first ones.

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

// The path of the constraints file; empty when none was asked for.
extern const char* constraintsPath;

inline bool BoundsWanted() { return constraintsPath[0] != '\0'; }

// One named bound and what was read against it: 64-bit integers as
// numbers, values of other kinds (and lengths shown as such) as their texts,
// which the reader that made the record compares.
struct BoundRecord {
  ShortText name;
  bool integer;
  int64_t lowestValue;
  int64_t highestValue;
  int64_t lowValue;
  int64_t highValue;
  ShortText lowest;
  ShortText highest;
  ShortText low;
  ShortText high;
};

// The most names a constraints file holds; a further one is a fault of the
// validator that names the limit.
inline constexpr int BoundCapacity = 64;

// The record of a name, found by the name's text; made when it is new,
// which *made then tells, with its name and kind set and the rest for the
// caller to fill.
BoundRecord& FindBoundRecord(const ShortText& name, bool integer, bool* made);

// Notes a 64-bit integer read against [low, high] under name.
void NoteInt64Bound(const ShortText& name, int64_t value, int64_t low,
                    int64_t high);

// Writes the constraints file; empty when it was written, else why not.
ShortText WriteConstraintsFile();

}  // namespace intcheck
