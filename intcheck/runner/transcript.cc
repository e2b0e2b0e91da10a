/*
 * Builds the text of an interaction in one fixed buffer, marking each line with the side that sent
 * it. Record stores bytes until the next might not fit, then only counts them per side; Finish
 * adds those counts as a last line. Finish belongs after all other calls.
 */
#include <intcheck/runner/transcript.h>

#include <cstdio>

namespace intcheck {

// Does not check for room: callers test the capacity first.
void Transcript::Put(char c) { bytes_[length_++] = c; }

void Transcript::EndLine() {
  if (lineOpen_) {
    Put('\n');
    lineOpen_ = false;
  }
}

void Transcript::Record(TranscriptSide side, const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (cutting_) {
      cut_[side] += count - i;
      return;
    }
    // A change of side ends an unfinished line: "ab" from the judge, then "1" from the program,
    // gives "<ab" and ">1" on two lines.
    if (lineOpen_ && side_ != side) {
      EndLine();
    }
    // A line's marker, a byte and the line feed that may end it must fit.
    if (length_ + (lineOpen_ ? 2 : 3) > TranscriptCapacity) {
      EndLine();
      cutting_ = true;
      cut_[side] += count - i;
      return;
    }
    if (!lineOpen_) {
      Put(side == TranscriptJudge ? '<' : '>');
      lineOpen_ = true;
      side_ = side;
    }
    if (bytes[i] == '\n') {
      EndLine();
    } else {
      Put(static_cast<char>(bytes[i]));
    }
  }
}

void Transcript::StartPass() {
  EndLine();
  if (!cutting_ && length_ + 4 <= TranscriptCapacity) {
    Put('-');
    Put('-');
    Put('-');
    Put('\n');
  }
}

const char* Transcript::Finish(int* length) {
  EndLine();
  if (cutting_) {
    // The reserve past the capacity holds this line.
    length_ += snprintf(bytes_ + length_, sizeof bytes_ - length_,
                        "[transcript cut at 64 KiB: %lld more bytes sent and "
                        "%lld more taken are not shown]\n",
                        static_cast<long long>(cut_[TranscriptJudge]),
                        static_cast<long long>(cut_[TranscriptProgram]));
    cutting_ = false;
  }
  *length = length_;
  return bytes_;
}

}  // namespace intcheck
