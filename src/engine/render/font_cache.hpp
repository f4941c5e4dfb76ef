#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/sdl_handles.hpp"

namespace engine {

// Fonts by name through the font table `Fonts/fonts.json`:
// {"format":1,"fonts":{"Default":"/usr/share/fonts/...ttf",...},"fallback":"<file>"}.
// Unknown names, fonts that fail to open and texts with glyphs a font lacks use the fallback,
// a CJK font, so every Chinese text renders. Relative files are under `Fonts/`.
class FontCache {
public:
    static constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Throws DataError on a malformed table; a missing table keeps the built-in fallback only.
    void loadTable(const std::filesystem::path& assetRoot);
    void setFont(std::string name, std::filesystem::path file) {
        files_[std::move(name)] = std::move(file);
    }
    void setFallback(std::filesystem::path file) { fallback_ = std::move(file); }
    bool knows(std::string_view name) const { return files_.contains(name); }

    // The font to draw `utf8` with: the named one if it has every glyph, else the fallback.
    // Null only when no font opens at all.
    TTF_Font* fontFor(std::string_view name, int size, std::string_view utf8);
    // White text on transparent, RGBA; null for empty text or no font.
    SurfacePtr render(std::string_view name, int size, std::string_view utf8);
    // Size of one line in pixels.
    bool measure(std::string_view name, int size, std::string_view utf8, int& w, int& h);

    static constexpr int kMaxSize = 512;

private:
    TTF_Font* open(const std::filesystem::path& file, int size);

    bool ttfStarted_ = false;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::filesystem::path fallback_ = kSystemFallback;
    std::map<std::tuple<std::string, int>, FontPtr> open_;  // null: failed to open
};

}  // namespace engine
