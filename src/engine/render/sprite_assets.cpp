#include "engine/render/sprite_assets.hpp"

#include <system_error>

#include "engine/assets/resources.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

void addSpriteLoader(Resources& resources) {
    namespace fs = std::filesystem;
    AssetLoader loader;
    loader.load = [](Resources& r, const std::string& path) -> std::shared_ptr<Asset> {
        return Sprite::load(r.root() / "Sprites", path, "Sprites/" + path + ".json");
    };
    loader.exists = [](const Resources& r, const std::string& path) {
        std::error_code ec;
        return fs::is_regular_file(r.root() / "Sprites" / (path + ".json"), ec);
    };
    loader.list = [](const Resources& r, const std::string& folder, bool subfolders) {
        std::vector<std::string> out;
        fs::path base = r.root() / "Sprites";
        fs::path dir = folder.empty() ? base : base / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            return out;
        }
        auto add = [&](const fs::directory_entry& e) {
            if (e.is_regular_file() && e.path().extension() == ".json") {
                fs::path rel = fs::relative(e.path(), base, ec);
                out.push_back(rel.replace_extension().generic_string());
            }
        };
        if (subfolders) {
            for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
                add(e);
            }
        } else {
            for (const auto& e : fs::directory_iterator(dir, ec)) {
                add(e);
            }
        }
        return out;
    };
    resources.addLoader(Sprite::staticType(), std::move(loader));
}

}  // namespace engine
