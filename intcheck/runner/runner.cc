/*
 * Runs an interactor and a program joined by pipes, pass after pass, and prints the transcript and
 * the verdict. RunInteractions reads the options, prepares the folders, then alternates RunPass
 * and DecidePass until a pass is not followed by another. RunPass is an event loop that watches
 * both children, kills them at their deadlines and, with --proxy, moves the bytes through two
 * relays that record them in ownTranscript. Failures go through CallError or CannotStart, and
 * these leave by Leave, as a finished run does, so that children and the temporary folder are
 * cleared in one place. The printers, relays, transcript and folder paths are shared by the whole
 * file.
 */
#include <intcheck/runner/runner.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <intcheck/platform/file.h>
#include <intcheck/platform/folder.h>
#include <intcheck/platform/process.h>
#include <intcheck/platform/spawn.h>
#include <intcheck/runner/outcome.h>
#include <intcheck/runner/transcript.h>

namespace intcheck {

const char RunnerHelp[] =
    "usage: intcheck-interact [options] INTERACTOR INPUT ANSWER [ARGUMENTS...]"
    " -- PROGRAM [ARGS...]\n"
    "\n"
    "Runs an interactor with a contestant's program as the problem package\n"
    "format's judges do: \"INTERACTOR INPUT ANSWER FEEDBACK_DIR "
    "[ARGUMENTS...]\",\n"
    "the program's output its standard input and its output the program's\n"
    "standard input. Prints the transcript of the interaction, the judge\n"
    "message and one verdict line.\n"
    "\n"
    "options:\n"
    "  --time-limit SECONDS   the program's wall time, killed at it (10)\n"
    "  --wall-limit SECONDS   each pass's whole time, the interactor killed "
    "at\n"
    "                         it (the time limit and 10 more)\n"
    "  --feedback-dir DIR     the feedback folder, made if missing, and kept;\n"
    "                         it must be empty (a temporary one by default)\n"
    "  --passes N             the most passes (nextpass.in), 2 by default\n"
    "  --proxy                relay the bytes through the runner, which "
    "records\n"
    "                         the transcript itself (direct pipes by default)\n"
    "\n"
    "exit status: 0 accepted; 1 wrong answer; 2 time limit exceeded;\n"
    "3 run-time error; 4 judging error (a fault of the interactor);\n"
    "5 a wrong call of the runner, or a program that cannot be started.\n";

namespace {

// The most arguments given to the interactor after its feedback folder.
constexpr int ArgumentCapacity = 48;
// The size of every path buffer here; Join writes up to this many bytes without being told the
// size of its target.
constexpr int PathCapacity = 4096;
constexpr int64_t Second = 1000000;

// The pointers lead into argv itself, nothing is copied, so argv must outlive the run.
struct Options {
  int64_t timeLimit = 10 * Second;
  int64_t wallLimit = -1;  // the time limit and 10 s more unless given
  const char* feedbackFolder = nullptr;
  int passes = 2;
  bool proxy = false;
  const char* interactor = nullptr;
  const char* input = nullptr;
  const char* answer = nullptr;
  char** arguments = nullptr;  // the interactor's, after the feedback folder
  int argumentCount = 0;
  char** program = nullptr;  // PROGRAM [ARGS...], ended by nullptr
};

// What the runner prints, gathered and written in one go at the end.
struct Printer {
  char bytes[8192];
  int length = 0;
  FileHandle file = NoFile;

