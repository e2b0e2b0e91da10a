#pragma once

// The runner's own record of an interaction, kept when it relays the bytes
// itself: the .interaction form of the package format, a line "<" and the
// bytes for each line the judge sent, ">" for each the program wrote, "---"
// between passes, at most TranscriptCapacity bytes and then a line that
// says how much was cut, in the words of the library's interactors.

#include <cstdint>

namespace intcheck {

enum TranscriptSide : uint8_t {
  TranscriptJudge,    // what the interactor sent the program: "<"
  TranscriptProgram,  // what the program wrote: ">"
};

inline constexpr int TranscriptCapacity = 64 * 1024;

class Transcript {
 public:
  // Adds bytes one side sent. A line still open when the other side speaks
  // is ended there, so that each line holds one side's bytes.
  void Record(TranscriptSide side, const uint8_t* bytes, int count);

  // Ends the open line, if any, and writes "---".
  void StartPass();

  // Ends the open line and, if bytes were cut, adds the line that says how
  // many; the whole record.
  const char* Finish(int* length);

 private:
  void Put(char c);
  void EndLine();

  char bytes_[TranscriptCapacity + 128];
  int length_ = 0;
  bool lineOpen_ = false;
  TranscriptSide side_ = TranscriptJudge;
  bool cutting_ = false;
  int64_t cut_[2] = {0, 0};
};

}  // namespace intcheck
