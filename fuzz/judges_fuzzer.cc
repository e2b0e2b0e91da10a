// Fuzz target: whole checks of intcheck-validator, intcheck-cms and
// intcheck-ejudge, in-process, through the fuzzing platform. The input
// chooses the program and its command line (the program's path, the files'
// names, the feedback folder, arguments after it), the environment a scoring
// problem sets for ejudge, which files exist, which opens, reads,
// creates, writes and renames fail and how many bytes one read returns, and
// holds the three files' contents; the validator's standard input is the
// output file, and its standard error no terminal. Each check's exit code,
// standard output and error and judgemessage.txt (its temporary file, the
// bytes written there and the name it takes; none of them for a plain
// acceptance) are held against a model of
// the check written apart from the library, with its own English texts,
// tokens of the package format (six whitespace bytes, any length), integers
// of any size, positions and safe UTF-8. The library reads the two tokens
// alongside: where reading the answer fails, that judging error may come
// before the output's own fault, and both are taken.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_platform.h"
#include "fuzz/reference_long_integer.h"
#include "fuzz/reference_utf8.h"
#include "fuzz/whole_check.h"
#include <intcheck/compare/compare.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>

namespace intcheck {

namespace {

// The files, in the order of the input's layout.
enum Role { Input, Answer, Output };

// The programs.
enum Program { Validator, Cms, Ejudge };

// The check as the programs' manual pages and messages tell it, step by
// step; done is set by the first End, after which every step returns at once.
struct Model {
  Program program = Validator;
  int parameters = 3;
  const std::string* arguments[6] = {};  // the program's path, then each
  FileSetup setups[3];
  bool absentBySystem = false;
  bool createFails = false, writeFails = false, closeFails = false;
  bool replaceFails = false;
  bool outputFails = false, errorFails = false;
  // EJUDGE_SCORING_CHECKER and EJUDGE_MAX_SCORE; nullptr when not set.
  const char* scoring = nullptr;
  const char* maxScore = nullptr;
  // The answer's read failure is reported as soon as the output's token has
  // begun: the outcome the library may reach instead of the output's fault.
  bool answerFailsFirst = false;
  bool answerMayFailFirst = false;

  bool done = false;
  int exitCode = -1;
  std::string standardOutput, standardError;
  // The feedback folder, once found ready; judgemessage.txt's temporary
  // file, what was written to it, and whether it took the name or was
  // removed.
  bool folderReady = false;
  std::string folder;
  bool created = false;
  std::string createdPath, written;
  bool replaced = false, removed = false;
  std::string messagePath;

  struct Stream {
    Role role;
    std::string name;
    int next = 0;
    bool end = true;
    unsigned char current = 26;
    int line = 1;
  } streams[3] = {{Input, ""}, {Answer, ""}, {Output, ""}};

  static bool Blank(unsigned char c) { return c == 32 || (c >= 9 && c <= 13); }

