#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// The two-language text table read from the text resource "My/lang": one "key=中文=English"
// per line. Lives from first use to the end of the engine's run.
class LocalizationManager {
public:
    static constexpr const char* chinese = "zh";
    static constexpr const char* english = "en";
    static constexpr const char* resourcePath = "My/lang";

    // The engine's table: loaded on first use, which also picks the language ("lang" in the
    // store, written as "en" for the "overseas" channel and "zh" otherwise when absent).
    static LocalizationManager& GetInstance(engine::Engine& engine);

    LocalizationManager(engine::Engine& engine, std::string_view tableText);

    void setLang(const std::string& lan);
    // The text of `key` in the current language; null when the key is absent.
    const std::string* GetValue(const std::string& key) const;

    // What a label shows for `text` in the current language: a key's text; in Chinese, the
    // Chinese of an English text of the table; in English, the
    // English of a Chinese text of the table, or of a text matching a Chinese pattern with
    // placeholders ("恭喜获得{0}金币" -> "You got {0} gold", the parts filled in translated in
    // turn); a text of several lines line by line; anything else unchanged. The reference
    // stays valid until the next call.
    const std::string& translate(const std::string& text) const;
    // The text of `key` with "{0}", "{1}", ... replaced by `args`; the key itself when absent.
    std::string format(const std::string& key, const std::vector<std::string>& args) const;

    // Fills the tables from text. A line without three fields or with a key seen before is
    // skipped (the first definition stays); each such line yields one message naming it.
    // Blank lines are ignored; a trailing carriage return is dropped; the English text is the
    // rest of the line, so it may hold "=".
    static std::vector<std::string> parse(std::string_view text, const std::string& source,
                                          std::map<std::string, std::string>& zh,
                                          std::map<std::string, std::string>& en);

    std::string language = chinese;
    std::map<std::string, std::string> dic1;  // Chinese texts
    std::map<std::string, std::string> dic2;  // English texts

private:
    struct Pattern {
        std::string key;
        std::vector<std::string> literals;  // around the placeholders: one more than indices
        std::vector<int> indices;           // the placeholder number of each gap
    };
    void index();
    std::string lookUp(const std::string& text) const;
    bool matchPattern(const Pattern& p, const std::string& text, std::string& out) const;

    static constexpr size_t kShownCacheSize = 2048;

    engine::Engine& engine_;
    std::map<std::string, std::string> keyOfChinese_;
    std::map<std::string, std::string> keyOfEnglish_;
    std::vector<Pattern> patterns_;
    mutable std::map<std::string, std::string, std::less<>> shown_;
};

}  // namespace game
