#pragma once

#include <vector>

#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

namespace game {

// A row of up to three stars with ribbons between them and bonus texts, revealed by filling
// their images one after another.
class GoalGroup final : public engine::Component {
    RAGDRIVE_TYPE(GoalGroup, engine::Component)
public:
    static constexpr float kStep = 0.02f;  // real seconds between fill steps
    static void reflect(engine::TypeBuilder& b);

    void start() override;
    // Reveals `num` stars (1..3); 0 (or anything else) does nothing.
    void setupStarsAndBonus(int num);
    bool revealed() const { return done_; }

    int numStars = 0;
    bool isActive = false;
    std::vector<engine::Ref<engine::UIImage>> stats;
    std::vector<engine::Ref<engine::UIImage>> thangs;
    std::vector<engine::Ref<engine::UIText>> bonuss;
    float speed = 5.0f;

private:
    struct Element {
        engine::UIImage* image;
        engine::UIText* bonus;  // enabled when this element begins
    };
    std::vector<Element> sequence(int num) const;
    engine::Routine reveal(int num);
    engine::Coroutine running_;
    bool done_ = false;
};

}  // namespace game
