#include "engine/render/sprite.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL_image.h>

#include "engine/assets/data_error.hpp"
#include "engine/assets/json_file.hpp"

namespace engine {
namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

SurfacePtr rasteriseSvg(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        return nullptr;
    }
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!raw) {
        return nullptr;
    }
    // One pixel layout everywhere keeps blending and read-backs identical between runs.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The value of attribute `name` inside the `<svg ...>` start tag, or empty.
std::string_view svgAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: not the tail of another ("stroke-width").
        char before = at > 0 ? tag[at - 1] : ' ';
        if (before != ' ' && before != '\t' && before != '\n' && before != '\r') {
            continue;
        }
        size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return {};
        }
        size_t end = tag.find(tag[i], i + 1);
        return end == std::string_view::npos ? std::string_view{} : tag.substr(i + 1, end - i - 1);
    }
    return {};
}

// A whole positive number of pixels ("96" or "96px"), or 0 for anything else: sizes in other
// units or with fractions are left to the rasteriser, which owns their rounding.
int wholePixels(std::string_view v) {
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") {
        v.remove_suffix(2);
    }
    if (v.empty() || v.size() > 6) {
        return 0;
    }
    int n = 0;
    for (char ch : v) {
        if (ch < '0' || ch > '9') {
            return 0;
        }
        n = n * 10 + (ch - '0');
    }
    return n;
}

}  // namespace

bool Sprite::readDeclaredSize(std::string_view svg, int& w, int& h) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) {
        return false;
    }
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) {
        return false;
    }
    std::string_view tag = svg.substr(open + 4, close - open - 4);
    int dw = wholePixels(svgAttribute(tag, "width"));
    int dh = wholePixels(svgAttribute(tag, "height"));
    if (dw <= 0 || dh <= 0) {
        return false;
    }
    w = dw;
    h = dh;
    return true;
}

std::shared_ptr<Sprite> Sprite::load(const std::filesystem::path& dir, const std::string& name,
                                     const std::string& fileLabel) {
    std::string metaText = readText(dir / (name + ".json"));
    if (metaText.empty()) {
        throw DataError(fileLabel, "", "sprite meta file is missing or empty");
    }
    Json meta = parseJson(metaText, fileLabel);
    ErrorSink errors;
    checkFormat(meta, fileLabel, errors);
    for (auto& [key, value] : meta.items()) {
        if (key != "format" && key != "svg" && key != "pivot" && key != "pixelsPerUnit") {
            throw DataError(fileLabel, childPointer("", key), "unknown key '" + key + "'");
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setPath(name);
    auto svg = meta.find("svg");
    if (svg == meta.end() || !svg->is_string() || svg->get<std::string>().empty()) {
        throw DataError(fileLabel, "/svg", "a sprite names its SVG file");
    }
    // A pivot far outside the image, or a scale that is zero or huge, leaves nothing sane to draw.
    auto number = [&](const Json& v, double lo, double hi, std::string_view pointer,
                      const char* what) {
        if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi)) {
            throw DataError(fileLabel, std::string(pointer), what);
        }
        return static_cast<float>(v.get<double>());
    };
    if (auto p = meta.find("pivot"); p != meta.end()) {
        if (!p->is_array() || p->size() != 2) {
            throw DataError(fileLabel, "/pivot", "pivot is [x, y]");
        }
        sprite->pivot_ = {
            number((*p)[0], -1e4, 1e4, "/pivot/0", "pivot is [x, y], each -1e4..1e4"),
            number((*p)[1], -1e4, 1e4, "/pivot/1", "pivot is [x, y], each -1e4..1e4")};
    }
    if (auto p = meta.find("pixelsPerUnit"); p != meta.end()) {
        float ppu = number(*p, 1e-3, 1e6, "/pixelsPerUnit",
                           "pixelsPerUnit is a positive number (0.001..1e6)");
        sprite->pixelsPerUnit_ = ppu;
    }
    std::string svgName = svg->get<std::string>();
    sprite->svg_ = readText(dir / svgName);
    if (sprite->svg_.empty()) {
        throw DataError(fileLabel, "/svg", "SVG file '" + svgName + "' is missing or empty");
    }
    if (!sprite->measure()) {
        throw DataError(fileLabel, "/svg", "SVG file '" + svgName + "' cannot be read");
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::fromSvg(std::string name, std::string svg, Vec2 pivot,
                                        float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPath(std::move(name));
    sprite->svg_ = std::move(svg);
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (!sprite->measure()) {
        return nullptr;
    }
    return sprite;
}

bool Sprite::rasterisedSize(const std::string& svg, int& w, int& h) {
    // SDL_image leaks a little on text that is no SVG at all; such files are refused here.
    if (svg.find("<svg") == std::string::npos) {
        return false;
    }
    SurfacePtr native = rasteriseSvg(svg, 0, 0);
    if (!native || native->w <= 0 || native->h <= 0) {
        return false;
    }
    w = native->w;
    h = native->h;
    return true;
}

bool Sprite::measure() {
    // Rasterising only to learn the size costs most of a scene load: the size the file
    // declares is the one the rasteriser would give.
    return readDeclaredSize(svg_, nativeW_, nativeH_) || rasterisedSize(svg_, nativeW_, nativeH_);
}

SurfacePtr Sprite::rasterise(int w, int h) const {
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    return rasteriseSvg(svg_, w, h);
}

}  // namespace engine