  void Flush() {
    if (length > 0) {
      FileWrite(file, bytes, length);
      length = 0;
    }
  }
  // Fills the buffer to its end, flushes and goes on, so a text of any length passes: with 8000
  // bytes held, 500 more go in as 192, a flush, then 308.
  void Add(const char* text, int count) {
    while (count > 0) {
      if (length == static_cast<int>(sizeof bytes)) {
        Flush();
      }
      int piece = static_cast<int>(sizeof bytes) - length;
      piece = piece < count ? piece : count;
      memcpy(bytes + length, text, static_cast<size_t>(piece));
      length += piece;
      text += piece;
      count -= piece;
    }
  }
  void Add(const char* text) { Add(text, static_cast<int>(strlen(text))); }
  // Appends what format composes (at most 1 KiB).
  template <typename... Values>
  void Format(const char* format, Values... values) {
    char line[1024];
    // snprintf returns the length the whole text would have had, not what it stored: for a count
    // of 1500 only 1023 bytes are in line, and only those may be added.
    const int count = snprintf(line, sizeof line, format, values...);
    if (count > 0) {
      Add(line, count < static_cast<int>(sizeof line)
                    ? count
                    : static_cast<int>(sizeof line) - 1);
    }
  }
};

// RunInteractions sets the file of both printers before it parses the options, since a wrong
// option already needs error.
Printer out;
Printer error;
// The runner's temporary folder, once made: removed however the run ends.
char work[PathCapacity];

// The children are killed before the tree is removed, since the default feedback folder lies in it
// and they may still be writing there. An empty work means that no folder has been made. Neither
// printer is flushed here, so callers flush first.
[[noreturn]] void Leave(int code) {
  ChildKillAll();
  if (work[0] != '\0') {
    FolderRemoveTree(work);
  }
  ProcessExit(static_cast<uint8_t>(code));
}

// The two texts are printed with nothing between them, so what must bring its own space or colon
// when detail follows.
[[noreturn]] void CallError(const char* what, const char* detail) {
  error.Format("intcheck-interact: %s%s\n", what, detail);
  error.Add(
      "usage: intcheck-interact [options] INTERACTOR INPUT ANSWER "
      "[ARGUMENTS...] -- PROGRAM [ARGS...] (--help tells more)\n");
  error.Flush();
  Leave(RunnerCallError);
}

// When the program is the one that fails to start, the interactor is already running; Leave ends
// it.
[[noreturn]] void CannotStart(const char* role, const char* path) {
  error.Format("intcheck-interact: cannot start the %s %s: %s\n", role, path,
               ChildStartError());
  error.Flush();
  Leave(RunnerCallError);
}

// Seconds for a message: "2", "0.5", "1.25".
void FormatSeconds(char* text, int capacity, int64_t microseconds) {
  int length = snprintf(text, static_cast<size_t>(capacity), "%lld.%06lld",
                        static_cast<long long>(microseconds / 1000000),
                        static_cast<long long>(microseconds % 1000000));
  // Only zeros after the point can go, because the point itself stops the loop: 10000000 becomes
  // "10.000000", then "10.", then "10", and 1250000 becomes "1.25".
  while (length > 0 && text[length - 1] == '0') {
    text[--length] = '\0';
  }
  if (length > 0 && text[length - 1] == '.') {
    text[--length] = '\0';
  }
}

// Seconds as a decimal ("2", "0.5"), in microseconds; false unless it is
// one above 0 and below a day.
bool ParseSeconds(const char* text, int64_t* microseconds) {
  // "1.25" gives whole 1, then 2 * 100000 and 5 * 10000, together 1250000. Counting digits on both
  // sides of the point accepts ".5" and "5." but refuses "." and an empty text.
  int64_t whole = 0;
  int64_t fraction = 0;
  int64_t scale = Second;
  const char* at = text;
  int digits = 0;
  // The bound on whole stops long numbers before they can overflow; the digits left unread, or
  // whole itself, then fail the final test.
  for (; *at >= '0' && *at <= '9' && whole <= 86400; ++at, ++digits) {
    whole = whole * 10 + (*at - '0');
  }
  if (*at == '.') {
    for (++at; *at >= '0' && *at <= '9'; ++at, ++digits) {
      // From the seventh decimal on, digits are read but add nothing, so "0.0000001" comes to 0
      // and is refused.
      if (scale > 1) {
        scale /= 10;
        fraction += (*at - '0') * scale;
      }
    }
  }
  *microseconds = whole * Second + fraction;
  return *at == '\0' && digits > 0 && *microseconds > 0 && whole < 86400;
}

// Reads options up to the first argument that does not start with "--", or up to "--" itself, then
// splits the rest at the separator. It returns only for a usable command line; otherwise CallError
// ends the process.
Options ParseOptions(int argc, char** argv) {
  Options options;
  int at = 1;
  for (; at < argc && strncmp(argv[at], "--", 2) == 0 &&
         strcmp(argv[at], "--") != 0;
       ++at) {
    const char* name = argv[at];
    const bool valued = strcmp(name, "--time-limit") == 0 ||
                        strcmp(name, "--wall-limit") == 0 ||
                        strcmp(name, "--feedback-dir") == 0 ||
                        strcmp(name, "--passes") == 0;
    if (strcmp(name, "--proxy") == 0) {
      options.proxy = true;
      continue;
    }
    if (!valued) {
      CallError("unknown option ", name);
    }
    // The next argument is taken as the value whatever it looks like, even if it starts with "--".
    if (at + 1 >= argc) {
      CallError("no value after ", name);
    }
    const char* value = argv[++at];
    // The name is compared first, so ParseSeconds runs, and writes its field, only for the option
    // it belongs to.
    if (strcmp(name, "--time-limit") == 0 &&
        !ParseSeconds(value, &options.timeLimit)) {
      CallError("--time-limit takes seconds above 0 and below a day: ", value);
    }
    if (strcmp(name, "--wall-limit") == 0 &&
        !ParseSeconds(value, &options.wallLimit)) {
      CallError("--wall-limit takes seconds above 0 and below a day: ", value);
    }
    if (strcmp(name, "--feedback-dir") == 0) {
      options.feedbackFolder = value;
    }
    if (strcmp(name, "--passes") == 0) {
      int passes = 0;
      const char* digit = value;
      // As in ParseSeconds, the bound keeps the number from overflowing, and an unread digit then
      // fails the test for the end of the text. An empty value is caught by digit == value.
      for (; *digit >= '0' && *digit <= '9' && passes <= 1000; ++digit) {
        passes = passes * 10 + (*digit - '0');
      }
      if (*digit != '\0' || digit == value || passes < 1 || passes > 1000) {
        CallError("--passes takes a count from 1 to 1000: ", value);
      }
      options.passes = passes;
    }
  }
  int separator = at;
  while (separator < argc && strcmp(argv[separator], "--") != 0) {
    ++separator;
  }
  if (separator - at < 3) {
    CallError("", "the interactor, the input and the answer come first");
  }
  // This also catches a missing "--": separator is then argc.
  if (separator + 1 >= argc) {
    CallError("", "no program to run after \"--\"");
  }
  options.interactor = argv[at];
  options.input = argv[at + 1];
  options.answer = argv[at + 2];
  options.arguments = argv + at + 3;
  options.argumentCount = separator - at - 3;
  // RunPass copies the arguments into an array of fixed size and relies on this check.
  if (options.argumentCount > ArgumentCapacity) {
    CallError("", "more than 48 arguments for the interactor");
  }
  // No null is added: the one that ends argv ends the program's arguments too.
  options.program = argv + separator + 1;
  // Done after all options are read, so the default follows --time-limit wherever it stood. With
  // no options it is 20 s.
  if (options.wallLimit < 0) {
    options.wallLimit = options.timeLimit + 10 * Second;
  }
  return options;
}

// One direction of the relay of --proxy: bytes read from one child and
// written to the other, through a buffer that is filled only once empty.
struct Relay {
  FileHandle from = NoFile;
  FileHandle to = NoFile;
  TranscriptSide side = TranscriptJudge;
  uint8_t buffer[64 * 1024];
  int start = 0;
  int end = 0;

