#!/usr/bin/env python3
"""Checks the machine code of programs for a way out of AVX code that leaves
the upper halves of the YMM registers set.

  vzeroupper_check.py PROGRAM...

For programs built for a target without AVX, whose AVX code is only what
is compiled for it apart (the scans the processor is asked for): each of the
project's functions (a name in namespace intcheck) that uses a YMM register
is followed along its jumps from its entry, and wherever it may return, call
another function or jump out of itself after writing a YMM register, a
vzeroupper (or vzeroall) must come between. Left out, the SSE code that runs
next pays a state transition on each instruction and the scan of a blank
tail runs at half its speed. (A program built all for AVX, -march=native,
has no SSE code to pay it, and calls between its functions with the upper
halves set.) Prints each fault and exits 1 if any;
exits 0 with a line of what was checked otherwise (a program with no such
function at all is a fault too: then the check would have nothing to check).
"""

import os
import re
import subprocess
import sys

FUNCTION = re.compile(r"^([0-9a-f]+) <(.*)>:$")
INSTRUCTION = re.compile(r"^\s+([0-9a-f]+):\s+(\S+)\s*(.*)$")
# A direct target as GNU objdump writes it ("41f2be <f+0x9e>") or LLVM's
# ("0x41f2be <f+0x9e>").
DIRECT = re.compile(r"^(?:0x)?([0-9a-f]+) <")


def functions(program):
    """(name, [(address, mnemonic, operands)]) of each function."""
    listing = subprocess.run(
        [os.environ.get("OBJDUMP", "objdump"), "-d", "-C", "--no-show-raw-insn", program],
        check=True, capture_output=True, text=True).stdout
    name, body = None, []
    for line in listing.splitlines():
        header = FUNCTION.match(line)
        if header:
            if name is not None:
                yield name, body
            name, body = header.group(2), []
            continue
        instruction = INSTRUCTION.match(line)
        if name is not None and instruction:
            body.append((int(instruction.group(1), 16), instruction.group(2),
                         instruction.group(3)))
    if name is not None:
        yield name, body


def faults_of(name, body):
    """The ways out of the function taken with the upper halves set."""
    index = {address: i for i, (address, _, _) in enumerate(body)}
    faults = {}
    dirty_in = [None] * len(body)  # None: not reached yet
    work = [(0, False)]
    while work:
        i, dirty = work.pop()
        if i >= len(body) or dirty_in[i] is not None and (dirty_in[i] or
                                                          not dirty):
            continue
        dirty_in[i] = dirty
        while i < len(body):
            address, mnemonic, operands = body[i]
            if mnemonic in ("vzeroupper", "vzeroall"):
                dirty = False
            elif "%ymm" in operands or "%zmm" in operands:
                dirty = True
            target = DIRECT.match(operands)
            inside = target and int(target.group(1), 16) in index
            out = None
            if mnemonic.startswith("ret"):
                out = "returns"
            elif mnemonic.startswith("call"):
                out = "calls " + operands
            elif mnemonic.startswith("jmp") and not inside:
                out = "jumps out to " + operands
            if out and dirty:
                faults[address] = (f"{name}: at {address:x} {out} with the "
                                   "upper halves of the YMM registers set")
            if mnemonic.startswith("ret") or mnemonic.startswith("jmp"):
                if inside:
                    work.append((index[int(target.group(1), 16)], dirty))
                break
            if mnemonic.startswith("j") and inside:
                work.append((index[int(target.group(1), 16)], dirty))
            i += 1
            if i < len(body) and dirty_in[i] is not None:
                if dirty_in[i] or not dirty:
                    break
                dirty_in[i] = dirty
    return [faults[address] for address in sorted(faults)]


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    faults = []
    for program in sys.argv[1:]:
        checked = 0
        for name, body in functions(program):
            if "intcheck::" not in name or not any(
                    "%ymm" in operands for _, _, operands in body):
                continue
            checked += 1
            faults += [f"{program}: {fault}" for fault in faults_of(name, body)]
        if checked == 0:
            faults.append(f"{program}: no function of the project uses a YMM "
                          "register; nothing was checked")
        else:
            print(f"{program}: {checked} functions that use YMM registers "
                  "checked")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
