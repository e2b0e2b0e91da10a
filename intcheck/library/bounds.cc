/*
 * Keeps a fixed table of named bounds in static storage, in the order their names first appear,
 * and writes it out as text lines. Each noted value goes through FindBoundRecord, which finds or
 * adds its record; the caller then fills or widens it. Records are never removed, so a returned
 * reference stays valid.
 */
#include <intcheck/library/bounds.h>

#include <intcheck/library/verdict.h>
#include <intcheck/platform/file.h>

namespace intcheck {

const char* constraintsPath = "";

namespace {

constinit BoundRecord records[BoundCapacity] = {};
int recordCount = 0;
int lastFound = 0;  // most values in a row are of one name

}  // namespace

BoundRecord& FindBoundRecord(const ShortText& name, bool integer, bool* made) {
  *made = false;
  // At the start both are 0, so this test keeps an empty table from matching records[0].
  if (lastFound < recordCount && records[lastFound].name == name) {
    return records[lastFound];
  }
  for (int i = 0; i < recordCount; ++i) {
    if (records[i].name == name) {
      lastFound = i;
      return records[i];
    }
  }
  // Tested only after the search: a full table still takes further values of the names it holds.
  if (recordCount == BoundCapacity) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"more than ") + DecimalText(BoundCapacity) +
                      Text(u8" named bounds for the constraints file"));
  }
  *made = true;
  lastFound = recordCount;
  BoundRecord& record = records[recordCount++];
  record = {};
  record.name = name;
  record.integer = integer;
  return record;
}

void NoteInt64Bound(const ShortText& name, int64_t value, int64_t low,
                    int64_t high) {
  bool made = false;
  BoundRecord& record = FindBoundRecord(name, true, &made);
  // The first value is both extremes: 5, then 2, then 9 against [1, 10] end as 2 9 1 10.
  if (made) {
    record.lowestValue = value;
    record.highestValue = value;
    record.lowValue = low;
    record.highValue = high;
    return;
  }
  record.lowestValue = value < record.lowestValue ? value : record.lowestValue;
  record.highestValue =
      value > record.highestValue ? value : record.highestValue;
}

ShortText WriteConstraintsFile() {
  const FileHandle file = FileCreate(constraintsPath);
  if (file == NoFile || !FileStatusOk()) {
    // The test above skips the status when file is NoFile; this call asks for it in that case too.
    FileStatusOk();
    return Text(u8"cannot create the constraints file \"") +
           RawText(constraintsPath) + Text(u8"\"");
  }
  for (int i = 0; i < recordCount; ++i) {
    const BoundRecord& record = records[i];
    const ShortText values[4] = {
        record.integer ? DecimalText(record.lowestValue) : record.lowest,
        record.integer ? DecimalText(record.highestValue) : record.highest,
        record.integer ? DecimalText(record.lowValue) : record.low,
        record.integer ? DecimalText(record.highValue) : record.high};
    FileWrite(file, record.name.bytes, record.name.length);
    for (const ShortText& value : values) {
      FileWrite(file, " ", 1);
      FileWrite(file, value.bytes, value.length);
    }
    FileWrite(file, "\n", 1);
  }
  FileClose(file);
  // The writes go unchecked one by one; the status is asked once, after the close.
  if (!FileStatusOk()) {
    return Text(u8"cannot write the constraints file \"") +
           RawText(constraintsPath) + Text(u8"\"");
  }
  return {};
}

}  // namespace intcheck
