#include <intcheck/library/flags.h>

#include <intcheck/library/bounds.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/convention.h>
#include <intcheck/library/phrases.h>
#include <intcheck/library/verdict.h>
#include <intcheck/platform/process.h>

namespace intcheck {

namespace {

constexpr Flag AlwaysAccepted[] = {{FlagCaseSensitive, false},
                                   {FlagSpaceChangeSensitive, false}};
constexpr int AlwaysAcceptedCount = 2;

// What a declaration did wrong; kept until it can be reported, since
// DeclareFlags runs before the check has started.
enum DeclarationFault : uint8_t {
  FaultNone,
  FaultAfterStart,
  FaultTwice,
  FaultTooMany,
  FaultNoName,
  FaultNameTwice,  // faultName is the name
};

const Flag* declared = nullptr;
int declaredCount = 0;
bool declaredOnce = false;
DeclarationFault fault = FaultNone;
const char* faultName = "";

// What the command line gave for each flag: the two always accepted, then
// the declared ones, in their order.
struct Given {
  bool given;
  const char* value;
};
Given givenFlags[AlwaysAcceptedCount + FlagCapacity];

bool SameName(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// Whether name is the first length bytes of b, and b has no more.
bool SameNameAs(const char* name, const char* b, int length) {
  int i = 0;
  for (; i < length && name[i] != '\0' && name[i] == b[i]; ++i) {
  }
  return i == length && name[i] == '\0';
}

const Flag& FlagAt(int index) {
  return index < AlwaysAcceptedCount ? AlwaysAccepted[index]
                                     : declared[index - AlwaysAcceptedCount];
}

// The index of a flag in givenFlags, or -1 when it is not declared.
int FindFlag(const char* name) {
  for (int i = 0; i < AlwaysAcceptedCount + declaredCount; ++i) {
    if (SameName(FlagAt(i).name, name)) {
      return i;
    }
  }
  return -1;
}

// The same of a name given as its first length bytes.
int FindFlagNamed(const char* name, int length) {
  for (int i = 0; i < AlwaysAcceptedCount + declaredCount; ++i) {
    if (SameNameAs(FlagAt(i).name, name, length)) {
      return i;
    }
  }
  return -1;
}

// A flag's name as a message shows it, in quotes.
ShortText Quoted(const char* name) {
  return Text(u8"\"") + MessageValue(RawText(name)) + Text(u8"\"");
}

// A checker's own fault, in the language of the convention.
[[noreturn]] void CheckerFault(const ShortText& russian,
                               const ShortText& english) {
  FinishEncoded(VerdictCheckerError, ActiveRules().english ? english : russian);
}

// The faults' messages are made out of line, so that the questions about
// flags, asked on a check's way, take little of its stack.
[[noreturn, gnu::noinline]] void ReportFault() {
  switch (fault) {
    case FaultNone:
      break;
    case FaultAfterStart:
      CheckerFault(Text(u8"DeclareFlags вызвана после StartCheck"),
                   Text(u8"DeclareFlags called after StartCheck"));
    case FaultTwice:
      CheckerFault(Text(u8"DeclareFlags вызвана дважды"),
                   Text(u8"DeclareFlags called twice"));
    case FaultTooMany:
      CheckerFault(Text(u8"В DeclareFlags больше ") +
                       DecimalText(FlagCapacity) + Text(u8" флагов"),
                   Text(u8"more than ") + DecimalText(FlagCapacity) +
                       Text(u8" flags declared"));
    case FaultNoName:
      CheckerFault(Text(u8"В DeclareFlags флаг без имени"),
                   Text(u8"a declared flag has no name"));
    case FaultNameTwice:
      CheckerFault(
          Text(u8"Флаг ") + Quoted(faultName) + Text(u8" объявлен дважды"),
          Text(u8"flag ") + Quoted(faultName) + Text(u8" declared twice"));
  }
  FinishEncoded(VerdictCheckerError, ShortText{});
}

void ReportDeclarationFault() {
  if (fault != FaultNone) {
    ReportFault();
  }
}

// A fault of a question about flag name: the flag, then what is wrong, in
// the convention's language.
[[noreturn, gnu::noinline]] void AskedFlagFault(const char* name,
                                                const char8_t* russian,
                                                const char8_t* english) {
  const char* const tail =
      reinterpret_cast<const char*>(ActiveRules().english ? english : russian);
  FinishEncoded(
      VerdictCheckerError,
      (ActiveRules().english ? Text(u8"flag ") : Text(u8"Флаг ")) +
          Quoted(name) +
          (ActiveRules().english ? RawText(tail) : TextFromUtf8(tail)));
}

// The checks of every question about a flag; returns its index.
int AskedFlag(const char* name) {
  if (!CheckStarted()) {
    FinishEncoded(VerdictCheckerError,
                  ShortText{});  // Finish says the check has not started
  }
  ReportDeclarationFault();
  const int index = FindFlag(name);
  if (index < 0) {
    AskedFlagFault(name, u8" не объявлен в DeclareFlags",
                   u8" asked for but not declared");
  }
  return index;
}

// Takes a declaration, or what is wrong with it.
DeclarationFault Declare(const Flag* flags, int count) {
  if (CheckStarted()) {
    return FaultAfterStart;
  }
  if (declaredOnce) {
    return FaultTwice;
  }
  declaredOnce = true;
  if (count < 0 || count > FlagCapacity) {
    return FaultTooMany;
  }
  for (int i = 0; i < count; ++i) {
    if (flags[i].name == nullptr || flags[i].name[0] == '\0') {
      return FaultNoName;
    }
  }
  declared = flags;
  for (declaredCount = 0; declaredCount < count; ++declaredCount) {
    if (FindFlag(flags[declaredCount].name) >= 0) {
      faultName = flags[declaredCount].name;
      declaredCount = 0;
      return FaultNameTwice;
    }
  }
  return FaultNone;
}

// The next parameter from *next on that is not empty, past it; nullptr when
// none is left.
const char* NextArgument(int* next) {
  for (; *next <= ProcessParameterCount(); ++*next) {
    const char* argument = ProcessParameter(*next);
    if (argument[0] != '\0') {
      ++*next;
      return argument;
    }
  }
  return nullptr;
}

}  // namespace

void DeclareFlags(const Flag* flags, int count) {
  const DeclarationFault found = Declare(flags, count);
  if (fault == FaultNone || found == FaultAfterStart) {
    fault = found;
  }
  if (found == FaultAfterStart) {
    ReportDeclarationFault();  // the check has started: at once
  }
}

bool FlagGiven(const char* name) { return givenFlags[AskedFlag(name)].given; }

const char* FlagValue(const char* name) {
  const int index = AskedFlag(name);
  if (!FlagAt(index).takesValue) {
    AskedFlagFault(name, u8" объявлен без значения",
                   u8" is declared without a value");
  }
  return givenFlags[index].value;
}

void BindValidatorArguments(int first) {
  ReportDeclarationFault();
  for (Given& flag : givenFlags) {
    flag = {false, nullptr};
  }
  constexpr char ConstraintsFile[] = "constraints_file";
  int next = first;
  while (const char* argument = NextArgument(&next)) {
    const char* name = argument;
    if (name[0] == '-' && name[1] == '-') {
      name += 2;
    }
    int length = 0;
    while (name[length] != '\0' && name[length] != '=') {
      ++length;
    }
    const char* value = name[length] == '=' ? name + length + 1 : nullptr;
    const bool constraints = SameNameAs(ConstraintsFile, name, length);
    const int index = constraints ? -1 : FindFlagNamed(name, length);
    if (!constraints && index < 0) {
      FinishEncoded(VerdictCheckerError,
                    Text(u8"unknown argument ") + Quoted(argument) +
                        Text(u8": the validator declares no such flag"));
    }
    if (!constraints && !FlagAt(index).takesValue) {
      if (value != nullptr) {
        FinishEncoded(VerdictCheckerError,
                      Text(u8"argument ") + Quoted(argument) +
                          Text(u8": the flag takes no value"));
      }
      givenFlags[index].given = true;
      continue;
    }
    if (value == nullptr) {
      value = NextArgument(&next);
    }
    if (value == nullptr) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"argument ") + Quoted(argument) + Text(u8" lacks its value"));
    }
    if (constraints) {
      constraintsPath = value;
      continue;
    }
    if (givenFlags[index].given) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"argument ") + Quoted(argument) + Text(u8" given twice"));
    }
    givenFlags[index] = {true, value};
  }
}

void BindFlags(int first) {
  ReportDeclarationFault();
  for (Given& flag : givenFlags) {
    flag = {false, nullptr};
  }
  int next = first;
  while (const char* argument = NextArgument(&next)) {
    const int index = FindFlag(argument);
    if (index < 0) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"unknown flag after feedback_dir: ") + Quoted(argument));
    }
    Given& flag = givenFlags[index];
    if (!FlagAt(index).takesValue) {
      flag.given = true;
      continue;
    }
    if (flag.given) {
      FinishEncoded(VerdictCheckerError, Text(u8"flag ") + Quoted(argument) +
                                             Text(u8" given twice"));
    }
    flag = {true, NextArgument(&next)};
    if (flag.value == nullptr) {
      FinishEncoded(VerdictCheckerError, Text(u8"flag ") + Quoted(argument) +
                                             Text(u8" lacks its value"));
    }
  }
}

}  // namespace intcheck
