#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"
#include "engine/base/math.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

// A picture drawn in the world or the interface: an SVG file with a pivot and a scale. The SVG
// is kept as text and rasterised at the size it is drawn (see SpriteCache).
//
// Meta file `Sprites/<name>.json`: {"format":1, "svg":"<name>.svg", "pivot":[0.5,0.5],
// "pixelsPerUnit":100}; the pivot is a fraction of the image, y up.
class Sprite : public Asset {
    RAGDRIVE_TYPE(Sprite, Asset)

public:
    // Reads the meta file `dir/<name>.json` and the SVG it names; throws DataError naming
    // `fileLabel` (the meta file relative to the assets root) when either is bad.
    static std::shared_ptr<Sprite> load(const std::filesystem::path& dir, const std::string& name,
                                        const std::string& fileLabel);
    // A sprite made from SVG text directly (tests, generated art).
    static std::shared_ptr<Sprite> fromSvg(std::string name, std::string svg,
                                           Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& svgText() const { return svg_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The SVG's own size in pixels; its world size is this over pixels per unit.
    int nativeWidth() const { return nativeW_; }
    int nativeHeight() const { return nativeH_; }
    Vec2 worldSize() const { return {nativeW_ / pixelsPerUnit_, nativeH_ / pixelsPerUnit_}; }

    // Rasterises at exactly w x h pixels (RGBA); null when SDL_image cannot read the SVG.
    SurfacePtr rasterise(int w, int h) const;
    // The size at which SDL_image rasterises `svg` at its own size: the root element's width
    // and height when both are whole pixels; false when they are not (only the rasteriser
    // knows then).
    static bool readDeclaredSize(std::string_view svg, int& w, int& h);
    // The native size found by rasterising, as the fallback does; false when unreadable.
    static bool rasterisedSize(const std::string& svg, int& w, int& h);

    // Watched by caches keyed on this sprite, so a new sprite at a freed address is not
    // mistaken for the old one.
    const std::shared_ptr<const char>& lifeToken() const { return life_; }

private:
    // Measures the native size; false when the SVG cannot be read.
    bool measure();

    std::string svg_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    int nativeW_ = 0;
    int nativeH_ = 0;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

}  // namespace engine
