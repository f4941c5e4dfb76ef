// Every button, toggle and slider of the shipped screens calls a method that exists: a binding
// with a misspelt method or a target that lost its component only warns when pressed, so a
// dead button would otherwise reach players.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/type_info.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_toggle.hpp"
#include "support/game_engine_test.hpp"

namespace {

// Mirrors how a binding is invoked: the named component first, then the others of its object.
bool resolves(const engine::UIBinding& binding) {
    const engine::Component* target = binding.target.get();
    if (!target || binding.method.empty()) {
        return false;
    }
    for (const auto& c : target->gameObject().components()) {
        if (c->typeInfo().findMethod(binding.method)) {
            return true;
        }
    }
    return false;
}

class SceneBindingsTest : public test_support::GameEngineTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
    SceneBindingsTest() : GameEngineTest(test_support::Attach::kAppData) {}

    void check(const std::string& widget, const std::vector<engine::UIBinding>& bindings) {
        for (const engine::UIBinding& b : bindings) {
            ++checked_;
            EXPECT_TRUE(resolves(b)) << GetParam() << ": " << widget << " calls '" << b.method
                                     << "' that no component of its target takes";
        }
    }

    int checked_ = 0;
};

TEST_P(SceneBindingsTest, EveryWidgetBindingReachesAMethod) {
    engine_.scenes().switchNow(GetParam());
    ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
    for (auto* b : engine_.findObjectsOfType<engine::UIButton>(true)) {
        const std::string name = b->gameObject().name();
        check(name + ".onClick", b->onClick);
        check(name + ".onPress", b->onPress);
        check(name + ".onRelease", b->onRelease);
    }
    for (auto* t : engine_.findObjectsOfType<engine::UIToggle>(true)) {
        check(t->gameObject().name() + ".onValueChanged", t->onValueChanged);
    }
    for (auto* s : engine_.findObjectsOfType<engine::UISlider>(true)) {
        check(s->gameObject().name() + ".onValueChanged", s->onValueChanged);
    }
    // Every game screen has bound controls; none found means the walk itself is broken.
    EXPECT_GT(checked_, 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(GameScreens, SceneBindingsTest,
                         ::testing::Values("MainGamePlay", "SelectMap", "LV0", "Gallery"));

}  // namespace