  // The verdict: 0 accepted, 1 wrong answer, 2 format error, 5 judging
  // error.
  void End(int code, std::string comment) {
    if (done) {
      return;
    }
    if (code == 0) {
      PassBlanks(streams[Output]);
      if (done) {
        return;
      }
      if (!streams[Output].end) {
        code = 2;
        comment = "more than blanks after the value";
      }
    }
    done = true;
    const char* const verdicts[] = {
        "accepted", "wrong answer", "format error", "", "", "judging error"};
    std::string line = ReferenceSafe(verdicts[code] +
                                     (comment.empty() ? "" : ": " + comment)) +
                       "\n";
    // A plain acceptance's line would say no more than the exit code or
    // the outcome: it is written nowhere.
    const bool plain = code == 0 && comment.empty();
    if (program == Ejudge) {
      line = EjudgeEnd(code, plain ? "" : line);
    } else if (program == Cms) {
      exitCode = code == 5 ? 1 : 0;
      if (code != 5 && outputFails) {
        exitCode = 1;
        line = "judging error: cannot write the outcome to standard output\n";
      } else if (code != 5) {
        standardOutput = code == 0 ? "1.0\n" : "0.0\n";
        line = (code == 0 ? "translate:success\n" : "translate:wrong\n") +
               (plain ? ""
                      : ReferenceSafe(
                            "ADMIN_MESSAGE: " + std::string(verdicts[code]) +
                            (comment.empty() ? "" : ": " + comment)) +
                            "\n");
      }
    } else {
      exitCode = code == 0 ? 42 : code == 5 ? 1 : 43;
      // A plain acceptance writes nothing; any other line goes to a
      // temporary file created at the end, which then takes the name. A
      // line the folder cannot take is a judging error of its own, unless
      // the verdict was one already: that keeps its reason.
      if (folderReady && !plain && createFails) {
        if (code != 5) {
          exitCode = 1;
          line = ReferenceSafe("judging error: " +
                               ReferenceCut("cannot write " + messagePath +
                                            ": permission denied")) +
                 "\n";
        }
      } else if (folderReady && !plain) {
        created = true;
        createdPath = folder + "/.judgemessage.txt.1.0.tmp";
        written = writeFails ? "" : line;
        // The last failure gives the reason.
        const char* const reason = closeFails   ? "an input/output error"
                                   : writeFails ? "no space left"
                                                : "permission denied";
        replaced = !writeFails && !closeFails && !replaceFails;
        removed = !replaced;
        if (!replaced && code != 5) {
          exitCode = 1;
          line = ReferenceSafe("judging error: " +
                               ReferenceCut("cannot write " + messagePath +
                                            ": " + reason)) +
                 "\n";
        }
      }
      // Standard error is no terminal: only a judging error goes there.
      if (exitCode != 1) {
        line = "";
      }
    }
    standardError = errorFails ? "" : line;
  }

  // ejudge's exit code and line for a verdict: 0 accepted, 4 presentation
  // error, 5 wrong answer, 6 check failed. A scoring problem's checker also
  // prints its points, all of the maximum or none.
  std::string EjudgeEnd(int code, const std::string& line) {
    const int exitCodes[] = {0, 5, 4, -1, -1, 6};
    exitCode = exitCodes[code];
    if (code == 5 || scoring == nullptr || scoring[0] == '\0') {
      return line;
    }
    const std::string max = maxScore == nullptr ? "" : maxScore;
    const bool whole = !max.empty() && max.size() <= 18 &&
                       max.find_first_not_of("0123456789") == std::string::npos;
    exitCode = 6;
    if (!whole) {
      return "judging error: EJUDGE_MAX_SCORE is missing or not a whole "
             "number of points from 0 up\n";
    }
    if (outputFails) {
      return "judging error: cannot write the points to standard output\n";
    }
    const size_t first = std::min(max.find_first_not_of('0'), max.size() - 1);
    standardOutput = (code == 0 ? max.substr(first) : "0") + "\n";
    exitCode = exitCodes[code];
    return line;
  }

  void Problem(const Stream& s, int code, const std::string& message) {
    if (s.role == Output) {
      End(code, message);
    } else {
      End(5, ReferenceCut(message + " (" + s.name + ")"));
    }
  }

  void Fetch(Stream& s) {
    const FileSetup& setup = setups[s.role];
    if (setup.failAt >= 0 && s.next >= setup.failAt) {
      if (s.role == Output) {
        End(5, program != Validator
                   ? ReferenceCut("cannot read the file " + s.name)
                   : "cannot read standard input");
      } else {
        Problem(s, 5, "cannot read the file");
      }
      return;
    }
    if (!s.end && s.current == '\n' && s.next > 0) {
      ++s.line;
    }
    if (s.next >= static_cast<int>(setup.bytes.size())) {
      s.end = true;
      return;
    }
    s.current = static_cast<unsigned char>(setup.bytes[s.next++]);
  }

  // A missing input or answer ends the check at its open, with the reason.
  void OpenFile(Stream& s) {
    if (done) {
      return;
    }
    if (!setups[s.role].present) {
      if (s.role != Output) {
        End(5, OpenFailure(s));
      } else if (absentBySystem) {
        End(5, ReferenceCut("cannot open the file " + s.name));
      } else if (s.role == Output) {
        End(2, ReferenceCut("missing file " + s.name));
      }
      return;
    }
    s.end = false;
    Fetch(s);
  }

