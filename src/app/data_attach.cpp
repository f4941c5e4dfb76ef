/*
 * Attaches the engine's resources and turns a thrown std::exception into its message, so callers
 * test a string.
 */
#include "app/data_attach.hpp"

#include <exception>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"

namespace app {

std::string attachData(engine::Engine& e) {
    try {
        e.resources().attach();
    } catch (const std::exception& ex) {
        return ex.what();
    }
    return {};
}

}  // namespace app
