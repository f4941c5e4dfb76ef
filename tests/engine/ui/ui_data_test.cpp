/*
 * Loads a menu from a JSON template and checks that its widgets work as if they had been built in
 * code. The template is written to a scratch asset folder, loaded as a prefab and instantiated,
 * and then clicked, tapped and drawn. One pass thus covers the widget fields, the references
 * between objects and the bindings to a component defined by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_types.hpp"
#include "ui_test_support.hpp"

namespace {

using engine::Engine;
using engine::GameObject;

// Stands for game code that the template names by type; it keeps the arguments it receives so that
// the test can compare them.
class LevelSelect : public engine::Component {
    RAGDRIVE_TYPE(LevelSelect, Component)
public:
    // The "method" entries of the template must match these strings.
    static void reflect(engine::TypeBuilder& t) {
        t.method("SetLevel", &LevelSelect::setLevel).method("Slide", &LevelSelect::slide);
    }
    void setLevel(int v) { levels.push_back(v); }
    void slide(float v) { slides.push_back(v); }
    std::vector<int> levels;
    std::vector<float> slides;
};

// A menu template as scene data writes it: a canvas, a component with methods, a button bound
// to one of them with an int and a slider bound to the other.
constexpr const char* kMenu = R"({
  "format": 1,
  "objects": [{
    "id": 1, "name": "Canvas",
    "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
    "children": [
      {"id": 2, "name": "menu", "components": [{"type": "LevelSelect"}]},
      {"id": 3, "name": "btnLevel3", "components": [
        {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                      "sizeDelta": [200, 100], "anchoredPosition": [10, 10]}},
        {"type": "UIImage", "fields": {"color": [1, 0.5, 0, 1], "fillMethod": "horizontal"}},
        {"type": "UIButton", "fields": {"onClick": [
          {"target": {"ref": "2:LevelSelect"}, "method": "SetLevel", "argument": "int", "intValue": 3}
        ]}}
      ]},
      {"id": 4, "name": "slider", "components": [
        {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                      "sizeDelta": [400, 40], "anchoredPosition": [300, 10]}},
        {"type": "UIImage"},
        {"type": "UISlider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true,
          "onValueChanged": [{"target": {"ref": 2}, "method": "Slide"}]}}
      ]}
    ]
  }]
})";

TEST(UiData, WidgetsAndTheirBindingsLoadFromATemplate) {
    auto root = std::filesystem::temp_directory_path() / "ragdrive_ui_data_test";
    std::filesystem::create_directories(root / "Resources");
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the engine loads it.
    std::ofstream(root / "Resources" / "Menu.json") << kMenu;

    engine::EngineConfig cfg;
    cfg.assetRoot = root;
    Engine e(cfg);
    engine::installUi(e);
    // Has to come before instantiate(), because the template refers to this type by its name.
    e.types().add<LevelSelect>();
    // The asset is named without its folder and extension: "Menu" stands for Resources/Menu.json
    // under the asset root.
    GameObject& canvas = e.resources().instantiate(*e.resources().load<engine::Prefab>("Menu"));
    e.frame();
    auto* select = canvas.getComponentInChildren<LevelSelect>();
    ASSERT_NE(select, nullptr);

    // The button's reference names the object and the component, "2:LevelSelect", and the binding
    // carries the constant 3.
    EXPECT_TRUE(e.input().click("btnLevel3"));
    EXPECT_EQ(select->levels, (std::vector<int>{3}));

    // The slider spans x from 300 to 700, so 400 lies at 100 / 400 = 0.25, or 2.5 out of 10, and
    // whole numbers make it 3. Its reference gives just the object id, 2, and with no argument
    // kind set the method receives the slider's value.
    uitest::tap(e, uitest::screenAt({400, 30}));  // a quarter along 0..10, rounded
    EXPECT_EQ(select->slides, (std::vector<float>{3.0f}));

    uitest::FakePainter painter;
    engine::UiSystem::of(e).drawScreen(painter);
    // Only the button and the slider have an image, and they are drawn in template order, so the
    // button comes first.
    ASSERT_EQ(painter.images.size(), 2u);
    EXPECT_EQ(painter.images[0].color, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(painter.images[0].fill, engine::FillMethod::horizontal);
    // The template places the button from the bottom up, while the painter measures from the top:
    // 10 of offset and 100 of height put the upper edge at 720 - 110 = 610.
    EXPECT_FLOAT_EQ(painter.images[0].rect.y, 720.0f - 110.0f);
    std::filesystem::remove_all(root);
}

}  // namespace
