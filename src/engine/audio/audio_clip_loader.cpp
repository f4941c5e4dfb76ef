/*
 * Teaches Resources about sound clips by giving it three functions, to load, to test and to list,
 * registered under the AudioClip type. All three build on the same mapping from asset path to WAV
 * file.
 */
#include "engine/audio/audio_clip_loader.hpp"

#include <filesystem>
#include <system_error>

#include "engine/assets/data_error.hpp"
#include "engine/assets/file_listing.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The result is relative to the assets root, so it serves both to find the file and as its label
// in errors: "Sounds/jeep" gives "Resources/Sounds/jeep.wav".
std::string fileOf(const std::string& path) {
    return "Resources/" + path + ".wav";
}

}  // namespace

void addAudioClipLoader(Resources& resources) {
    AssetLoader loader;
    loader.load = [](Resources& r, const std::string& path) -> std::shared_ptr<Asset> {
        std::error_code ec;
        fs::path file = r.root() / fileOf(path);
        if (!fs::is_regular_file(file, ec)) {
            return nullptr;  // Resources reports the missing clip
        }
        return AudioClip::load(file, fileOf(path));
    };
    // Looks only for the file and does not decode it, so a clip that exists can still fail to
    // load.
    loader.exists = [](const Resources& r, const std::string& path) {
        std::error_code ec;
        return fs::is_regular_file(r.root() / fileOf(path), ec);
    };
    loader.list = [](const Resources& r, const std::string& folder, bool subfolders) {
        // The folder name is checked before it is joined to the root, and a bad one throws before
        // the disk is touched.
        std::string error = Resources::checkPath(folder, true);
        if (!error.empty()) {
            throw DataError("Resources/" + folder, "", "bad folder: " + error);
        }
        fs::path base = r.root() / "Resources";
        // An empty folder name lists from Resources itself.
        fs::path dir = folder.empty() ? base : base / folder;
        std::error_code ec;
        return listFilesWithExtension(base, dir, ".wav", subfolders, ec);
    };
    resources.addLoader(AudioClip::staticType(), std::move(loader));
}

}  // namespace engine
