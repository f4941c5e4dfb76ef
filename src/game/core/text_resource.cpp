/*
 * Reads a whole text file into a string; binary mode keeps its line endings as stored, and an
 * empty file still succeeds with empty text.
 */
#include "game/core/text_resource.hpp"

#include <fstream>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"

namespace game {

bool readTextResource(engine::Engine& engine, const std::string& path, std::string& out) {
    auto file = engine.resources().root() / "Resources" / (path + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace game