  // Without an output file the validator has no standard input, which
  // cannot be read.
  void TakeStandardInput(Stream& s) {
    if (done) {
      return;
    }
    if (!setups[s.role].present) {
      End(5, "cannot read standard input");
      return;
    }
    s.end = false;
    Fetch(s);
  }

  void PassBlanks(Stream& s) {
    while (!done && !s.end && Blank(s.current)) {
      Fetch(s);
    }
  }

  // Whether reading the answer's token to its end would meet its failing
  // read, from where the stream is.
  bool AnswerReadFails() const {
    const Stream& s = streams[Answer];
    const FileSetup& setup = setups[Answer];
    if (!setup.present || s.end || setup.failAt < 0) {
      return false;
    }
    size_t at = static_cast<size_t>(s.next);
    size_t i = at - 1;  // the look-ahead's offset
    while (i < setup.bytes.size() && Blank(setup.bytes[i])) {
      ++i;
    }
    while (i < setup.bytes.size() && !Blank(setup.bytes[i])) {
      ++i;
    }
    // Each byte up to the one after the token is fetched, or the end found.
    return static_cast<size_t>(setup.failAt) <= i;
  }

  // A jury's file that could not be opened.
  std::string OpenFailure(const Stream& s) const {
    return ReferenceCut("cannot open the file " + s.name + ": " +
                        (absentBySystem
                             ? "the system refused (no descriptor or memory "
                               "left, or an I/O error)"
                             : "no such file, or a loop of links"));
  }

  bool ReadValue(Stream& s, ReferenceLongInteger* value) {
    PassBlanks(s);
    if (done) {
      return false;
    }
    if (s.end) {
      if (s.role != Output && !setups[s.role].present) {
        End(5, OpenFailure(s));
      } else {
        Problem(s, 2, "unexpected end of the file, expected an integer");
      }
      return false;
    }
    if (s.role == Output) {
      answerMayFailFirst = AnswerReadFails();
      if (answerFailsFirst) {
        Problem(streams[Answer], 5, "cannot read the file");
        return false;
      }
    }
    std::string token;
    while (!done && !s.end && !Blank(s.current)) {
      token += static_cast<char>(s.current);
      Fetch(s);
    }
    if (!done && !ReferenceParseLongInteger(token, value)) {
      const std::string at = "line " + std::to_string(s.line) + ", token 1";
      const std::string found =
          "expected an integer, found \"" + ReferenceShown(token) + "\" (";
      if (s.role == Output) {
        End(2, found + at + ")");
      } else {
        End(5, ReferenceCut(found + ReferenceCut(at + " of " + s.name) + ")"));
      }
    }
    return !done;
  }

  // A value in a wrong answer's message: whole up to 40 characters; else the
  // digits around the first difference from the other value of its sign and
  // length, or its first 20 digits and its length.
  static std::string Shown(const ReferenceLongInteger& value,
                           const ReferenceLongInteger& other) {
    const std::string& digits = value.magnitude;
    const std::string sign = value.negative ? "-" : "";
    if (sign.size() + digits.size() <= 40) {
      return sign + digits;
    }
    const size_t count = digits.size();
    if (value.negative == other.negative && count == other.magnitude.size()) {
      size_t d = 0;
      while (digits[d] == other.magnitude[d]) {
        ++d;
      }
      const size_t from = d < 10 ? 0 : d - 10;
      const size_t to = std::min(count, d + 11);
      return sign + (from > 0 ? "..." : "") + digits.substr(from, to - from) +
             (to < count ? "..." : "") + " (digit " + std::to_string(d + 1) +
             " of " + std::to_string(count) + ")";
    }
    return sign + digits.substr(0, 20) + "... (" + std::to_string(count) +
           " digits)";
  }

  // A folder name too long for any system is left to the end-to-end tests:
  // read a byte at a time by instrumented code, it costs a hundred checks.
  // Every folder of the world takes files; nothing is created before the
  // end.
  void PrepareFeedbackFolder(const std::string& name) {
    if (name.empty()) {
      End(5, "the feedback folder is an empty parameter");
    } else {
      folderReady = true;
      folder = name;
      messagePath = name + "/judgemessage.txt";
    }
  }

