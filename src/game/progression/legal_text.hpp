#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
class UIText;
}

namespace game {

// Which legal text a panel shows.
enum class TEXTTYPT : int32_t { xy = 0, ly = 1, jy = 2, cy = 3 };

// A legal-text panel: loads "Company/yinsi_" + its type each time it is shown (in English,
// "Company/en/yinsi_" + its type when there is one).
class yszc final : public engine::Component {
    RAGDRIVE_TYPE(yszc, engine::Component)

public:
    static constexpr const char* kPathPrefix = "Company/yinsi_";
    static constexpr const char* kEnglishPrefix = "Company/en/yinsi_";
    static void reflect(engine::TypeBuilder& b);

    void onEnable() override;

    TEXTTYPT Type = TEXTTYPT::xy;
    engine::Ref<engine::UIText> content;
};

// The button that opens a legal-text panel.
class OpenYszc final : public engine::Component {
    RAGDRIVE_TYPE(OpenYszc, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;

    engine::Ref<engine::GameObject> yszc;
};

}  // namespace game

RAGDRIVE_ENUM(game::TEXTTYPT, {{"xy", 0}, {"ly", 1}, {"jy", 2}, {"cy", 3}})
