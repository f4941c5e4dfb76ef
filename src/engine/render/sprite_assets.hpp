#pragma once

namespace engine {

class Resources;

// Lets data name sprites: an AssetRef<Sprite> field holding "Stickman/Head" loads
// `Sprites/Stickman/Head.json` and its SVG. Validation checks such names with it too.
void addSpriteLoader(Resources& resources);

}  // namespace engine
