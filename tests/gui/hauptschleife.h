#pragma once

// Runs the application's event loop as the program does and tells whether it ended at once,
// before a watchdog of three seconds had to end it.
bool hauptschleifeEndetSofort();
