#pragma once

#include <iosfwd>

namespace app {

struct Options;

// `ragdrive --balance`: plays the level (--scene, default LV0) over the grid of ordinary inputs
// with every vehicle of the catalogue (or those named by --vehicle), in --jobs worker processes,
// and prints the distribution per vehicle; --report FILE also writes every run as JSON. Returns
// the exit code: 0, or 2 on bad data or arguments.
int runBalance(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace app
