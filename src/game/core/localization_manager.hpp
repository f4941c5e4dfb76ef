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
    engine::Engine& engine_;
};

}  // namespace game
