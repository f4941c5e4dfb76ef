#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// Text resources are files under Resources/ with a ".txt" extension ("My/lang",
// "Company/yinsi_ly"). False, with `out` untouched, when the file cannot be read.
bool readTextResource(engine::Engine& engine, const std::string& path, std::string& out);

}  // namespace game
