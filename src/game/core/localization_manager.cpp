#include "game/core/localization_manager.hpp"

#include <fstream>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/storage_local.hpp"

namespace game {
namespace {

// Text resources are files under Resources/ with a ".txt" extension.
bool readTextResource(engine::Engine& engine, const std::string& path, std::string& out) {
    auto file = engine.resources().root() / "Resources" / (path + ".txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

LocalizationManager& LocalizationManager::GetInstance(engine::Engine& engine) {
    CoreState& state = CoreState::of(engine);
    if (!state.localization) {
        std::string text;
        if (!readTextResource(engine, resourcePath, text)) {
            engine::log::error(std::string(resourcePath) + ": text resource cannot be read");
        }
        state.localization = std::make_unique<LocalizationManager>(engine, text);
        engine::PrefStore& prefs = engine.prefs();
        if (!prefs.hasKey(storage_keys::lang)) {
            std::string channel = state.channelName ? state.channelName() : std::string();
            prefs.setString(storage_keys::lang, channel == "overseas" ? english : chinese);
        }
        state.localization->setLang(prefs.getString(storage_keys::lang, chinese));
    }
    return *state.localization;
}

LocalizationManager::LocalizationManager(engine::Engine& engine, std::string_view tableText)
    : engine_(engine) {
    for (const std::string& message : parse(tableText, resourcePath, dic1, dic2)) {
        engine::log::error(message);
    }
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    engine_.prefs().setString(storage_keys::lang, lan);
}

const std::string* LocalizationManager::GetValue(const std::string& key) const {
    const auto& table = language == chinese ? dic1 : dic2;
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> LocalizationManager::parse(std::string_view text,
                                                    const std::string& source,
                                                    std::map<std::string, std::string>& zh,
                                                    std::map<std::string, std::string>& en) {
    std::vector<std::string> messages;
    std::map<std::string, int> firstLine;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        size_t first = line.find('=');
        size_t second = first == std::string_view::npos ? first : line.find('=', first + 1);
        std::string where = source + " line " + std::to_string(number);
        if (second == std::string_view::npos) {
            size_t fields = first == std::string_view::npos ? 1 : 2;
            messages.push_back(where + ": expected key=Chinese=English, found " +
                               std::to_string(fields) + (fields == 1 ? " field" : " fields") +
                               "; line skipped");
            continue;
        }
        std::string key(line.substr(0, first));
        if (auto seen = firstLine.find(key); seen != firstLine.end()) {
            messages.push_back(where + ": key '" + key + "' already defined on line " +
                               std::to_string(seen->second) + "; line skipped");
            continue;
        }
        firstLine[key] = number;
        zh[key] = std::string(line.substr(first + 1, second - first - 1));
        en[key] = std::string(line.substr(second + 1));
    }
    return messages;
}

}  // namespace game
