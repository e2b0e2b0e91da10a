// The way out of the validators of data: the reason on standard error, for
// the jury that reads it, and an exit code for the tool that called.

#include <intcheck/library/bounds.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/outlet.h>
#include <intcheck/library/strict_stream.h>
#include <intcheck/platform/file.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

// The exit codes of valid, invalid and a fault of the validator or its
// call: the package format's, or a Unix program's.
struct DataExits {
  uint8_t valid;
  uint8_t invalid;
  uint8_t fault;
};

constexpr DataExits PackageExits = {42, 43, 1};
constexpr DataExits PlainExits = {0, 1, 2};

}  // namespace

void FinishDataValidator(const FinalVerdict& verdict) {
  CheckStream& judged = activeConvention == ConventionAnswerValidator
                            ? answerStream
                            : inputStream;
  VerdictCode code = verdict.code;
  ShortText comment = verdict.comment;
  if (code == VerdictOk) {
    // Data is valid only whole: a validator that stops reading early has
    // not seen what follows. Refused here, this ends the check anew.
    ExpectEnd(judged);
  }
  const bool invalid = code == VerdictWrongAnswer || code == VerdictFormatError;
  if (code != VerdictOk && !invalid) {
    code = VerdictCheckerError;
  }
  if (code != VerdictCheckerError && BoundsWanted()) {
    const ShortText failed = WriteConstraintsFile();
    if (failed.length > 0) {
      code = VerdictCheckerError;
      comment = failed;
    }
  }
  const ShortText name = code == VerdictOk ? Text(u8"valid")
                         : code == VerdictCheckerError
                             ? Text(u8"validator error")
                             : Text(u8"invalid");
  if (code != VerdictOk || comment.length > 0) {
    messageLine.Compose({}, name, comment);
    FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
    FileStatusOk();  // nobody may be reading; the verdict stands
  }
  const DataExits& exits =
      activeConvention == ConventionPlainValidator ? PlainExits : PackageExits;
  ProcessExit(code == VerdictOk             ? exits.valid
              : code == VerdictCheckerError ? exits.fault
                                            : exits.invalid);
}

}  // namespace intcheck
