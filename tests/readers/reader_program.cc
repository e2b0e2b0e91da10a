// A checker of the test suite that runs the readers its input file names and
// accepts with a comment of what they read, values separated by "|". Each
// command is a line: a stream ("output", "answer" or "input"), a reader and
// the value's name, then for a sequence its count:
//   int64 word line real  a value of that kind
//   int64s                a sequence of int64 into an array of 100
//   compare               CompareIntegers of the output and the answer
//   within KIND BOUND     ExpectReal with an absolute or relative bound
//   bigword bigline CAP   a word or line of any length into storage of CAP
//                         bytes
//   wordpieces linepieces a word or line piece by piece
//   wordstring linestring a word or line into a std::string
//   sameword foldedword   ExpectSameWord of the output and the answer, the
//                         second ignoring case (the stream is not read)
// A value of any length is shown whole when short, else as its length and
// its FNV-1a hash, "LENGTH#HASH" (Digest in readers_test.cc).

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

#include <span>
#include <string>
#include <string_view>

using namespace intcheck;

namespace {

ShortText Shown(const std::string& text) {
  ShortText shown;
  for (char c : text) {
    shown.Append(c);
  }
  return shown;
}

std::string Bytes(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

// The value itself up to 60 bytes; beyond, its length and FNV-1a hash.
std::string Digest(std::string_view value) {
  if (value.size() <= 60) {
    return std::string(value);
  }
  uint64_t hash = 14695981039346656037u;
  for (const char c : value) {
    hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211u;
  }
  return std::to_string(value.size()) + "#" + std::to_string(hash);
}

CheckStream& StreamNamed(const std::string& name) {
  return name == "output"   ? outputStream
         : name == "answer" ? answerStream
                            : inputStream;
}

}  // namespace

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  std::string comment;
  int read = 0;                  // values read: an empty one is shown too
  static std::string names[64];  // each must outlive its reading
  for (int i = 0; !inputStream.RestIsBlank(); ++i) {
    CheckStream& stream = StreamNamed(Bytes(ReadWord(inputStream, "stream")));
    const std::string reader = Bytes(ReadWord(inputStream, "reader"));
    names[i] = Bytes(ReadWord(inputStream, "name"));
    const char* name = names[i].c_str();
    std::string value;
    if (reader == "int64") {
      value = std::to_string(ReadInt64(stream, name));
    } else if (reader == "word") {
      value = Bytes(ReadWord(stream, name));
    } else if (reader == "line") {
      value.append("[").append(Bytes(ReadLine(stream, name))).append("]");
    } else if (reader == "real") {
      value = Bytes(DecimalValueText(ReadReal(stream, name)));
    } else if (reader == "int64s") {
      int64_t values[100];
      const int64_t count = ReadInt64(inputStream, "count");
      ReadSequence(stream, count, name, values, ReadInt64);
      for (int64_t j = 0; j < count; ++j) {
        value.append(j > 0 ? "," : "").append(std::to_string(values[j]));
      }
    } else if (reader == "compare") {
      ShortText contestant;
      ShortText jury;
      const int order = CompareIntegers(name, &contestant, &jury);
      value.append(Bytes(contestant))
          .append(order < 0   ? "<"
                  : order > 0 ? ">"
                              : "=")
          .append(Bytes(jury));
    } else if (reader == "bigword" || reader == "bigline") {
      static char storage[1 << 21];
      const int64_t capacity = ReadInt64(inputStream, "capacity");
      const std::span<char> room(storage, static_cast<size_t>(capacity));
      value = Digest(reader == "bigword" ? ReadWord(stream, name, room)
                                         : ReadLine(stream, name, room));
    } else if (reader == "wordpieces" || reader == "linepieces") {
      std::string whole;
      const auto each = [&](std::string_view piece) {
        value.append(piece.empty() ? "(empty piece)" : "");
        whole.append(piece);
      };
      if (reader == "wordpieces") {
        ForEachWordPiece(stream, name, each);
      } else {
        ForEachLinePiece(stream, name, each);
      }
      value.append(Digest(whole));
    } else if (reader == "wordstring" || reader == "linestring") {
      std::string whole = "left from before";
      if (reader == "wordstring") {
        ReadWordInto(stream, name, &whole);
      } else {
        ReadLineInto(stream, name, &whole);
      }
      value = Digest(whole);
    } else if (reader == "sameword" || reader == "foldedword") {
      ExpectSameWord(name, reader == "foldedword");
      value = "same";
    } else if (reader == "within") {
      const std::string kind = Bytes(ReadWord(inputStream, "kind"));
      names[++i] = Bytes(ReadWord(inputStream, "bound"));
      Tolerance tolerance;
      const Real bound = RealFromJury(names[i].c_str(), "bound");
      tolerance.hasAbsolute = kind == "absolute";
      tolerance.hasRelative = kind == "relative";
      tolerance.absolute = bound;
      tolerance.relative = bound;
      ExpectReal(name, tolerance);
      value = "within";
    }
    comment.append(read > 0 ? "|" : "").append(value);
    ++read;
  }
  FinishEncoded(VerdictOk, Shown(comment));  // the bytes as read
}
