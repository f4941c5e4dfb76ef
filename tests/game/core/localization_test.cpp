/*
 * Checks the language table in two steps. The first tests hand text straight to the static parser,
 * which fills one table per language and returns its complaints as messages. The later ones go
 * through LocalizationManager on an engine, where the stored preference and the channel name
 * decide the starting language. Both must therefore be in place before the first GetInstance call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core_test_support.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/localization_manager.hpp"

namespace {

using game::LocalizationManager;
using Table = std::map<std::string, std::string>;

struct Parsed {
    Table zh, en;
    std::vector<std::string> messages;
};

Parsed parse(std::string_view text) {
    Parsed p;
    // The text is passed in directly, so "My/lang" serves here as the name quoted in the messages.
    p.messages = LocalizationManager::parse(text, "My/lang", p.zh, p.en);
    return p;
}

TEST(LangTable, ReadsKeyChineseEnglishPerLine) {
    // Mixes both kinds of line ending and adds a blank line, none of which may cause a message.
    // The first two equals signs split a line and later ones belong to the English text, hence "B
    // = bee".
    Parsed p = parse("a=甲=A\r\nb=乙=B = bee\n\n");
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(p.zh, (Table{{"a", "甲"}, {"b", "乙"}}));
    EXPECT_EQ(p.en, (Table{{"a", "A"}, {"b", "B = bee"}}));
}

TEST(LangTable, BadLinesAreNamedAndSkipped) {
    struct Case {
        const char* text;
        const char* message;
        size_t kept;
    };
    // The kept counts show that a bad line does not stop the parse. In the last case a and b
    // remain, which makes 2.
    for (const Case& c :
         {Case{"a=甲=A\njust text\n",
               "My/lang line 2: expected key=Chinese=English, found 1 field; line skipped", 1},
          Case{"a=甲\nb=乙=B",
               "My/lang line 1: expected key=Chinese=English, found 2 fields; line skipped", 1},
          Case{"a=甲=A\nb=乙=B\na=丙=C",
               "My/lang line 3: key 'a' already defined on line 1; line skipped", 2}}) {
        Parsed p = parse(c.text);
        ASSERT_EQ(p.messages.size(), 1u) << c.text;
        EXPECT_EQ(p.messages[0], c.message);
        EXPECT_EQ(p.zh.size(), c.kept);
    }
    // For a repeated key the first definition stays.
    EXPECT_EQ(parse("a=甲=A\na=丙=C").zh.at("a"), "甲");
}

class LocalizationTest : public core_test::CoreTest {};

TEST_F(LocalizationTest, ShippedTableLoadsCleanlyAndPicksChineseByDefault) {
    core_test::LogCapture log;
    LocalizationManager& l = LocalizationManager::GetInstance(engine_);
    // The table itself loads without a message (asking the channel logs its name).
    EXPECT_FALSE(log.contains("My/lang")) << log.lines().front();
    // The default is also written to the preferences, not just held in memory.
    EXPECT_EQ(engine_.prefs().getString("lang"), "zh");
    EXPECT_EQ(l.language, "zh");
    ASSERT_NE(l.GetValue("not_enough_gold"), nullptr);
    EXPECT_EQ(*l.GetValue("not_enough_gold"), "金币不足");
    EXPECT_EQ(l.GetValue("no such key"), nullptr);
    l.setLang("en");
    EXPECT_EQ(*l.GetValue("not_enough_gold"), "Not enough gold");
    EXPECT_EQ(engine_.prefs().getString("lang"), "en");
    EXPECT_EQ(&LocalizationManager::GetInstance(engine_), &l);
}

TEST_F(LocalizationTest, OverseasChannelStartsInEnglishAndAStoredChoiceWins) {
    game::CoreState::of(engine_).channelName = [] { return std::string("overseas"); };
    EXPECT_EQ(LocalizationManager::GetInstance(engine_).language, "en");

    // A second engine is needed, because the first one already has its manager with the language
    // chosen.
    engine::Engine other(core_test::configAt(RAGDRIVE_ASSET_DIR));
    other.prefs().setString("lang", "zh");
    game::CoreState::of(other).channelName = [] { return std::string("overseas"); };
    EXPECT_EQ(LocalizationManager::GetInstance(other).language, "zh");
}

TEST(LocalizationMissing, AMissingResourceIsAnErrorAndAnEmptyTable) {
    // An empty directory as asset root makes the table unreadable. The manager must still be
    // usable, with lookups that return null.
    core_test::TempDir dir;
    engine::Engine e(core_test::configAt(dir.path()));
    core_test::LogCapture log;
    LocalizationManager& l = LocalizationManager::GetInstance(e);
    EXPECT_TRUE(log.contains("My/lang: text resource cannot be read"));
    EXPECT_EQ(l.GetValue("buy"), nullptr);
}

}  // namespace
