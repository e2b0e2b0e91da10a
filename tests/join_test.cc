// intcheck-join and intcheck_join(), as a jury uses them: the README's
// checkers joined into validator folders by the build (tests/joined/), each
// built as the judges build it and judged as they call it, "run input
// answer feedback_dir < output", held to its exit code and judgemessage.txt;
// the program writing what the CMake function writes; what it refuses, and
// how it says so; and a validator folder under a judge's low limit of open
// files, where no shell can start.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"

namespace intcheck {

namespace {

namespace fs = std::filesystem;

const std::string JoinPath = JOIN_PATH;
const std::string JoinedDir = JOINED_DIR;
const std::string BundledDir = BUNDLED_DIR;
const std::string SourceDir = SOURCE_DIR;

struct Judged {
  int exitCode = -1;
  std::string message;  // judgemessage.txt; empty when there is none
  std::string error;    // standard error
  std::string faults;   // what else went wrong: stdout, other files
};

// Runs a validator as the judges do, in a fresh folder with a fresh
// feedback folder; input, output and answer are the files' bytes.
Judged Judge(const std::string& program, const std::string& input,
             const std::string& output, const std::string& answer,
             RunOptions options = {}) {
  TempDir dir;
  dir.Write("input", input);
  dir.Write("answer", answer);
  options.standardInput = dir.Write("output", output);
  fs::create_directory(dir / "feedback");
  const RunResult run =
      ::Run(program, {"input", "answer", "feedback/"}, dir.path(), options);
  Judged judged;
  judged.exitCode = run.exitCode;
  judged.message = ReadFile(dir / "feedback/judgemessage.txt");
  judged.error = run.stderrBytes;
  if (FileExists(dir / "feedback/judgemessage.txt") && judged.message.empty()) {
    judged.faults += "an empty judgemessage.txt; ";
  }
  if (!run.stdoutBytes.empty()) {
    judged.faults += "standard output: " + Escaped(run.stdoutBytes) + "; ";
  }
  for (const auto& entry : fs::directory_iterator(dir / "feedback")) {
    if (entry.path().filename() != "judgemessage.txt") {
      judged.faults += "also wrote " + entry.path().string() + "; ";
    }
  }
  // A verdict goes to judgemessage.txt alone (a plain acceptance nowhere); a
  // judging error to standard error too, and there alone when the folder
  // cannot take it.
  const bool verdict = judged.exitCode == 42 || judged.exitCode == 43;
  if (verdict
          ? !run.stderrBytes.empty()
          : run.stderrBytes.empty() || (!judged.message.empty() &&
                                        run.stderrBytes != judged.message)) {
    judged.faults += "standard error: " + Escaped(run.stderrBytes) + "; ";
  }
  return judged;
}

// The folder's run once its build has run, the lone source as problemtools
// builds it, and as DOMjudge does (tests/joined/CMakeLists.txt).
std::vector<std::string> BuiltPrograms(const std::string& checker) {
  return {JoinedDir + "/" + checker + "-built/run",
          JoinedDir + "/problemtools/" + checker,
          JoinedDir + "/domjudge/" + checker + "/run"};
}

TEST(JoinTest, EachJudgesBuildOfAJoinedCheckerJudgesAsTheCheckerDoes) {
  struct Case {
    const char* checker;
    const char* input;
    const char* output;
    const char* answer;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"main", "", "yes\n", "yes\n", 42, ""},
      {"main", "", "no\n", "yes\n", 43,
       "wrong answer: \u041d\u0435 \u0442\u043e "
       "\u0441\u043b\u043e\u0432\u043e: no\n"},  // UTF-8, its comment
      {"main", "", "yes\nmore\n", "yes\n", 43,
       "format error: more than blanks after the value\n"},
      {"int64_checker", "", "+0009223372036854775807\n",
       "9223372036854775807\n", 42, ""},
      {"int64_checker", "", "-9223372036854775808\n", "9223372036854775807\n",
       43,
       "wrong answer: -9223372036854775808 is less than the jury's "
       "9223372036854775807\n"},
      {"int64_checker", "", "1\n", "x\n", 1,
       "judging error: expected an integer, found \"x\" (line 1, token 1 of "
       "answer)\n"},
      {"one_source", "", "yes\n", "yes\n", 42, ""},
      {"one_source", "", "no\n", "yes\n", 43,
       "wrong answer: not the jury's word\n"},
      {"min_max_checker", "", "1 123456789012345678901234567890\n",
       "1 123456789012345678901234567890\n", 42, ""},
      {"min_max_checker", "", "1 99\n", "1 100\n", 43,
       "wrong answer: max: 99 is less than the jury's 100\n"},
      {"permutation_checker", "3\n", "3 1 2\n", "", 42, ""},
      {"permutation_checker", "3\n", "1 2\n", "", 43,
       "format error: the 3rd value of the permutation: unexpected end of "
       "the data, expected a 64-bit integer (line 2, token 3)\n"},
      {"yes_no_checker", "", "yes 5\n", "YES 5\n", 42, ""},
      {"yes_no_checker", "", "no 5\n", "YES 5\n", 43,
       "wrong answer: the reply: no instead of YES\n"},
      {"float_checker", "1\n", "0.3000001\n", "0.3\n", 42, ""},
      {"float_checker", "1\n", "0.300002\n", "0.3\n", 43,
       "wrong answer: the 1st value of the answer: 0.300002 is not within "
       "the tolerance of the jury's 0.3: the difference 2.00000e-6 exceeds "
       "0.000001, the relative difference 6.66667e-6 exceeds 0.000001\n"},
  };
  for (const Case& c : cases) {
    for (const std::string& program : BuiltPrograms(c.checker)) {
      SCOPED_TRACE(program + " on " + Escaped(c.output));
      const Judged judged = Judge(program, c.input, c.output, c.answer);
      EXPECT_EQ(c.exitCode, judged.exitCode);
      EXPECT_EQ(c.message, judged.message);
      EXPECT_EQ("", judged.faults);
    }
  }
}

// The program joins a checker as the CMake function does: run from the top
// of the tree on the same source, it writes the same three files.
TEST(JoinTest, TheProgramWritesTheFolderTheFunctionWrites) {
  const std::vector<std::string> checkers = {"main", "permutation_checker"};
  for (const std::string& checker : checkers) {
    SCOPED_TRACE(checker);
    TempDir out;
    const RunResult run = ::Run(
        JoinPath, {"tests/installed_checker/" + checker + ".cc", out / "f"},
        SourceDir);
    ASSERT_EQ(0, run.exitCode) << run.stderrBytes;
    EXPECT_EQ("", run.stderrBytes + run.stdoutBytes);
    for (const std::string& file :
         {checker + ".cc", std::string("build"), std::string("run")}) {
      EXPECT_EQ(ReadFile(JoinedDir + "/" + checker + "/" + file),
                ReadFile(out / ("f/" + file)))
          << file;
    }
    EXPECT_EQ(0755, static_cast<int>(fs::status(out / "f/run").permissions() &
                                     fs::perms::mask));
  }
}

// A checker's own header is joined once, where it is first included, and
// the library's rooms its sources reach come along: a checker of two
// sources that share a header compiles warning-free as one file.
TEST(JoinTest, JoinsTheCheckersOwnSourcesAndHeadersOnce) {
  TempDir dir;
  fs::create_directory(dir / "local");
  dir.Write("local/shared.h",
            "#pragma once\n#include <intcheck/readers/readers.h>\n"
            "int Twice(int value);\n");
  dir.Write("local/twice.cc",
            "#include \"shared.h\"\nint Twice(int value) { return 2 * value; "
            "}\n");
  dir.Write(
      "local/main.cc",
      "#include \"shared.h\"\n"
      "#include \"intcheck/library/command_line.h\"\n"
      "#include <intcheck/library/verdict.h>\n"
      "using namespace intcheck;\n"
      "int main(int argc, char** argv) {\n"
      "  StartCheck(argc, argv);\n"
      "  Finish(Twice(2) == 4 ? VerdictOk : VerdictWrongAnswer, u8\"\");\n"
      "}\n");
  const RunResult run = ::Run(JoinPath,
                              {"--name", "pair", "--depfile", "pair.d",
                               "local/main.cc", "local/twice.cc", "out"},
                              dir.path());
  ASSERT_EQ(0, run.exitCode) << run.stderrBytes;
  const std::string joined = ReadFile(dir / "out/pair.cc");
  const auto count = [&joined](const std::string& piece) {
    int n = 0;
    for (size_t at = joined.find(piece); at != std::string::npos;
         at = joined.find(piece, at + 1)) {
      n++;
    }
    return n;
  };
  EXPECT_EQ(1, count("#line 1 \"local/shared.h\"\n"));
  EXPECT_EQ(1, count("#line 1 \"intcheck/readers/readers.cc\"\n"));
  EXPECT_EQ(1, count("#line 1 \"intcheck/readers/readers.h\"\n"));
  EXPECT_EQ(0, count("intcheck/compare/"));
  EXPECT_EQ(1, count("\n#define INTCHECK_CONVENTION ConventionValidator\n"));
  // The dependency file names every file read, absolute, the checker's own
  // header among them, for the make or ninja rule of the joined file.
  std::istringstream dependencies(ReadFile(dir / "pair.d"));
  std::set<std::string> named;
  std::string target;
  dependencies >> target;
  for (std::string word; dependencies >> word;) {
    named.insert(word);
  }
  EXPECT_EQ(dir / "out/pair.cc:", target);
  for (const std::string& file :
       {dir / "local/shared.h", dir / "local/twice.cc", dir / "local/main.cc",
        SourceDir + "/intcheck/readers/readers.h",
        SourceDir + "/intcheck/text/short_text.cc"}) {
    EXPECT_EQ(1u, named.count(file)) << file;
  }
  EXPECT_LT(joined.find("#line 1 \"intcheck/text/short_text.cc\""),
            joined.find("#line 1 \"local/main.cc\""));
  const RunResult compiled = ::Run(GXX_PATH,
                                   {"-std=c++20", "-Wall", "-Wextra", "-Werror",
                                    "out/pair.cc", "-o", "pair"},
                                   dir.path());
  ASSERT_EQ(0, compiled.exitCode) << compiled.stderrBytes;
  const Judged judged = Judge(dir / "pair", "", "", "");
  EXPECT_EQ(42, judged.exitCode);
  EXPECT_EQ("", judged.message);
  EXPECT_EQ("", judged.faults);
}

// --convention and -D reach the joined source before the library's code:
// the same checker joined for CMS answers as a CMS checker.
TEST(JoinTest, TheConventionAndDefinitionsComeBeforeTheLibrary) {
  TempDir dir;
  const RunResult run =
      ::Run(JoinPath,
            {"--convention", "cms", "-DWORD_LIMIT=20", "-DWITH_NOTE",
             SourceDir + "/tests/installed_checker/one_source.cc", "out"},
            dir.path());
  ASSERT_EQ(0, run.exitCode) << run.stderrBytes;
  const std::string joined = ReadFile(dir / "out/one_source.cc");
  const std::string head =
      "#define INTCHECK_CONVENTION ConventionCms\n#define WORD_LIMIT 20\n"
      "#define WITH_NOTE\n#line 1 \"intcheck/text/short_text.cc\"\n";
  EXPECT_NE(std::string::npos, joined.find("\n\n" + head))
      << joined.substr(0, 2000);
  const RunResult compiled = ::Run(
      GXX_PATH, {"-std=c++20", "out/one_source.cc", "-o", "cms"}, dir.path());
  ASSERT_EQ(0, compiled.exitCode) << compiled.stderrBytes;
  dir.Write("input", "");
  dir.Write("answer", "yes\n");
  dir.Write("output", "no\n");
  const RunResult judged =
      ::Run(dir / "cms", {"input", "answer", "output"}, dir.path());
  EXPECT_EQ(0, judged.exitCode);
  EXPECT_EQ("0.0\n", judged.stdoutBytes);
  EXPECT_EQ(
      "translate:wrong\nADMIN_MESSAGE: wrong answer: not the jury's word\n",
      judged.stderrBytes);
}

// A validator of data joined for each of its conventions: the joined
// source starts it in that convention, so the same data gets that
// convention's exit codes and the reason on standard error.
TEST(JoinTest, JoinsAValidatorOfDataForEachOfItsConventions) {
  struct Case {
    const char* convention;
    const char* enumerator;
    bool answer;  // the data is the answer, the input file an argument
    int valid;
    int invalid;
    int fault;
  };
  const Case cases[] = {
      {"input_validator", "ConventionInputValidator", false, 42, 43, 1},
      {"answer_validator", "ConventionAnswerValidator", true, 42, 43, 1},
      {"plain_validator", "ConventionPlainValidator", false, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.convention);
    TempDir dir;
    const RunResult run = ::Run(
        JoinPath,
        {"--convention", c.convention, "--name", "validate",
         SourceDir + "/tests/validator_program/validator_program.cc", "out"},
        dir.path());
    ASSERT_EQ(0, run.exitCode) << run.stderrBytes;
    const std::string joined = ReadFile(dir / "out/validate.cc");
    EXPECT_NE(std::string::npos,
              joined.find(std::string("\n#define INTCHECK_CONVENTION ") +
                          c.enumerator + "\n"));
    const RunResult compiled =
        ::Run(GXX_PATH, {"-std=c++20", "out/validate.cc", "-o", "validate"},
              dir.path());
    ASSERT_EQ(0, compiled.exitCode) << compiled.stderrBytes;
    dir.Write("input", "5\n");
    struct Call {
      const char* data;
      std::vector<std::string> args;
      int exitCode;
      const char* stderrBytes;
    };
    const Call calls[] = {
        {"7\n", {}, c.valid, ""},
        {"+7\n",
         {},
         c.invalid,
         "invalid: n: \"+7\" is not written canonically: a plus sign (line 1, "
         "column 1)\n"},
        {"7\n",
         {"--strict"},
         c.fault,
         "validator error: unknown argument \"--strict\": the validator "
         "declares no such flag\n"},
    };
    for (const Call& call : calls) {
      SCOPED_TRACE(call.data);
      RunOptions options;
      options.standardInput = dir.Write("data", call.data);
      std::vector<std::string> args = call.args;
      if (c.answer) {
        args.insert(args.begin(), "input");
      }
      const RunResult judged =
          ::Run(dir / "validate", args, dir.path(), options);
      EXPECT_EQ(call.exitCode, judged.exitCode);
      EXPECT_EQ(call.stderrBytes, judged.stderrBytes);
      EXPECT_EQ("", judged.stdoutBytes);
    }
  }
}

TEST(JoinTest, RefusesWhatItCannotJoinAndSaysWhatToDo) {
  TempDir dir;
  dir.Write("unknown_header.cc",
            "#include <intcheck/library/verdict.h>\n"
            "#include <intcheck/library/no_such_header.h>\nint main() {}\n");
  dir.Write("not_on_the_library.cc", "#include <cstdio>\nint main() {}\n");
  dir.Write("missing_own_header.cc",
            "#include <intcheck/library/verdict.h>\n#include \"mine.h\"\n"
            "int main() {}\n");
  dir.Write("checker.cc", "#include <intcheck/library/verdict.h>\n");
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* says;  // a part of the one message on standard error
  };
  const Case cases[] = {
      {{"unknown_header.cc", "out"},
       1,
       "unknown_header.cc:2: <intcheck/library/no_such_header.h> is not a "
       "header of the library"},
      {{"not_on_the_library.cc", "out"},
       1,
       "not_on_the_library.cc includes no header of the intcheck library"},
      {{"missing_own_header.cc", "out"},
       1,
       "missing_own_header.cc:2: \"mine.h\" is neither beside "
       "missing_own_header.cc nor a header of the library"},
      {{"no_such_file.cc", "out"}, 1, "no_such_file.cc cannot be read"},
      {{"checker.cc", "checker.cc", "out"}, 1, "checker.cc is given twice"},
      {{"checker.cc"}, 2, "give the checker's source and the folder"},
      {{"--name", "run", "checker.cc", "out"}, 2, "cannot name the program"},
      {{"--name", "a/b", "checker.cc", "out"}, 2, "cannot name the program"},
      {{"--convention", "kattis", "checker.cc", "out"},
       2,
       "unknown convention 'kattis'"},
      {{"--verbose", "checker.cc", "out"}, 2, "unknown option --verbose"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const RunResult run = ::Run(JoinPath, c.args, dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode);
    EXPECT_NE(std::string::npos, run.stderrBytes.find(c.says))
        << run.stderrBytes;
    EXPECT_EQ("", run.stdoutBytes);
    EXPECT_FALSE(FileExists(dir / "out")) << "a folder was written";
  }
}

TEST(JoinTest, AnswersHelpAndVersion) {
  const RunResult help = ::Run(JoinPath, {"--help"}, SourceDir);
  EXPECT_EQ(0, help.exitCode);
  EXPECT_EQ(0u, help.stdoutBytes.find("usage: intcheck-join "));
  EXPECT_EQ("", help.stderrBytes);
  const RunResult version = ::Run(JoinPath, {"--version"}, SourceDir);
  EXPECT_EQ(0, version.exitCode);
  EXPECT_EQ(std::string("intcheck-join ") + PROJECT_VERSION + "\n",
            version.stdoutBytes);
}

// A judge may run validators with few descriptors to spare. The shell that
// would run a run script cannot start at 4 (dash moves the script's
// descriptor to 10 and up); the run of a built folder is the program
// itself, which starts and tells its own judging error when it cannot open
// the files it needs (input and answer; the feedback file is made only at
// the end), and its verdict with 6.
TEST(ValidatorFolderTest, RunsUnderALowLimitOfOpenFiles) {
  const std::string tests = fs::path(JoinedDir).parent_path();
  struct Case {
    std::string run;
    const char* output;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {tests + "/single_file_built/run", "5\n", 42, ""},
      {tests + "/single_file_tokens_built/run", "5\n", 42, ""},
      {JoinedDir + "/one_source-built/run", "6\n", 43,
       "wrong answer: not the jury's word\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    RunOptions options;
    options.openFilesLimit = 3;
    const Judged few = Judge(c.run, "", c.output, "5\n", options);
    EXPECT_EQ(1, few.exitCode);
    // The input, opened first, finds no descriptor left, and neither does
    // judgemessage.txt: the reason is on standard error.
    EXPECT_EQ(0u, few.error.find("judging error: cannot open the file "
                                 "input: the system refused"))
        << few.error;
    EXPECT_EQ("", few.message);
    EXPECT_EQ("", few.faults);
    options.openFilesLimit = 6;
    const Judged enough = Judge(c.run, "", c.output, "5\n", options);
    EXPECT_EQ(c.exitCode, enough.exitCode);
    EXPECT_EQ(c.message, enough.message);
    EXPECT_EQ("", enough.faults);
  }
}

// Where build cannot put the program in place of the run script (here: no
// mv on the PATH), it says so, and the script starts the program; a run
// script whose program is not built says that.
TEST(ValidatorFolderTest, RunStaysAScriptWhereBuildCannotReplaceIt) {
  TempDir dir;
  fs::copy(BundledDir + "/intcheck-validator", dir / "folder",
           fs::copy_options::recursive);
  const RunResult unbuilt =
      ::Run(dir / "folder/run", {"input", "answer", "f"}, dir.path());
  EXPECT_EQ(1, unbuilt.exitCode);
  EXPECT_NE(std::string::npos,
            unbuilt.stderrBytes.find("intcheck-validator is not built: the "
                                     "judge runs build"))
      << unbuilt.stderrBytes;
  fs::create_directory(dir / "tools");
  dir.Write("tools/c++",
            std::string("#!/bin/sh\nPATH=/usr/bin:/bin exec ") + GXX_PATH +
                " \"$@\"\n",
            0755);
  RunOptions options;
  options.environment = {"PATH=" + (dir / "tools")};
  const RunResult build =
      ::Run("/bin/sh", {dir / "folder/build"}, dir.path(), options);
  EXPECT_EQ(0, build.exitCode);
  EXPECT_NE(std::string::npos,
            build.stderrBytes.find("cannot put it in place of the run script"))
      << build.stderrBytes;
  EXPECT_EQ("#!/bin/sh", ReadFile(dir / "folder/run").substr(0, 9));
  const Judged judged = Judge(dir / "folder/run", "", "5\n", "6\n");
  EXPECT_EQ(43, judged.exitCode);
  EXPECT_EQ("wrong answer: 5 is less than the jury's 6\n", judged.message);
}

// The build puts the program itself in place of run, in the bundled
// folders as in a joined one.
TEST(ValidatorFolderTest, BuildPutsTheProgramInPlaceOfRun) {
  const std::string tests = fs::path(JoinedDir).parent_path();
  for (const std::string& run : {tests + "/single_file_built/run",
                                 tests + "/single_file_tokens_built/run",
                                 JoinedDir + "/float_checker-built/run"}) {
    SCOPED_TRACE(run);
    EXPECT_EQ(
        "\x7f"
        "ELF",
        ReadFile(run).substr(0, 4));
  }
}

}  // namespace

}  // namespace intcheck
