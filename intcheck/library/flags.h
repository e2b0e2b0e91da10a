#pragma once

// The flags a checker takes: in the problem package format, the arguments
// after the feedback folder (from validator_flags, output_validator_flags or
// output_validator_args); for a validator of data, its arguments (from
// input_validator_args or answer_validator_args, then a test case's args).
// A checker declares them before StartCheck; the command line then binds
// them. The other conventions take no flags: there none is ever given.

namespace intcheck {

// One flag a checker takes: its name, and whether the next argument is its
// value ("float_tolerance 1e-6") or it stands alone ("case_sensitive").
struct Flag {
  const char* name;
  bool takesValue;
};

// The most flags a checker may declare.
inline constexpr int FlagCapacity = 32;

// The two flags BAPCtools gives every output validator when it checks the
// answer files, always accepted, as flags without a value: a checker may ask
// for them, and may ignore them.
inline constexpr char FlagCaseSensitive[] = "case_sensitive";
inline constexpr char FlagSpaceChangeSensitive[] = "space_change_sensitive";

// Declares the flags the checker takes besides the two above; called before
// StartCheck, at most once. The array must outlive the check. A declaration
// that breaks these rules, holds more than FlagCapacity flags, a flag without
// a name or a name twice (either of the two above included) is a checker
// error, reported when the flags are bound or first asked for.
void DeclareFlags(const Flag* flags, int count);
template <int N>
void DeclareFlags(const Flag (&flags)[N]) {
  DeclareFlags(flags, N);
}

// Whether the flag was given. Asking for a flag that was not declared, or
// before StartCheck, is a checker error.
bool FlagGiven(const char* name);

// The value given with a flag that takes one, as given; nullptr when the flag
// was not given. Asking for the value of a flag declared without one is a
// checker error.
const char* FlagValue(const char* name);

// Binds a validator of data's parameters from number first on, in the
// forms juries write: "name", "--name", and for a flag with a value
// "name=value", "--name=value", "name value" or "--name value"; an empty one
// is skipped. "--constraints_file PATH" (or "=PATH") is the library's own:
// it sets constraintsPath (bounds.h). An undeclared flag, a value given to
// a flag without one, a flag with a value given twice or one without its
// value is a fault of the call that names it. Part of StartCheck in those
// conventions.
void BindValidatorArguments(int first);

// Binds the process's parameters from number first on as flags: an empty
// one is skipped (a flags setting split on single spaces gives one for a
// double space), and so is one between a flag and its value; a flag without
// a value given twice counts once. An undeclared flag, a flag with a value
// given twice or one without its value at the end is a checker error that
// names it. Part of StartCheck in the package format's convention.
void BindFlags(int first);

}  // namespace intcheck