  // After the last slash or backslash of the path as a message has it.
  std::string ProgramName() const {
    const std::string path = ReferenceCut(*arguments[0]);
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  void Run() {
    const bool cms = program == Cms;
    const std::string usage =
        cms ? " input correct_output contestant_output"
            : " input_file answer_file feedback_dir < contestant_output";
    if (program == Ejudge && parameters < 3) {
      End(5,
          ReferenceCut("no correct answer file: " + std::to_string(parameters) +
                       " parameters given, and ejudge passes the answer "
                       "only when the problem sets use_corr; usage: " +
                       ReferenceShown(ProgramName()) +
                       " input output correct [info...]"));
      return;
    }
    if (program != Ejudge && (cms ? parameters != 3 : parameters < 3)) {
      End(5, ReferenceCut(
                 "wrong number of parameters: " + std::to_string(parameters) +
                 " given; usage: " + ReferenceShown(ProgramName()) + usage));
      return;
    }
    // ejudge passes the contestant's output before the jury's answer, and
    // what follows them is none of the checker's business.
    streams[Input].name = *arguments[1];
    streams[Answer].name = *arguments[program == Ejudge ? 3 : 2];
    streams[Output].name = program == Ejudge ? *arguments[2]
                           : cms             ? *arguments[3]
                                             : "standard input";
    if (program == Validator) {
      PrepareFeedbackFolder(*arguments[3]);
    }
    // The validator declares no flag: it takes the two of BAPCtools, skips
    // empty arguments and names the first other one.
    for (int i = 4; program == Validator && i <= parameters; ++i) {
      const std::string& flag = *arguments[i];
      if (!flag.empty() && flag != "case_sensitive" &&
          flag != "space_change_sensitive") {
        End(5, ReferenceCut("unknown flag after feedback_dir: \"" +
                            ReferenceShown(ReferenceCut(flag)) + "\""));
        break;
      }
    }
    // The jury's files first, then the output.
    OpenFile(streams[Input]);
    OpenFile(streams[Answer]);
    if (program != Validator) {
      OpenFile(streams[Output]);
    } else {
      TakeStandardInput(streams[Output]);
    }
    ReferenceLongInteger contestant, jury;
    if (!ReadValue(streams[Output], &contestant) ||
        !ReadValue(streams[Answer], &jury)) {
      return;
    }
    const int order = ReferenceCompare(contestant, jury);
    if (order == 0) {
      End(0, "");
    } else {
      End(1, Shown(contestant, jury) +
                 (order < 0 ? " is less than" : " is greater than") +
                 " the jury's " + Shown(jury, contestant));
    }
  }
};

// The programs' mains, as they have them.
int ValidatorMain(int argc, char** argv) {
  StartCheck(argc, argv, ConventionValidator);
  CompareIntegersOfAnySize();
}

int CmsMain(int argc, char** argv) {
  StartCheck(argc, argv, ConventionCms);
  CompareIntegersOfAnySize();
}

int EjudgeMain(int argc, char** argv) {
  StartCheck(argc, argv, ConventionEjudge);
  CompareIntegersOfAnySize();
}

// The library holds the feedback folder from start-up to the verdict, and a
// fresh process holds none: a validator whose folder is refused at start
// leaves it so, whatever the last check did.
void ForgetMessageFile() {
  fuzzWorld.fileCount = 0;
  fuzzWorld.standardInput = -1;
  char empty[] = "";
  char* argv[] = {empty, empty, empty, empty, nullptr};
  FuzzRunProcess(ValidatorMain, 4, argv);
}

std::string Repeated(int count, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < count; ++i) {
    repeated += text;
  }
  return repeated;
}

// What the input chooses from. Control characters, bytes that are not UTF-8
// and names cut at 255 bytes inside a character test the safe line; a long
// program name the cut in the middle. The program's paths:
const std::string Programs[4] = {
    "/usr/bin/intcheck-judge",
    "C:\\judge\\check.exe",
    "",
    "dir/\x1b[2J\xff" + Repeated(70, "\xf0\x9f\x98\x80"),
};

// the input's, the answer's and the output's names:
const std::string Names[4][3] = {
    {"input", "answer", "output"},
    {"tests/01.in", "tests/01.ans", "\xd1\x82\xd0\xb5\xd1\x81\xd1\x82/out"},
    {"in\x7f", "\x1b]0;ans\x07", "out\xc2\x85\xff"},
    {std::string(232, 'i') + "\xd0\xb6\xd0\xb6",
     std::string(205, 'a') + "\xd0\xb6\xd0\xb6\xd0\xb6",
     std::string(241, 'o') + "\xd0\xb6\xd0\xb6"},
};

// the feedback folders, and the arguments after one, then the second:
const std::string Folders[8] = {
    "feedback",
    "",
    "fb\x1b[2J\xc3\xa9\xff",
    std::string(300, 'f'),
    "/judging/run 7/feedback/",
    ".",
    "C:\\judging\\feedback",
    "feedback",
};

const std::string Extras[4] = {"case_sensitive", "", "\x1b[2J\xff",
                               std::string(100, 'f')};
const std::string Flags[2] = {"1e-6", "space_change_sensitive"};

// EJUDGE_MAX_SCORE as a scoring problem may have it: missing, whole numbers
// (the longest taken, leading zeros), and what is no whole number of points.
const char* const MaxScores[8] = {
    nullptr, "100", "0", "", "999999999999999999", "1000000000000000000",
    "12a",   "007"};

}  // namespace

// Layout: the call, the files, the faults, the chunk, three read-failure
// offsets, the lengths of the input and the answer (16 bits each), then the
// input, the answer and, to the end, the output. The call: bit 0 runs the
// CMS checker, or with bit 0 of the faults the ejudge one, else the
// validator; bits 1 to 3 the number of parameters (6 and 7 give 3); bits 4
// and 5 the program's path; bits 6 and 7 the files' names. The files: bits 0
// to 2 make input, answer and output present, bit 3 makes a missing file's
// open fail by the system, bits 4 to 6 choose the feedback folder. The
// faults: bits 0 to 4 make the create, write and close of judgemessage.txt's
// temporary file fail, and every write to standard output and to standard
// error; bits 5 and 6 choose the argument after feedback_dir (after correct
// for ejudge); bit 7 makes the temporary file's taking the name fail. Bit 7
// of the files chooses the argument after that one. The environment, which
// only ejudge reads, holds EJUDGE=1 and EJUDGE_MAX_SCORE as bits 4 to 6 of
// the files choose; bit 7 of the files sets EJUDGE_SCORING_CHECKER to 1, or
// else bit 1 of the faults sets it empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t Header = 11;
  if (size < Header) {
    return 0;
  }
  const uint8_t call = data[0];
  const uint8_t files = data[1];
  const uint8_t faults = data[2];
  Model model;
  model.program = (call & 1) == 0 ? Validator : (faults & 1) ? Ejudge : Cms;
  const int shape = (call >> 1) & 7;
  model.parameters = shape <= 5 ? shape : 3;
  const std::string(&names)[3] = Names[call >> 6];
  const bool ejudge = model.program == Ejudge;
  const std::string* const arguments[6] = {
      &Programs[(call >> 4) & 3],
      &names[Input],
      ejudge ? &names[Output] : &names[Answer],
      ejudge                 ? &names[Answer]
      : model.program == Cms ? &names[Output]
                             : &Folders[(files >> 4) & 7],
      &Extras[(faults >> 5) & 3],
      &Flags[files >> 7]};
  for (int i = 0; i < 6; ++i) {
    model.arguments[i] = arguments[i];
  }
  model.absentBySystem = files & 8;
  // ejudge writes no file: one it created would show.
  model.createFails = !ejudge && (faults & 1);
  model.writeFails = faults & 2;
  model.closeFails = faults & 4;
  model.replaceFails = faults & 128;
  model.outputFails = faults & 8;
  model.errorFails = faults & 16;
  TakeFileSetups(data, size, Header, 4, 7, model.setups);
  for (int i = 0; i < 3; ++i) {
    model.setups[i].present = files & (1 << i);
  }

