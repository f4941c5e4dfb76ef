// The files read by their own loaders: physics layers, sorting layers and sprite metadata,
// each given the input.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/data_error.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite.hpp"
#include "fuzz_support.hpp"

namespace {

// The loaders read files: one scratch folder per process, removed at exit.
struct Scratch {
    Scratch()
        : dir(std::filesystem::temp_directory_path() /
              ("ragdrive_settings_fuzz_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "ProjectSettings");
        // The shipped art, so that sprite metadata seeds name SVG files that exist.
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(fuzz::assetRoot() / "Sprites", ec)) {
            if (e.path().extension() == ".svg") {
                std::filesystem::copy_file(e.path(), dir / e.path().filename(), ec);
            }
        }
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

const std::filesystem::path& folder() {
    static const Scratch scratch;
    return scratch.dir;
}

void write(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body = fuzz::text(data, size);
    const std::filesystem::path& dir = folder();
    write(dir / "ProjectSettings/physics.json", body);
    engine::LayerMatrix layers;
    std::string error;
    layers.load(dir / "ProjectSettings/physics.json", error);
    write(dir / "ProjectSettings/sorting_layers.json", body);
    try {
        engine::SortingLayers::load(dir);
    } catch (const engine::DataError&) {
    }
    write(dir / "fuzz.json", body);
    try {
        engine::Sprite::load(dir, "fuzz", "Sprites/fuzz.json");
    } catch (const engine::DataError&) {
    }
    return 0;
}
