#pragma once

// What a program says of itself when asked rather than called to check.

namespace intcheck {

// The project's version. The build reads it from here, so that it is written
// once, in the sources a judge builds too.
inline constexpr char Version[] = "1.1.0";

// Answers "--help" (help, as given) and "--version" (the program's name and
// the project's version), each only as the one argument, on standard output,
// and ends the process with exit 0; otherwise returns and does nothing.
// Called before StartCheck.
void AnswerHelpAndVersion(int argc, char** argv, const char* name,
                          const char* help);

}  // namespace intcheck
