/*
 * Hands out sprites by name: those held in loaded_ come first, then Resources is asked, or the
 * disk is read directly when resources_ is null. Of these paths only the direct read stores its
 * result in loaded_.
 */
#include "engine/render/sprite_library.hpp"

#include "engine/assets/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_assets.hpp"

namespace engine {

SpriteLibrary::SpriteLibrary(Resources& resources)
    : resources_(&resources), root_(resources.root()) {
    addSpriteLoader(resources);
}

std::shared_ptr<const Sprite> SpriteLibrary::get(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        return it->second;
    }
    std::string n(name);
    if (resources_) {
        return resources_->load<Sprite>(n);
    }
    std::shared_ptr<const Sprite> s = Sprite::load(root_ / "Sprites", n, "Sprites/" + n + ".json");
    loaded_.emplace(n, s);
    return s;
}

bool SpriteLibrary::exists(std::string_view name) const {
    if (loaded_.contains(name)) {
        return true;
    }
    if (resources_) {
        return resources_->exists(Sprite::staticType(), std::string(name));
    }
    return std::filesystem::exists(root_ / "Sprites" / (std::string(name) + ".json"));
}

void SpriteLibrary::add(std::shared_ptr<const Sprite> sprite) {
    if (sprite) {
        // std::move is only a cast here: the pointer is emptied by the assignment itself, after
        // path() has given the key. A sprite already held under that path is replaced.
        loaded_[sprite->path()] = std::move(sprite);
    }
}

}  // namespace engine