  if (model.program == Validator) {
    ForgetMessageFile();
  }
  fuzzWorld.fileCount = 0;
  fuzzWorld.standardInput = -1;
  for (int i = 0; i < 3; ++i) {
    if (!model.setups[i].present) {
      continue;
    }
    const int index = AddFuzzFile(model.setups[i], names[i].c_str());
    if (i == Output && model.program == Validator) {
      fuzzWorld.standardInput = index;
    }
  }
  fuzzWorld.chunk = data[3] == 0 ? CheckStream::BufferSize : data[3];
  fuzzWorld.absentBySystem = model.absentBySystem;
  fuzzWorld.createFails = model.createFails;
  fuzzWorld.writeFails = model.writeFails;
  fuzzWorld.closeFails = model.closeFails;
  fuzzWorld.replaceFails = model.replaceFails;
  fuzzWorld.standardOutputFails = model.outputFails;
  fuzzWorld.standardErrorFails = model.errorFails;
  model.scoring = (files & 128) ? "1" : (faults & 2) ? "" : nullptr;
  model.maxScore = MaxScores[(files >> 4) & 7];
  static std::string scoringSetting, maxScoreSetting;
  fuzzWorld.environmentCount = 0;
  fuzzWorld.environment[fuzzWorld.environmentCount++] = "EJUDGE=1";
  if (model.scoring != nullptr) {
    scoringSetting = std::string("EJUDGE_SCORING_CHECKER=") + model.scoring;
    fuzzWorld.environment[fuzzWorld.environmentCount++] =
        scoringSetting.c_str();
  }
  if (model.maxScore != nullptr) {
    maxScoreSetting = std::string("EJUDGE_MAX_SCORE=") + model.maxScore;
    fuzzWorld.environment[fuzzWorld.environmentCount++] =
        maxScoreSetting.c_str();
  }

