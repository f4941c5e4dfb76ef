#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class UIText;
}

namespace game {

// A label showing the current level's stored best score (left alone during a free trial).
class UIUpdateBestScore final : public engine::Component {
    RAGDRIVE_TYPE(UIUpdateBestScore, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;

    engine::Ref<engine::UIText> MyScore;
    std::string Score = "0";
};

}  // namespace game
