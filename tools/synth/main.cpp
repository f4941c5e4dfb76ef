// Writes every game sound as a 16-bit mono 44.1 kHz WAV file. The output is the same on every
// run: all randomness comes from fixed seeds.
//
//   ragdrive_synth [OUTPUT_DIR] [NAME...]   (default: assets/Resources/Sounds, every clip)

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "clips.hpp"
#include "wav_file.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path("assets/Resources/Sounds");
    std::set<std::string> only(argv + std::min(argc, 2), argv + argc);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "synth: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    size_t written = 0;
    double seconds = 0.0;
    for (const synth::Recipe& recipe : synth::allRecipes()) {
        if (!only.empty() && !only.count(recipe.name)) {
            continue;
        }
        synth::Buffer clip = recipe.make();
        synth::normalize(clip, recipe.peak);
        fs::path file = out / (recipe.name + ".wav");
        if (std::string error = synth::writeWav(file, clip); !error.empty()) {
            std::fprintf(stderr, "synth: %s: %s\n", file.c_str(), error.c_str());
            return 1;
        }
        double length = static_cast<double>(clip.size()) / synth::kRate;
        std::printf("%-18s %6.2f s\n", recipe.name.c_str(), length);
        ++written;
        seconds += length;
    }
    std::printf("%zu clips, %.1f s of sound in %s\n", written, seconds, out.c_str());
    return 0;
}
