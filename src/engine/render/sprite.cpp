#include "engine/render/sprite.hpp"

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

}  // namespace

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

bool Sprite::measure() {
    // SDL_image leaks a little on text that is no SVG at all; such files are refused here.
    if (svg_.find("<svg") == std::string::npos) {
        return false;
    }
    SurfacePtr native = rasteriseSvg(svg_, 0, 0);
    if (!native || native->w <= 0 || native->h <= 0) {
        return false;
    }
    nativeW_ = native->w;
    nativeH_ = native->h;
    return true;
}

SurfacePtr Sprite::rasterise(int w, int h) const {
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    return rasteriseSvg(svg_, w, h);
}

}  // namespace engine
