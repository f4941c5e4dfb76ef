/*
 * Registers callbacks through which Resources loads, finds and lists sprites by their path under
 * Sprites, without the ".json" ending. They capture nothing and take the root from the Resources
 * passed to each call.
 */
#include "engine/render/sprite_assets.hpp"

#include <system_error>

#include "engine/assets/file_listing.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

void addSpriteLoader(Resources& resources) {
    namespace fs = std::filesystem;
    AssetLoader loader;
    loader.load = [](Resources& r, const std::string& path) -> std::shared_ptr<Asset> {
        return Sprite::load(r.root() / "Sprites", path, "Sprites/" + path + ".json");
    };
    // Looks for the meta file alone, so load can still throw over its SVG. A filesystem error goes
    // to ec and counts as absent.
    loader.exists = [](const Resources& r, const std::string& path) {
        std::error_code ec;
        return fs::is_regular_file(r.root() / "Sprites" / (path + ".json"), ec);
    };
    loader.list = [](const Resources& r, const std::string& folder, bool subfolders) {
        fs::path base = r.root() / "Sprites";
        fs::path dir = folder.empty() ? base : base / folder;
        std::error_code ec;
        return listFilesWithExtension(base, dir, ".json", subfolders, ec);
    };
    resources.addLoader(Sprite::staticType(), std::move(loader));
}

}  // namespace engine
