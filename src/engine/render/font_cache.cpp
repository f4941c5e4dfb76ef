/*
 * Finds, opens and keeps the fonts that text is drawn with, and turns UTF-8 strings into surfaces
 * or pixel sizes. Rendering and measuring both choose through fontFor, so the same text is
 * measured with the font that draws it. Opened fonts stay in one map, keyed by file and size,
 * until the cache is destroyed; callers borrow the pointers.
 */
#include "engine/render/font_cache.hpp"

#include <algorithm>

#include "engine/assets/data_error.hpp"
#include "engine/assets/json_file.hpp"
#include "engine/base/log.hpp"

namespace engine {
namespace {

// Decodes one code point; malformed bytes read as U+FFFD and advance by one.
uint32_t nextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    // A sequence cut off by the end of the text counts as malformed, which keeps the loop below
    // inside the view.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For E4 BD A0 extra is 2: 0xE4 & 0x0F is 4, then
    // 4 << 6 | 0x3D is 0x13D, then 0x13D << 6 | 0x20 is 0x4F60.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool hasAllGlyphs(TTF_Font* font, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = nextCodePoint(utf8, i);
        // Control characters such as a newline are skipped; a font without glyphs for them would
        // otherwise lose the text to the fallback.
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp)) {
            return false;
        }
    }
    return true;
}

}  // namespace

FontCache::FontCache() {
    // TTF_Init counts its callers, so each cache pairs one init with one quit.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        log::error(std::string("text is unavailable: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts must close while SDL_ttf is still running; left to the member destructors they would
    // close after TTF_Quit.
    open_.clear();
    if (ttfStarted_) {
        TTF_Quit();
    }
}

void FontCache::loadTable(const std::filesystem::path& assetRoot) {
    const std::string file = "Fonts/fonts.json";
    if (!std::filesystem::exists(assetRoot / file)) {
        return;
    }
    Json doc = readJsonFile(assetRoot, file);
    ErrorSink errors;  // throws the first
    checkFormat(doc, file, errors);
    auto resolve = [&](const std::string& f) {
        std::filesystem::path p(f);
        return p.is_absolute() ? p : assetRoot / "Fonts" / p;
    };
    if (auto fonts = doc.find("fonts"); fonts != doc.end()) {
        if (!fonts->is_object()) {
            throw DataError(file, "/fonts", "fonts map names to files");
        }
        for (auto& [name, f] : fonts->items()) {
            if (!f.is_string()) {
                throw DataError(file, "/fonts/" + name, "a font file is a string");
            }
            files_[name] = resolve(f.get<std::string>());
        }
    }
    if (auto fb = doc.find("fallback"); fb != doc.end()) {
        if (!fb->is_string()) {
            throw DataError(file, "/fallback", "the fallback is a font file");
        }
        fallback_ = resolve(fb->get<std::string>());
    }
}

TTF_Font* FontCache::open(const std::filesystem::path& file, int size) {
    if (!ttfStarted_) {
        return nullptr;
    }
    auto key = std::make_tuple(file.string(), size);
    auto it = open_.find(key);
    if (it == open_.end()) {
        FontPtr f(TTF_OpenFont(file.c_str(), size));
        if (!f) {
            log::warn("cannot open font " + file.string() + ": " + TTF_GetError());
        }
        // A failed open is stored as null too, so each file and size is tried and warned about
        // once.
        it = open_.emplace(key, std::move(f)).first;
    }
    return it->second.get();
}

TTF_Font* FontCache::fontFor(std::string_view name, int size, std::string_view utf8) {
    size = std::clamp(size, 1, kMaxSize);
    TTF_Font* named = nullptr;
    if (auto it = files_.find(name); it != files_.end()) {
        named = open(it->second, size);
    }
    if (named && hasAllGlyphs(named, utf8)) {
        return named;
    }
    // One missing glyph moves the whole text here. If the fallback does not open, the named font
    // still draws what it can.
    TTF_Font* fallback = open(fallback_, size);
    return fallback ? fallback : named;
}

SurfacePtr FontCache::render(std::string_view name, int size, std::string_view utf8) {
    if (utf8.empty()) {
        return nullptr;
    }
    TTF_Font* font = fontFor(name, size, utf8);
    if (!font) {
        return nullptr;
    }
    // A string_view need not end in a NUL, which SDL_ttf expects.
    std::string text(utf8);
    SurfacePtr raw(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!raw) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool FontCache::measure(std::string_view name, int size, std::string_view utf8, int& w, int& h) {
    w = h = 0;
    TTF_Font* font = fontFor(name, size, utf8);
    if (!font) {
        return false;
    }
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return false;
    }
    // Empty text keeps the height of a line, so a blank line still takes up room.
    if (text.empty()) {
        h = TTF_FontHeight(font);
    }
    return true;
}

}  // namespace engine
