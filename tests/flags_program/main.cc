// A validator of the test suite that takes flags: the switch "lenient" and
// "limit", which takes a value. It accepts every check, saying which flags
// it was given, in the order "case_sensitive space_change_sensitive lenient
// limit=VALUE"; an input file that says "undeclared" asks for a flag it
// never declared, "switch_value" for the value of a switch.

#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/flags.h>
#include <intcheck/library/verdict.h>

using namespace intcheck;

constexpr Flag Flags[] = {{"lenient", false}, {"limit", true}};

int main(int argc, char** argv) {
  DeclareFlags(Flags);
  StartCheck(argc, argv, ConventionValidator);
  const ShortText asked = inputStream.RestIsBlank()
                              ? ShortText{}
                              : inputStream.ReadToken(BlankChars, BlankChars);
  if (asked == Text(u8"undeclared")) {
    FlagGiven("float_tolerance");
  } else if (asked == Text(u8"switch_value")) {
    FlagValue("lenient");
  }
  const char* const switches[] = {FlagCaseSensitive, FlagSpaceChangeSensitive,
                                  "lenient"};
  Comment given;
  for (const char* name : switches) {
    if (FlagGiven(name)) {
      given.Append(name).Append(' ');
    }
  }
  if (FlagGiven("limit")) {
    given.Append("limit=").Append(FlagValue("limit"));
  }
  Finish(VerdictOk, given);
}
