// An interactor on the library that sends 64 MiB before it reads anything,
// in messages as long as a message may be, to a contestant that exits at
// once or never reads: it must end soon after, with the contestant's fault.

#include <intcheck/library/interaction.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartInteraction(argc, argv);
  Comment line;
  for (int i = 1; i < MessageCapacity; ++i) {
    line.Append('7');
  }
  line.Append('\n');
  for (int64_t sent = 0; sent < (int64_t{64} << 20); sent += MessageCapacity) {
    Send(line);
  }
  Finish(VerdictWrongAnswer, "64 MiB sent and not one answer");
}
