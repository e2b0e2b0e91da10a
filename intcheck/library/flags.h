#pragma once

// The flags a checker takes: in the problem package format, the arguments
// after the feedback folder (from validator_flags, output_validator_flags or
// output_validator_args). A checker declares them before StartCheck; the
// command line then binds them.

namespace intcheck {

// One flag a checker takes: its name, and whether the next argument is its
// value ("float_tolerance 1e-6") or it stands alone ("case_sensitive").
struct Flag {
  const char* name;
  bool takesValue;
};

// The two flags BAPCtools gives every output validator when it checks the
// answer files, always accepted: a checker may ask for them, and may ignore
// them.
inline constexpr char FlagCaseSensitive[] = "case_sensitive";
inline constexpr char FlagSpaceChangeSensitive[] = "space_change_sensitive";

// Declares the flags the checker takes besides the two above; called before
// StartCheck, at most once. The array must outlive the check.
void DeclareFlags(const Flag* flags, int count);
template <int N>
void DeclareFlags(const Flag (&flags)[N]) {
  DeclareFlags(flags, N);
}

// Whether the flag was given. Asking for a flag that was not declared is a
// checker error.
bool FlagGiven(const char* name);

// The value given with a flag that takes one, as given; nullptr when the flag
// was not given.
const char* FlagValue(const char* name);

}  // namespace intcheck
