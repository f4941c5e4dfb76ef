#pragma once

namespace app {

// The ragdrive executable: parses the command line, runs the game (windowed or headless) or
// validates the data, and returns the process exit code.
int run(int argc, char** argv);

}  // namespace app
