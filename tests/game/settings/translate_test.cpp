// What a label shows in each language: keys, the Chinese column read backwards, texts with
// placeholders, several lines; and the hook that puts it on screen without touching the label.
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/localization_manager.hpp"

namespace {

using game::LocalizationManager;

constexpr const char* kTable =
    "buy=购买=Buy\n"
    "price=价格:=PRICE:\n"
    "Tank=坦克=Tank\n"
    "gold_got=恭喜获得{0}金币=You got {0} gold\n"
    "unlocked={0}已解锁=Unlocked: {0}\n"
    "day_of=第{0}天/共{1}天=Day {0} of {1}\n"
    "swap={1}比{0}=From {0} to {1}\n";

struct Case {
    const char* text;
    const char* zh;
    const char* en;
};

TEST(Translate, EachLanguageShowsItsTextAndLeavesTheRestAlone) {
    engine::Engine engine;
    LocalizationManager l(engine, kTable);
    const Case cases[] = {
        {"购买", "购买", "Buy"},        // the Chinese column, read back
        {"buy", "购买", "Buy"},         // a key
        {"PRICE:", "价格:", "PRICE:"},  // English written in code
        {"恭喜获得2,000金币", "恭喜获得2,000金币", "You got 2,000 gold"},
        {"坦克已解锁", "坦克已解锁", "Unlocked: Tank"},  // the filling translated too
        {"第3天/共7天", "第3天/共7天", "Day 3 of 7"},
        {"甲比乙", "甲比乙", "From 乙 to 甲"},             // placeholders in another order
        {"恭喜获得金币", "恭喜获得金币", "恭喜获得金币"},  // an empty filling is no match
        {"购买\n坦克", "购买\n坦克", "Buy\nTank"},         // line by line
        {"没有的文字", "没有的文字", "没有的文字"},
        {"+2000", "+2000", "+2000"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        l.setLang(LocalizationManager::chinese);
        EXPECT_EQ(l.translate(c.text), c.zh) << c.text;
        l.setLang(LocalizationManager::english);
        EXPECT_EQ(l.translate(c.text), c.en) << c.text;
    }
}

TEST(Translate, FormatFillsPlaceholdersAndNamesAMissingKey) {
    engine::Engine engine;
    LocalizationManager l(engine, kTable);
    l.setLang(LocalizationManager::english);
    EXPECT_EQ(l.format("day_of", {"2", "7"}), "Day 2 of 7");
    EXPECT_EQ(l.format("nope", {"2"}), "nope");
}

TEST(Translate, TheLabelKeepsItsTextAndTheScreenShowsTheTranslation) {
    engine::Engine engine;
    auto& ui = engine::UiSystem::of(engine);
    auto& label = engine.createObject("Label").addComponent<engine::UIText>();
    label.text = "购买";
    EXPECT_EQ(label.shownText(), "购买");
    LocalizationManager l(engine, kTable);
    l.setLang(LocalizationManager::english);
    ui.setTextTranslator(
        [&l](const std::string& t) -> const std::string& { return l.translate(t); });
    EXPECT_EQ(label.shownText(), "Buy");
    EXPECT_EQ(label.text, "购买");
    // A longer text needs more room: the measure follows what is shown.
    label.text = "恭喜获得2000金币";
    float english = label.preferredWidth();
    l.setLang(LocalizationManager::chinese);
    EXPECT_NE(label.preferredWidth(), english);
}

}  // namespace
