#pragma once

// The calls of an interactor under CMS and ejudge, for StartInteraction:
// the command line each judge gives and the contestant's channels and
// streams on it. Internal to the library.

#include <intcheck/library/check_stream.h>
#include <intcheck/platform/file.h>

namespace intcheck {

// The most contestant processes one interaction talks with.
inline constexpr int ContestantCapacity = 16;

// One contestant process as the interactor talks with it.
struct ContestantLink {
  FileHandle channel;   // written to: the process's standard input
  CheckStream* stream;  // read lazily: its standard output
};

// CMS's Communication manager, "manager u0_to_m m_to_u0 [u1_to_m m_to_u1
// ...]": the input on standard input, no answer (a read of it is a checker
// error that says so), and for each pair in turn m_to_u opened for writing,
// then u_to_m for reading, the order in which CMS's sandbox opens the
// contestant's standard input and output. Fills links, the first stream
// outputStream; returns how many. A wrong count of parameters, or a pipe
// that cannot be opened, is a checker error.
int BindCmsManager(ContestantLink* links);

// ejudge's interactor, "interactor input output_file [correct] [pid]
// [info]": the contestant on standard input and output; the output file
// created at once, written with the verdict's line at the end
// (ejudgeOutputFile) for ejudge's checker. The third parameter is the
// answer unless it is a number that names no file (ejudge's pid, passed
// without use_corr); without the answer, a read of it is a checker error
// that names use_corr.
void BindEjudgeInteractor();

}  // namespace intcheck
