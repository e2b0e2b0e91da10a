// A checker of the test suite that runs the readers its input file names and
// accepts with a comment of what they read, values separated by "|". Each
// command is a line: a stream ("output", "answer" or "input"), a reader and
// the value's name, then for a sequence its count:
//   int64 word line real  a value of that kind
//   int64s                a sequence of int64 into an array of 100
//   compare               CompareIntegers of the output and the answer
//   within KIND BOUND     ExpectReal with an absolute or relative bound

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

#include <string>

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

CheckStream& StreamNamed(const std::string& name) {
  return name == "output"   ? outputStream
         : name == "answer" ? answerStream
                            : inputStream;
}

}  // namespace

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  std::string comment;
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
    comment.append(comment.empty() ? "" : "|").append(value);
  }
  FinishEncoded(VerdictOk, Shown(comment));  // the bytes as read
}
