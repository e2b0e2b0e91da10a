#pragma once

// Splits a Windows command line into parameters by the rules of the C
// runtime, reading the UTF-16 line where it lies and writing each parameter
// in UTF-8 to fixed storage, so that no copy of the line is needed.
//
// The program's path, the first parameter, ends at the first space or tab
// outside quotes; its quotes only group and are dropped, and its
// backslashes are literal. The parameters after it are separated by spaces
// and tabs outside quotes. In them, 2N backslashes and a quote give N
// backslashes, the quote turning quoting on or off; 2N+1 backslashes and a
// quote give N backslashes and a literal quote; backslashes followed by
// anything else are literal; and inside quotes a doubled quote gives one
// literal quote.

#include <cstdint>

#include <intcheck/text/utf8.h>

namespace intcheck {

// Writes UTF-16 units one by one as UTF-8 with a closing NUL, pairing the
// surrogates that meet in the parameter as Utf8FromUtf16 does; a lone one
// keeps the three bytes of its own code.
class CommandLineUtf8Writer {
 public:
  constexpr CommandLineUtf8Writer(char* out, int capacity)
      : out_(out), capacity_(capacity) {}

  constexpr void Put(uint16_t unit) {
    if (high_ != 0 && unit >= 0xDC00 && unit <= 0xDFFF) {
      Encode(0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00u));
      high_ = 0;
      return;
    }
    if (high_ != 0) {
      Encode(high_);
      high_ = 0;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_ = unit;
    } else {
      Encode(unit);
    }
  }

  // Closes the text; returns the bytes used with the NUL, or -1 when they
  // did not fit.
  constexpr int Close() {
    if (high_ != 0) {
      Encode(high_);
      high_ = 0;
    }
    if (failed_ || used_ + 1 > capacity_) {
      return -1;
    }
    out_[used_] = '\0';
    return used_ + 1;
  }

 private:
  constexpr void Encode(uint32_t c) {
    const int length = Utf8Length(c);
    if (failed_ || used_ + length + 1 > capacity_) {
      failed_ = true;
      return;
    }
    used_ += EncodeUtf8(c, out_ + used_);
  }

  char* out_;
  int capacity_;
  int used_ = 0;
  uint32_t high_ = 0;
  bool failed_ = false;
};

// Splits the NUL-terminated line. Parameter i, the program's path first,
// goes to storage and parameters[i] points to it; those beyond
// maxParameters, and a parameter that does not fit in the capacity bytes
// left with every one after it, are counted but not stored (their pointers
// stay as they were). Returns the number of parameters on the line, the
// program's path included: at least 1, as it is there even when empty.
template <typename Unit>
constexpr int SplitCommandLine(const Unit* line, char* storage, int capacity,
                               const char** parameters, int maxParameters) {
  const auto unit = [line](int at) { return static_cast<uint16_t>(line[at]); };
  const auto blank = [](uint16_t c) { return c == u' ' || c == u'\t'; };
  int used = 0;
  bool full = false;
  int count = 0;
  // Keeps parameter number count, just written at storage + used, when it
  // fitted and has a place.
  const auto store = [&](int bytes) {
    full = full || bytes < 0;
    if (!full && count < maxParameters) {
      parameters[count] = storage + used;
      used += bytes;
    }
  };

  int at = 0;
  {
    CommandLineUtf8Writer writer(storage + used, full ? 0 : capacity - used);
    bool quoted = false;
    for (; unit(at) != 0 && (quoted || !blank(unit(at))); ++at) {
      if (unit(at) == u'"') {
        quoted = !quoted;
      } else {
        writer.Put(unit(at));
      }
    }
    store(writer.Close());
    ++count;
  }

  for (;;) {
    while (blank(unit(at))) {
      ++at;
    }
    if (unit(at) == 0) {
      return count;
    }
    CommandLineUtf8Writer writer(storage + used, full ? 0 : capacity - used);
    bool quoted = false;
    while (unit(at) != 0 && (quoted || !blank(unit(at)))) {
      int backslashes = 0;
      while (unit(at) == u'\\') {
        ++backslashes;
        ++at;
      }
      if (unit(at) != u'"') {
        for (; backslashes > 0; --backslashes) {
          writer.Put(u'\\');
        }
        if (unit(at) != 0 && (quoted || !blank(unit(at)))) {
          writer.Put(unit(at));
          ++at;
        }
        continue;
      }
      for (int half = backslashes / 2; half > 0; --half) {
        writer.Put(u'\\');
      }
      if (backslashes % 2 == 1) {
        writer.Put(u'"');
      } else if (quoted && unit(at + 1) == u'"') {
        writer.Put(u'"');
        ++at;
      } else {
        quoted = !quoted;
      }
      ++at;
    }
    store(writer.Close());
    ++count;
  }
}

}  // namespace intcheck
