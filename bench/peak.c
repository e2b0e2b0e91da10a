/* The peak resident memory of a command, exact. The kernel keeps a
   process's page counts per processor and folds them into the total only in
   steps of 32 pages, and the peak that wait4 reports (what time's %M
   prints) is taken from that total: it moves in steps of 128 KiB and may
   fall a step short, depending on which processors the process ran on. The
   process's own status, read while it stops on its way out with its memory
   still whole, sums the counts exactly. Called as
     peak COMMAND ARGUMENTS...
   it runs the command with this program's standard files, prints its peak
   (VmHWM) in KiB as the last line of standard error and exits with the
   command's status (128 + the signal for one that a signal ended). */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

/* The peak of a stopped process, from its status, in KiB; -1 if not found. */
static long PeakOf(pid_t process) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)process);
  FILE* status = fopen(path, "r");
  if (status == NULL) {
    return -1;
  }
  char line[256];
  long peak = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) {
      peak = strtol(line + 6, NULL, 10);
    }
  }
  fclose(status);
  return peak;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: peak COMMAND ARGUMENTS...\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) {
    perror("fork");
    return 1;
  }
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, NULL, NULL);
    execvp(argv[1], argv + 1);
    perror(argv[1]);
    _exit(127);
  }
  int status = 0;
  /* The first stop is the exec's; from there each exit stops once more. */
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
    fprintf(stderr, "%s did not start\n", argv[1]);
    return 1;
  }
  ptrace(PTRACE_SETOPTIONS, child, NULL,
         (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  ptrace(PTRACE_CONT, child, NULL, NULL);
  long peak = -1;
  for (;;) {
    if (waitpid(child, &status, 0) != child) {
      perror("waitpid");
      return 1;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      break;
    }
    int deliver = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = PeakOf(child);
    } else {
      deliver = WSTOPSIG(status); /* a signal for the command: pass it on */
    }
    ptrace(PTRACE_CONT, child, NULL, (void*)(long)deliver);
  }
  if (peak < 0) {
    fprintf(stderr, "no peak was read of %s\n", argv[1]);
    return 1;
  }
  fprintf(stderr, "%ld\n", peak);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
