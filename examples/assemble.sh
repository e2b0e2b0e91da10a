#!/bin/sh
# Assembles an example problem package in one layout of the problem package
# format, from what its jury writes (examples/NAME/, in the legacy layout:
# problem.yaml, problem_statement/, data/, input_validators/, submissions/)
# and the folder of its output validator (NAME.cc, build, run):
#   legacy   the tree as it is, the validator as output_validators/NAME/,
#            but data/invalid_input/;
#   2025-09  problem.yaml in that version's keys, statement/,
#            output_validator/, and the legacy validator_flags as the
#            output_validator_args of data/test_group.yaml.
#   assemble.sh LAYOUT SOURCE VALIDATOR_FOLDER VALIDATOR_NAME UUID OUTPUT
#               [INPUT_VALIDATOR]
# UUID is the problem's, which only 2025-09 names. OUTPUT is made anew.
# INPUT_VALIDATOR, the jury's input validator joined with the library into
# one source, takes the place of input_validators/validate.cc.
set -eu
if [ $# -ne 6 ] && [ $# -ne 7 ]; then
  echo "usage: assemble.sh LAYOUT SOURCE VALIDATOR_FOLDER VALIDATOR_NAME" \
    "UUID OUTPUT [INPUT_VALIDATOR]" >&2
  exit 2
fi
layout=$1 source=$2 validator=$3 name=$4 uuid=$5 output=$6
joined=${7:-}
fail() {
  echo "assemble.sh: $*; $output not written" >&2
  rm -rf "$output"
  exit 1
}
for file in "$validator/$name.cc" "$validator/build" "$validator/run" \
  ${joined:+"$joined"}; do
  [ -f "$file" ] || fail "$file is missing"
done
rm -rf "$output"
mkdir -p "$output"
cp -Rp "$source/data" "$source/input_validators" "$source/submissions" \
  "$output/"
if [ -n "$joined" ]; then
  cp "$joined" "$output/input_validators/validate.cc"
fi
case $layout in
  legacy)
    # Not with -p: problem.yaml is the build's mark that the package is
    # made, so it is newer than what it is made from.
    cp "$source/problem.yaml" "$output/"
    cp -Rp "$source/problem_statement" "$output/"
    # The legacy data is sample/ and secret/; the invalid inputs are read
    # by the 2025-09 tools.
    rm -rf "$output/data/invalid_input"
    folder=$output/output_validators/$name
    ;;
  2025-09)
    cp -Rp "$source/problem_statement" "$output/statement"
    folder=$output/output_validator
    # The legacy keys the examples use, each in its 2025-09 place; any other
    # stops the assembly, so that none is dropped unseen. Comment lines come
    # first, as they are; "validation: custom interactive" is the type
    # interactive.
    awk -v uuid="$uuid" -v yaml="$source/problem.yaml" '
      /^#/ {
        print
        next
      }
      {
        key = $0
        sub(/:.*/, "", key)
        value = $0
        sub(/^[^:]*: */, "", value)
        if (key != "name" && key != "author" && key != "rights_owner" &&
            key != "license" && key != "validation" &&
            key != "validator_flags") {
          print "assemble.sh: " yaml ": the key " key " has no 2025-09 form" \
            " here" >"/dev/stderr"
          failed = 1
          exit 1
        }
        keys[key] = value
      }
      END {
        if (failed) {
          exit 1
        }
        print "problem_format_version: 2025-09"
        if (keys["validation"] == "custom interactive") {
          print "type: interactive"
        } else {
          print "type: pass-fail"
        }
        print "name: " keys["name"]
        print "uuid: " uuid
        print "credits:"
        print "  authors: " keys["author"]
        print "rights_owner: " keys["rights_owner"]
        print "license: " keys["license"]
      }' "$source/problem.yaml" >"$output/problem.yaml" ||
      fail "$source/problem.yaml cannot be written in the 2025-09 keys"
    # The validator's flags for every test case, each a quoted string, since
    # YAML reads a plain 1e-6 as a number.
    flags=$(sed -n 's/^validator_flags: *//p' "$source/problem.yaml")
    if [ -n "$flags" ]; then
      printf '%s\n' "$flags" | awk '{
        printf "output_validator_args: ["
        for (i = 1; i <= NF; i++) printf "%s\"%s\"", (i > 1 ? ", " : ""), $i
        print "]" }' >"$output/data/test_group.yaml"
    fi
    ;;
  *)
    fail "the layout is legacy or 2025-09, not $layout"
    ;;
esac
mkdir -p "$folder"
cp -p "$validator/$name.cc" "$validator/build" "$validator/run" "$folder/"
