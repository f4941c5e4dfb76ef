#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers and which pairs of them collide. Box2D's filter bits are 16 wide, so
// the world's contact filter asks this table instead.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix();

    // Reads names and ignored pairs from a JSON settings file. A missing file keeps the
    // defaults and succeeds; a malformed one keeps the defaults and reports why in `error`.
    //   { "layers": ["Default", ...up to 32 names...],
    //     "ignoreCollisions": [["LayerA", "LayerB"], [9, 10], ...] }
    bool load(const std::filesystem::path& file, std::string& error);
    void reset();

    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    // Empty for an unnamed or invalid layer.
    const std::string& name(int layer) const;
    // -1 when no layer has that name.
    int layerOf(std::string_view name) const;

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);
    // Bit i set when `layer` collides with layer i.
    uint32_t collisionMask(int layer) const;

private:
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> masks_{};
};

// True when bit `layer` is set in the 32-bit mask (an int in data, -1 for all).
inline bool layerInMask(int layer, int mask) {
    return LayerMatrix::valid(layer) && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
}

}  // namespace engine
