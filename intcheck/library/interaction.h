#pragma once

// An interactor: a checker that talks with the contestant's program while it
// runs. It reads the input and the answer as a checker does; the
// contestant's output (outputStream) is read lazily, a byte no sooner than
// the interactor asks for it, and what the interactor says goes to the
// contestant through the channel, a message at a time, whole and flushed:
//
//   StartInteraction(argc, argv);
//   const int64_t secret = ReadInt64(answerStream, "secret");
//   SendLine(ReadInt64(inputStream, "n"));
//   for (int asked = 1;; ++asked) {
//     const int64_t guess = ReadInt64(outputStream, "guess");
//     if (guess == secret) {
//       SendLine("correct");
//       Finish(VerdictOk, Message(asked, " guesses"));
//     }
//     if (asked == 30) {
//       Finish(VerdictWrongAnswer, "more than 30 guesses");
//     }
//     SendLine(guess < secret ? "higher" : "lower");
//   }
//
// The build chooses the judge as it does for a checker (BuiltConvention).
// The problem package format (ConventionValidator: problemtools, DOMjudge,
// BAPCtools) calls "interactor input answer feedback_dir [arguments]" with
// the contestant's output on standard input and its input on standard
// output. CMS (ConventionCms) calls a Communication manager "manager u0_to_m
// m_to_u0 [u1_to_m m_to_u1 ...]", a pair of named pipes for each contestant
// process, with the input on standard input and no answer file. ejudge
// (ConventionEjudge) calls "interactor input output_file [correct] [pid]
// [info]" with the contestant on standard input and output; the verdict's
// line also goes to output_file, for CheckInteractionVerdict. The classic
// call has no interactor.
//
// Nothing here allocates. A contestant that stops reading is never a signal
// or a hang, and a contestant that reads to the end is never left waiting:
// every way the check ends closes the channel first.

#include <cstdint>

#include <intcheck/library/check_stream.h>
#include <intcheck/library/comment.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/verdict.h>

namespace intcheck {

// Starts an interactor, first of all in its main, as StartCheck starts a
// checker: the command line (the jury's files checked at start, the
// feedback folder with or without a trailing separator, the flags after
// it), but the contestant's output is not read until the interactor reads
// it, a broken pipe is no signal, and the channel to the contestant is made
// ready. The transcript of the interaction starts here. In a convention
// without interactors, a checker error that says so.
void StartInteraction(int argc, char** argv, Convention convention);

// The same in the convention the build names; in a classic build it stops
// the build.
template <Convention Built = BuiltConvention>
void StartInteraction(int argc, char** argv) {
  static_assert(Built != ConventionClassic,
                "InteractionInClassicConvention: the classic call has no "
                "interactor; build the interactor for the problem package "
                "format (intcheck::validator) or another judge's convention");
  StartInteraction(argc, argv, Built);
}

// The most bytes one message holds: a Comment's.
inline constexpr int MessageCapacity = Comment::Capacity;

// Sends one message to the contestant in one write, flushed: its UTF-8
// bytes as Message composed them (texts, integers of any size, LongInteger,
// a Real), nothing added. A message cut to its capacity is a checker error,
// never a part of one sent. A contestant that has stopped reading (its end
// of the channel closed, or the channel full while it neither reads nor
// exits for about a second) ends the check with SetStoppedReadingVerdict's
// verdict, "the contestant stopped reading".
void Send(const Comment& message);

// Send of the parts composed as Message composes them, and a line feed.
template <typename... Parts>
void SendLine(const Parts&... parts) {
  Send(Message(parts..., '\n'));
}

// The verdict for a contestant that stopped reading: VerdictWrongAnswer
// unless set; a rejecting code (VerdictWrongAnswer or VerdictFormatError),
// any other a checker error.
void SetStoppedReadingVerdict(VerdictCode code);

// Lets an accepting Finish stand whatever the contestant writes after it:
// by default, once the channel is closed, the rest of the contestant's
// output is read to its end, and more than whitespace is a format error,
// "output after the end".
void AllowTrailingOutput();

// Multi-pass problems (the problem package format only; a checker error
// elsewhere): the 1-based number of this pass, kept by the library in its
// own file of the feedback folder.
int PassNumber();

// Adds bytes to the next pass's input: given before an accepting Finish,
// the contestant's program runs again with feedback_dir/nextpass.in, which
// the Finish gives its name whole. A rejecting verdict from the interactor
// after it is a checker error that says so; a contestant's fault found by
// Finish itself (output after the end) rejects, and no pass follows. May
// be called several times: the bytes are appended.
void WriteNextPassInput(const Comment& bytes);

// The whole path of a file named name in the feedback folder, for the
// interactor's own state between passes (the folder's other files persist
// from pass to pass); valid until the next call. The library's own files
// there are judgemessage.txt, teammessage.txt, score files, nextpass.in,
// transcript.interaction and .intcheck-pass.
const char* FeedbackPath(const char* name);

// Several contestant processes (CMS): their count, and the stream and the
// channel of one; index 0 is outputStream and the channel of Send. One
// process in the package format and under ejudge. With several, a process
// that stops reading or writes after the end is named ("contestant process
// 1 stopped reading"); the names of the values read from one should name it
// too.
int ContestantCount();
CheckStream& ContestantOutput(int index);
void SendTo(int index, const Comment& message);

// ejudge runs its checker on the interactor's output file once the
// interactor has exited 0. An interactor on this library writes its
// verdict's line there ("accepted", or "wrong answer: ..." and the like),
// and this is that checker, a whole main of its own: called as
// "checker input output [correct] [info...]", it gives the verdict the
// line holds, with its comment; a file that holds no such line is a
// checker error. Built for ejudge (intcheck::ejudge), whatever the build
// names.
[[noreturn]] void CheckInteractionVerdict(int argc, char** argv);

}  // namespace intcheck