  bool Pending() const { return start < end; }
  // Resetting the handle makes a second call harmless, which ReaderGone and the end of RunPass
  // depend on.
  void Close(FileHandle* file) {
    if (*file != NoFile) {
      FileClose(*file);
      *file = NoFile;
    }
  }
  // The reader has gone: so goes the writer's channel, as a direct pipe
  // would tell it.
  void ReaderGone() {
    Close(&to);
    Close(&from);
    start = end = 0;
  }
  // To be called only with nothing pending, because it fills the buffer from its start. Bytes are
  // recorded when read, not when delivered, so the transcript also has those that the other side
  // never took.
  void Read(Transcript* transcript) {
    const int got = FileReadSome(from, buffer, static_cast<int>(sizeof buffer));
    if (got > 0) {
      transcript->Record(side, buffer, got);
      start = 0;
      end = got;
    } else if (got != FileWouldWait) {
      Close(&from);
      Close(&to);  // the end, passed on: nothing is pending
    }
  }
  // A pipe may take only a part: of 100 pending bytes with 60 written, start moves to 60 and the
  // next call sends the other 40. Until then nothing new is read, so a slow reader holds back the
  // writer as a direct pipe would.
  void Write() {
    const int written = FileWriteSome(to, buffer + start, end - start);
    if (written == FileBroken) {
      ReaderGone();
      return;
    }
    if (written > 0) {
      start += written;
    }
    if (!Pending() && from == NoFile) {
      Close(&to);
    }
  }
};

Relay toProgram;
Relay toInteractor;
// RunPass finds a relay's two wait items by its index here, at 2 * r and 2 * r + 1.
Relay* const relays[] = {&toProgram, &toInteractor};
Transcript ownTranscript;

struct PassRun {
  SideOutcome interactor;
  SideOutcome program;
  int64_t programTime = 0;
};

// Knows only exits and signals. Ends that the runner caused are set by RunPass itself, since a
// killed child would look here like one that a signal ended.
SideOutcome Seen(const ChildEnd& end) {
  SideOutcome side;
  side.end = end.kind == ChildSignaled ? SideSignaled : SideExited;
  side.code = end.code;
  side.brokenPipe = end.kind == ChildSignaled && SignalIsBrokenPipe(end.code);
  side.at = end.at;
  return side;
}

void CloseAll(FileHandle* files, int count) {
  for (int i = 0; i < count; ++i) {
    if (files[i] != NoFile) {
      FileClose(files[i]);
      files[i] = NoFile;
    }
  }
}

// Runs one pass and waits for both sides' ends.
PassRun RunPass(const Options& options, const char* input,
                const char* feedback) {
  // Four fixed entries, at most 48 arguments and the closing null take 53 of the 54 places.
  const char* command[ArgumentCapacity + 6] = {options.interactor, input,
                                               options.answer, feedback};
  for (int i = 0; i < options.argumentCount; ++i) {
    command[4 + i] = options.arguments[i];
  }
  command[4 + options.argumentCount] = nullptr;

  // Direct: the interactor writes to the program's pipe and reads from the
  // program's. Proxy: each child has pipes of its own to the runner.
  FileHandle pipes[4][2] = {
      {NoFile, NoFile}, {NoFile, NoFile}, {NoFile, NoFile}, {NoFile, NoFile}};
  const int pipeCount = options.proxy ? 4 : 2;
  for (int i = 0; i < pipeCount; ++i) {
    if (!PipeCreate(pipes[i])) {
      CallError("cannot make a pipe: ", "no descriptors left");
    }
  }
  // pipes[0]: to the interactor; pipes[1]: from it. Direct, pipes[0] is the
  // program's output and pipes[1] its input; proxy, pipes[2] is to the
  // program and pipes[3] from it.
  const FileHandle programInput = options.proxy ? pipes[2][0] : pipes[1][0];
  const FileHandle programOutput = options.proxy ? pipes[3][1] : pipes[0][1];
  const int interactor = ChildStart(command, pipes[0][0], pipes[1][1]);
  if (interactor < 0) {
    CannotStart("interactor", options.interactor);
  }
  const int program =
      ChildStart(const_cast<const char* const*>(options.program), programInput,
                 programOutput);
  if (program < 0) {
    CannotStart("program", options.program[0]);
  }
  // Both deadlines and the program's time count from here, once both children have been started.
  const int64_t started = ClockMicroseconds();
  // What the children have is theirs alone now.
  CloseAll(&pipes[0][0], 1);
  // A write end kept open by the runner would hide the end of input from the child that reads that
  // pipe, and a read end would hide from the writer that its reader has gone. With --proxy, the
  // four ends left open are the relays' own.
  CloseAll(&pipes[1][1], 1);
  CloseAll(options.proxy ? &pipes[2][0] : &pipes[1][0], 1);
  CloseAll(options.proxy ? &pipes[3][1] : &pipes[0][1], 1);
  if (options.proxy) {
    toInteractor.from = pipes[3][0];
    toInteractor.to = pipes[0][1];
    toInteractor.side = TranscriptProgram;
    toProgram.from = pipes[1][0];
    toProgram.to = pipes[2][1];
    toProgram.side = TranscriptJudge;
    for (Relay* relay : relays) {
      // The relays outlast a pass, so bytes left undelivered in the last one must not reach the
      // new children.
      relay->start = relay->end = 0;
      // Both ends must not block, or one stalled child would keep the loop from serving the other
      // and from seeing the deadlines.
      FileSetNonBlocking(relay->from);
      FileSetNonBlocking(relay->to);
    }
  }

  PassRun run;
  const int64_t programDeadline = started + options.timeLimit;
  const int64_t wallDeadline = started + options.wallLimit;
  bool interactorDone = false;
  bool programDone = false;
  bool programKilled = false;
  bool interactorKilled = false;
  // Each turn takes the children's state, kills what is due, works out how long it may wait,
  // waits, and then moves bytes. It ends only when both ends have been seen, also after a kill.
  for (;;) {
    const ChildEnd interactorEnd = ChildState(interactor);
    const ChildEnd programEnd = ChildState(program);
    if (!interactorDone && interactorEnd.kind != ChildRunning) {
      interactorDone = true;
      // A kill has already stored its own end and time; the signal seen now is only its effect and
      // must not replace them.
      if (!interactorKilled) {
        run.interactor = Seen(interactorEnd);
      }
    }
    if (!programDone && programEnd.kind != ChildRunning) {
      programDone = true;
      run.programTime = programEnd.at - started;
      if (!programKilled) {
        run.program = Seen(programEnd);
      }
    }
    if (interactorDone && programDone) {
      break;
    }
    const int64_t now = ClockMicroseconds();
    // Once the interactor has ended without accepting, nothing the program
    // does next changes the verdict: it is stopped, once it has had the
    // time to be seen ending with it.
    const bool rejected =
        interactorDone && (run.interactor.end != SideExited ||
                           run.interactor.code != InteractorAccepts);
    // With a rejection at 2000000 the program is left alone until 2050000: a crash seen at 2030000
    // still counts as first in DecidePass, and an earlier kill would hide it.
    const int64_t rejectedUntil = run.interactor.at + SimultaneousEnds;
    if (rejected && !programKilled && !programDone && now >= rejectedUntil) {
      programKilled = true;
      run.program.end = SideKilledAfterVerdict;
      run.program.at = now;
      ChildKill(program);
      // Back to the children's state at once, so that no wait is worked out from the state before
      // the kill.
      continue;
    }
    if (!programDone && !programKilled && now >= programDeadline) {
      programKilled = true;
      run.program.end = SideKilledAtLimit;
      run.program.at = now;
      ChildKill(program);
    }
    if (!interactorDone && !interactorKilled && now >= wallDeadline) {
      interactorKilled = true;
      run.interactor.end = SideKilledAtLimit;
      run.interactor.at = now;
      ChildKill(interactor);
    }
    // Both have not ended: at least one limit is ahead, or a kill is being
    // seen, which the wait looks at again soon.
    int64_t wait = -1;
    // Keeps the shortest of the waits offered, with -1 for none so far, and turns a deadline
    // already past into 0. With 300000 left for the program and 10300000 for the pass, the wait is
    // 300000.
    const auto limit = [&wait](int64_t most) {
      most = most < 0 ? 0 : most;
      wait = wait < 0 || most < wait ? most : wait;
    };
    if (!programDone && !programKilled) {
      limit(programDeadline - now);
    }
    if (!interactorDone && !interactorKilled) {
      limit(wallDeadline - now);
    }
    if (rejected && !programKilled && !programDone) {
      limit(rejectedUntil - now);
    }
    if ((programKilled && !programDone) ||
        (interactorKilled && !interactorDone)) {
      // A killed child no longer has a deadline to wait for, so its end is looked for again after
      // 10 ms at most.
      limit(10000);
    }
    WaitItem items[4];
    int itemCount = 0;
    if (options.proxy) {
      for (Relay* relay : relays) {
        WaitItem& reading = items[itemCount++];
        // A relay reads only while empty and writes only while it holds bytes. An unused item
        // stays in the list with NoFile, which keeps the pairs in place for the loop after the
        // wait.
        reading.file = relay->Pending() ? NoFile : relay->from;
        reading.read = true;
        WaitItem& writing = items[itemCount++];
        // Given even with nothing to write, so that a reader that goes away is noticed while the
        // relay is idle.
        writing.file = relay->to;
        writing.write = relay->Pending();
      }
    }
    WaitForEvent(items, itemCount, wait);
    for (int r = 0; r < itemCount / 2; ++r) {
      Relay& relay = *relays[r];
      const WaitItem& reading = items[2 * r];
      const WaitItem& writing = items[2 * r + 1];
      // Tested before the ready flags: ReaderGone closes both handles, and the flags of this turn
      // then no longer apply.
      if (writing.closed) {
        relay.ReaderGone();
        continue;
      }
      if (writing.ready && relay.Pending() && relay.to != NoFile) {
        relay.Write();
      }
      // The handles are tested again because the Write just above may have closed them after the
      // wait set the flags.
      if (reading.ready && !relay.Pending() && relay.from != NoFile) {
        relay.Read(&ownTranscript);
      }
    }
  }
  if (options.proxy) {
    for (Relay* relay : relays) {
      // What is still in the pipe was sent before the end: it belongs to the
      // transcript, though nobody reads it now.
      while (relay->from != NoFile) {
        // The buffer can be overwritten here: what it still held was recorded when it was read.
        // The handle is non-blocking, so an empty pipe ends the loop even if some process still
        // holds its other end.
        const int got = FileReadSome(relay->from, relay->buffer,
                                     static_cast<int>(sizeof relay->buffer));
        if (got <= 0) {
          break;
        }
        ownTranscript.Record(relay->side, relay->buffer, got);
      }
      relay->Close(&relay->from);
      relay->Close(&relay->to);
    }
  }
  ChildKillAll();
  return run;
}

// path must have PathCapacity bytes and must not be the buffer that folder or name lies in. A path
// that does not fit ends the run instead of being cut.
void Join(char* path, const char* folder, const char* name) {
  const int length = snprintf(path, PathCapacity, "%s/%s", folder, name);
  if (length < 0 || length >= PathCapacity) {
    CallError("a path too long: ", folder);
  }
}

// Adds a file's bytes to what is printed, ended by a line feed; nothing
// for a missing file.
void PrintFile(const char* path) {
  if (FileEntryAt(path).kind != EntryRegular) {
    return;
  }
  const FileHandle file = FileOpenRead(path);
  if (file == NoFile) {
    FileStatusOk();
    return;
  }
  uint8_t chunk[4096];
  // Starting with a line feed makes an empty file print nothing at all.
  char last = '\n';
  for (;;) {
    const int got = FileRead(file, chunk, static_cast<int>(sizeof chunk));
    if (got <= 0) {
      break;
    }
    out.Add(reinterpret_cast<const char*>(chunk), got);
    last = static_cast<char>(chunk[got - 1]);
  }
  FileClose(file);
  // The result is dropped on purpose of the flow: a file that cannot be read leaves its text out
  // but does not change the verdict.
  FileStatusOk();
  if (last != '\n') {
    out.Add("\n");
  }
}

// Continues the line that RunVerdictName began, so each text starts with a colon and none ends the
// line. For ReasonInteractor the verdict's words stand alone.
void PrintReason(const PassOutcome& outcome, const PassRun& run,
                 const Options& options, int pass) {
  const SideOutcome& program = run.program;
  const SideOutcome& interactor = run.interactor;
  char seconds[32];
  switch (outcome.reason) {
    case ReasonInteractor:
      break;
    case ReasonProgramCrashed:
    case ReasonProgramCrashedLate:
      if (program.end == SideSignaled) {
        const char* name = SignalName(program.code);
        // If SignalName gives no name, the three strings are empty and only the number is printed.
        out.Format(": the program was ended by signal %d%s%s%s", program.code,
                   name ? " (" : "", name ? name : "", name ? ")" : "");
      } else {
        out.Format(": the program exited with code %d", program.code);
      }
      if (outcome.reason == ReasonProgramCrashedLate) {
        out.Add(" after the interactor accepted");
      }
      break;
    case ReasonProgramTimeLimit:
      FormatSeconds(seconds, sizeof seconds, options.timeLimit);
      out.Format(": the program still ran at the time limit of %s s", seconds);
      break;
    case ReasonInteractorCode:
      out.Format(": the interactor exited with code %d, not 42 or 43",
                 interactor.code);
      break;
    case ReasonInteractorSignal: {
      const char* name = SignalName(interactor.code);
      out.Format(": the interactor was ended by signal %d%s%s%s",
                 interactor.code, name ? " (" : "", name ? name : "",
                 name ? ")" : "");
      break;
    }
    case ReasonInteractorWallLimit:
      FormatSeconds(seconds, sizeof seconds, options.wallLimit);
      out.Format(": the interactor still ran at the wall limit of %s s",
                 seconds);
      break;
    case ReasonPassAfterRejection:
      out.Add(": the interactor rejected but wrote nextpass.in");
      break;
    case ReasonTooManyPasses:
      // With --passes 2, a request made in pass 2 reads "asked for pass 3, more than --passes 2".
      out.Format(": the interactor asked for pass %d, more than --passes %d",
                 pass + 1, options.passes);
      break;
  }
}

// Either the folder given, which is kept, or one inside work, which goes with it in Leave.
char feedback[PathCapacity];

// An interruption or a kill request ends the children too.
void OnEndingRequest() { ChildKillAll(); }

}  // namespace

void RunInteractions(int argc, char** argv) {
  ProcessStart(argc, argv);
  // Set before any child is started, so no child runs without it.
  ProcessOnEndingRequest(OnEndingRequest);
  out.file = FileStandardOutput();
  error.file = FileStandardError();
  // Comes before the temporary folder is made, so a wrong call leaves nothing behind to remove.
  const Options options = ParseOptions(argc, argv);
  if (!FolderCreateTemporary("intcheck-interact.", work, PathCapacity)) {
    // Leave removes whatever work names, so it must be empty when no folder was made.
    work[0] = '\0';
    CallError("cannot make a temporary folder", "");
  }
  if (options.feedbackFolder != nullptr) {
    if (!FolderCreate(options.feedbackFolder)) {
      CallError("cannot make the feedback folder ", options.feedbackFolder);
    }
    // As a judge starts each run: a judge message of an earlier run would
    // be appended to.
    if (!FolderIsEmpty(options.feedbackFolder)) {
      CallError("the feedback folder must be empty: ", options.feedbackFolder);
    }
    // A path too long for the buffer is cut here, but Join then finds no room to add "nextpass.in"
    // and ends the run.
    snprintf(feedback, PathCapacity, "%s", options.feedbackFolder);
  } else {
    Join(feedback, work, "feedback");
    if (!FolderCreate(feedback)) {
      CallError("cannot make the feedback folder ", feedback);
    }
  }

  char input[PathCapacity];
  // A copy, because each further pass puts the path of its own input into this buffer.
  snprintf(input, PathCapacity, "%s", options.input);
  char nextPass[PathCapacity];
  Join(nextPass, feedback, "nextpass.in");
  PassOutcome outcome;
  PassRun run;
  int pass = 1;
  for (;; ++pass) {
    if (pass > 1 && options.proxy) {
      ownTranscript.StartPass();
    }
    run = RunPass(options, input, feedback);
    // Looked up only after RunPass has seen both sides end, when the interactor can no longer be
    // about to write it.
    const bool asked = FileEntryAt(nextPass).kind == EntryRegular;
    outcome =
        DecidePass(run.interactor, run.program, asked, pass == options.passes);
    // DecidePass sets nextPass only with an acceptance, so any other verdict ends the loop, and
    // pass keeps the number of the pass that decided.
    if (!outcome.nextPass) {
      break;
    }
    // The next pass's input is the file the interactor wrote, taken out of
    // the feedback folder so that the next nextpass.in is new.
    char moved[64];
    snprintf(moved, sizeof moved, "pass-%d.in", pass + 1);
    Join(input, work, moved);
    // Without the move, the file would still be there after the next pass and would be taken for a
    // new request.
    FileReplace(nextPass, input);
    if (!FileStatusOk()) {
      CallError("cannot move nextpass.in to ", input);
    }
  }

  char path[PathCapacity];
  // With --proxy the runner's own record is printed, otherwise the transcript file from the
  // feedback folder, if there is one.
  if (options.proxy) {
    int length = 0;
    const char* bytes = ownTranscript.Finish(&length);
    out.Add(bytes, length);
  } else {
    Join(path, feedback, "transcript.interaction");
    PrintFile(path);
  }
  Join(path, feedback, "judgemessage.txt");
  PrintFile(path);
  out.Add(RunVerdictName(outcome.verdict));
  PrintReason(outcome, run, options, pass);
  if (pass > 1) {
    out.Format(" (pass %d)", pass);
  }
  out.Add("\n");
  // Must come before Leave, which would drop what is still in the buffer.
  out.Flush();
  Leave(RunVerdictExitCode(outcome.verdict));
}

}  // namespace intcheck
