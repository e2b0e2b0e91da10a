#!/usr/bin/env python3
"""Checks that nothing of a program's own runs before main.

  startup_check.py CONTROL PROGRAM...

A static initializer that runs code (a C++ global whose initializer is not a
constant) costs every check its instructions and the pages it touches, and
the exception run-time brings one of its own, which allocates the emergency
pool for exceptions before main: a program that throws nothing must link
neither. Each PROGRAM's symbol table must hold no _GLOBAL__sub_I_ function,
the one the compiler makes for each source with such initializers (the
run-time's eh_alloc.cc among them). CONTROL, a program that has some, must be
found at fault, or the check would find nothing anywhere. Prints each fault
and exits 1 if any; exits 0 with a line of what was checked otherwise.
"""

import os
import subprocess
import sys


def initializers(program):
    """The names of the static initializers in a program's symbol table."""
    listing = subprocess.run(
        [os.environ.get("NM", "nm"), program],
        check=True, capture_output=True, text=True).stdout
    return sorted({fields[-1] for fields in map(str.split, listing.splitlines())
                   if fields and fields[-1].startswith("_GLOBAL__sub_I_")})


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    control, programs = sys.argv[1], sys.argv[2:]
    faults = []
    if not initializers(control):
        faults.append(f"{control}: the control shows no static initializer; "
                      "the check cannot see one")
    for program in programs:
        found = initializers(program)
        faults += [f"{program}: {name} runs before main" for name in found]
        if not found:
            print(f"{program}: no static initializer")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
