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
    if (!meta.is_object() || meta.value("format", 0) != kFormatVersion) {
        throw DataError(fileLabel, "/format", "unsupported sprite format");
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setPath(name);
    if (!meta.contains("svg") || !meta["svg"].is_string()) {
        throw DataError(fileLabel, "/svg", "a sprite names its SVG file");
    }
    if (auto p = meta.find("pivot"); p != meta.end()) {
        if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number()) {
            throw DataError(fileLabel, "/pivot", "pivot is [x, y]");
        }
        sprite->pivot_ = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    }
    if (auto p = meta.find("pixelsPerUnit"); p != meta.end()) {
        if (!p->is_number() || p->get<float>() <= 0.0f) {
            throw DataError(fileLabel, "/pixelsPerUnit", "pixelsPerUnit is a positive number");
        }
        sprite->pixelsPerUnit_ = p->get<float>();
    }
    std::string svgName = meta["svg"].get<std::string>();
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
