#pragma once

#include <filesystem>

namespace engine {

class Engine;

// The game's data under the assets root: data assets, templates and scenes.
class Resources {
public:
    Resources(Engine& engine, std::filesystem::path root);
    ~Resources();

    const std::filesystem::path& root() const { return root_; }

private:
    Engine& engine_;
    std::filesystem::path root_;
};

}  // namespace engine
