#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;
class Sprite;

// Sprites by name (`Sprites/<name>.json`), loaded on first use; one name, one object. Bound to
// the engine's Resources, it shares that cache, so code and data see the same sprite objects.
class SpriteLibrary {
public:
    explicit SpriteLibrary(Resources& resources);
    // Standalone over an assets root (tools, tests).
    explicit SpriteLibrary(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

    // Throws DataError when the sprite's files are missing or bad.
    std::shared_ptr<const Sprite> get(std::string_view name);
    bool exists(std::string_view name) const;
    // Puts a sprite made in code under a name (tests, generated art); it wins over files.
    void add(std::shared_ptr<const Sprite> sprite);

private:
    Resources* resources_ = nullptr;
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded_;
};

}  // namespace engine
