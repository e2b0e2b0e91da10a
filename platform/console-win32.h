#pragma once

// What the Windows process code needs of the console: putting the console's
// text attribute back before the process ends. Safe to call from the thread
// that Windows runs a console control handler on.
void ConsoleRestore();
