#include <intcheck/library/uncaught.h>

#include <exception>

#include <intcheck/library/command_line.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/verdict.h>

// The one source of the library built with exceptions (see CMakeLists.txt):
// it throws nothing, but throws again what reached std::terminate inside a
// try, to read its what(). A program that calls nothing here (the bundled
// ones, through StartCheckThrowingNothing) links none of the exception
// run-time.

namespace intcheck {

namespace {

constexpr PhraseForms TerminateForms = {
    Text(u8"Программа проверки вызвала std::terminate"),
    Text(u8"the checker called std::terminate")};

// Built without exceptions (one source joined with a program that has
// none), nothing can have been thrown.
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#define INTCHECK_CATCHES_EXCEPTIONS
constexpr PhraseForms ExceptionForms = {
    Text(u8"Программа проверки завершилась исключением, которое никто не "
         u8"перехватил: \x01"),
    Text(u8"the checker ended by an exception that nothing caught: \x01")};
constexpr PhraseForms OtherExceptionForms = {
    Text(u8"Программа проверки завершилась исключением, которое никто не "
         u8"перехватил, не типа std::exception"),
    Text(u8"the checker ended by an exception that nothing caught, not a "
         u8"std::exception")};
#endif

[[noreturn]] void OnTerminate() {
#ifdef INTCHECK_CATCHES_EXCEPTIONS
  const std::exception_ptr thrown = std::current_exception();
  if (thrown) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
      const char* const what = exception.what();
      FinishEncoded(
          VerdictCheckerError,
          Fill(ExceptionForms,
               ActiveRules().english ? RawText(what) : TextFromUtf8(what)));
    } catch (...) {
      FinishEncoded(VerdictCheckerError, Fill(OtherExceptionForms));
    }
  }
#endif
  FinishEncoded(VerdictCheckerError, Fill(TerminateForms));
}

}  // namespace

void CatchUncaughtExceptions() { std::set_terminate(OnTerminate); }

void StartCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles) {
  BeginCheck(argc, argv, convention, juryFiles);
  CatchUncaughtExceptions();
  BindCommandLine();
}

}  // namespace intcheck