  char* argv[7] = {};
  for (int i = 0; i <= model.parameters; ++i) {
    argv[i] = const_cast<char*>(arguments[i]->c_str());
  }
  ResetLibrary();
  int (*const mains[])(int, char**) = {ValidatorMain, CmsMain, EjudgeMain};
  const int exitCode =
      FuzzRunProcess(mains[model.program], model.parameters + 1, argv);
  Model alternative = model;
  model.Run();
  alternative.answerFailsFirst = true;
  alternative.Run();

  const auto text = [](const FuzzCapture& capture) {
    return std::string(capture.bytes, capture.count);
  };
  const std::string createdPath(fuzzWorld.createdPath,
                                fuzzWorld.createdPathLength);
  const std::string replacedPath(fuzzWorld.replacedPath,
                                 fuzzWorld.replacedPathLength);
  const auto matches = [&](const Model& m) {
    return exitCode == m.exitCode &&
           text(fuzzWorld.standardOutput) == m.standardOutput &&
           text(fuzzWorld.standardError) == m.standardError &&
           fuzzWorld.created == m.created &&
           (!m.created || (createdPath == m.createdPath &&
                           text(fuzzWorld.written) == m.written)) &&
           fuzzWorld.replaced == m.replaced &&
           (!m.replaced || replacedPath == m.messagePath) &&
           fuzzWorld.removed == m.removed && fuzzWorld.console.count == 0;
  };
  if (!matches(model) && model.answerMayFailFirst && matches(alternative)) {
    return 0;
  }
  if (!matches(model)) {
    fprintf(stderr,
            "exit %d, expected %d\nstdout   \"%s\"\nexpected \"%s\"\n"
            "stderr   \"%s\"\nexpected \"%s\"\n"
            "judgemessage.txt %d \"%s\": \"%s\"\n"
            "expected         %d \"%s\": \"%s\"\n"
            "named %d \"%s\", removed %d; expected %d \"%s\", %d\n"
            "console \"%s\"\n",
            exitCode, model.exitCode,
            Printable(text(fuzzWorld.standardOutput)).c_str(),
            Printable(model.standardOutput).c_str(),
            Printable(text(fuzzWorld.standardError)).c_str(),
            Printable(model.standardError).c_str(), fuzzWorld.created,
            Printable(createdPath).c_str(),
            Printable(text(fuzzWorld.written)).c_str(), model.created,
            Printable(model.createdPath).c_str(),
            Printable(model.written).c_str(), fuzzWorld.replaced,
            Printable(replacedPath).c_str(), fuzzWorld.removed, model.replaced,
            Printable(model.messagePath).c_str(), model.removed,
            Printable(text(fuzzWorld.console)).c_str());
    abort();
  }
  return 0;
}

}  // namespace intcheck
