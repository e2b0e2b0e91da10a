/*
 * Runs the integer check with StartCheck's default convention and no help or version handling.
 */
#include <intcheck/compare/compare.h>
#include <intcheck/library/command_line.h>

int main(int argc, char** argv) {
  intcheck::StartCheck(argc, argv);
  intcheck::CompareIntegers();
}
