#pragma once

// The checking library's start-up.

// Checks the command line (input, output and answer file, and optionally the
// result file), sets resultPath and opens the three streams in that order.
// A wrong number of parameters ends the check with the usage message.
void BindCommandLine();
