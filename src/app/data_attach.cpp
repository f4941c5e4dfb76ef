#include "app/data_attach.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"

namespace app {

std::string attachData(engine::Engine& e) {
    auto file = e.resources().root() / "Scenes" / "build.json";
    std::ifstream in(file);
    if (!in) {
        return file.string() + ": cannot be read";
    }
    try {
        auto doc = nlohmann::json::parse(in);
        e.scenes().setBuildList(doc.at("scenes").get<std::vector<std::string>>());
    } catch (const std::exception& ex) {
        return file.string() + ": " + ex.what();
    }
    return {};
}

}  // namespace app
