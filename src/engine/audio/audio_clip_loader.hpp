#pragma once

#include <string>
#include <string_view>

namespace engine {

class Resources;

// The folder under Resources that holds the clips, and the path of a clip by name.
inline constexpr std::string_view kSoundsFolder = "Sounds";
inline std::string soundPath(std::string_view clipName) {
    return std::string(kSoundsFolder) + "/" + std::string(clipName);
}

// Lets Resources load, check and list AudioClip assets: `Resources/<path>.wav`, so the clip
// "jeep" is the asset "Sounds/jeep". Safe to call more than once.
void addAudioClipLoader(Resources& resources);

}  // namespace engine
