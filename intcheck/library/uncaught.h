#pragma once

// The setter's faults that end a checker before its verdict: an exception
// that nothing caught and a call of abort (a failed assert among them).
// Internal to the library.

namespace intcheck {

// Has a call of abort end the check with a checker error in the active
// convention's way. Part of every start-up (BeginCheck).
void CatchAborts();

// Has std::terminate end the check the same way, the what() of an
// exception that nothing caught in the message where it has one. Part of
// StartCheck and of the interactors' start-ups, not of
// StartCheckThrowingNothing: it links in the exception run-time, whose
// emergency pool is allocated before main.
void CatchUncaughtExceptions();

}  // namespace intcheck
