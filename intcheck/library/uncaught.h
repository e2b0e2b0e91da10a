#pragma once

// The setter's faults that end a checker before its verdict: an exception
// that nothing caught and a call of abort (a failed assert among them).
// Internal to the library.

namespace intcheck {

// Has either end the check with a checker error in the active convention's
// way, the exception's what() in the message where it has one. Part of
// StartCheck.
void CatchSetterFaults();

}  // namespace intcheck
