/*
 * Loads a table of keyed Chinese and English texts and turns label texts into the current
 * language. Parsing fills both tables with the same set of keys, and an index built from them maps
 * a text back to its key and splits Chinese texts with placeholders into patterns. A translation
 * tries the key first, then the exact text, then the patterns, and results for English are cached.
 * The cache belongs to one language, so the language must be changed through setLang, which
 * empties it.
 */
#include "game/core/localization_manager.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/core_state.hpp"
#include "game/core/storage_local.hpp"
#include "game/core/text_resource.hpp"

namespace game {

LocalizationManager& LocalizationManager::GetInstance(engine::Engine& engine) {
    CoreState& state = CoreState::of(engine);
    if (!state.localization) {
        std::string text;
        if (!readTextResource(engine, resourcePath, text)) {
            // A failed read is only logged; the manager is still built, and texts it has no entry
            // for pass through unchanged.
            engine::log::error(std::string(resourcePath) + ": text resource cannot be read");
        }
        state.localization = std::make_unique<LocalizationManager>(engine, text);
        engine::PrefStore& prefs = engine.prefs();
        if (!prefs.hasKey(storage_keys::lang)) {
            std::string channel = state.channelName ? state.channelName() : std::string();
            prefs.setString(storage_keys::lang, channel == "overseas" ? english : chinese);
        }
        // Read back even right after the default was written, so a first run and later runs take
        // the same path. An unknown value such as "fr" becomes "zh", and setLang below stores that
        // correction.
        std::string stored = prefs.getString(storage_keys::lang, chinese);
        if (stored != chinese && stored != english) {
            engine::log::warn("lang '" + stored + "' is neither zh nor en; using zh");
            stored = chinese;
        }
        state.localization->setLang(stored);
    }
    return *state.localization;
}

LocalizationManager::LocalizationManager(engine::Engine& engine, std::string_view tableText)
    : engine_(engine) {
    for (const std::string& message : parse(tableText, resourcePath, dic1, dic2)) {
        engine::log::error(message);
    }
    // Must follow parse, since it reads the filled tables. Later edits to dic1 or dic2 do not
    // reach the index.
    index();
}

void LocalizationManager::index() {
    for (const auto& [key, en] : dic2) {
        // Keeps the first entry, so when two keys share a text the key that sorts first wins.
        keyOfEnglish_.try_emplace(en, key);
    }
    for (const auto& [key, zh] : dic1) {
        keyOfChinese_.try_emplace(zh, key);
        if (zh.find('{') == std::string::npos) {
            continue;
        }
        // Cuts the text at each numbered placeholder. "恭喜获得{0}金币" gives the literals "恭喜获得" and
        // "金币" and the index 0. Empty literals are kept at the ends and between adjacent
        // placeholders, so literal i always stands before gap i and literal i + 1 after it.
        Pattern p{key, {}, {}};
        size_t at = 0;
        std::string literal;
        while (at < zh.size()) {
            size_t open = zh.find('{', at);
            size_t close = open == std::string::npos ? open : zh.find('}', open);
            // No closing brace remains, so the rest is plain text.
            if (close == std::string::npos) {
                literal += zh.substr(at);
                break;
            }
            std::string number = zh.substr(open + 1, close - open - 1);
            bool digits =
                !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
            // Braces around anything but digits stay part of the literal, as in "{name}".
            if (!digits) {
                literal += zh.substr(at, close + 1 - at);
                at = close + 1;
                continue;
            }
            literal += zh.substr(at, open - at);
            p.literals.push_back(std::move(literal));
            literal.clear();
            p.indices.push_back(std::stoi(number));
            at = close + 1;
        }
        p.literals.push_back(std::move(literal));
        if (!p.indices.empty()) {
            patterns_.push_back(std::move(p));
        }
    }
}

// The value is not checked here; anything other than "zh" reads the English table.
void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    shown_.clear();
    engine_.prefs().setString(storage_keys::lang, lan);
}

// Unchanged text comes back as a reference to the argument itself, so the caller's string must
// outlive the use of the result.
const std::string& LocalizationManager::translate(const std::string& text) const {
    if (const std::string* byKey = GetValue(text)) {
        return *byKey;
    }
    if (language == chinese) {
        // An English text of the table written in code ("PRICE:") shows in Chinese.
        auto it = keyOfEnglish_.find(text);
        // The at() finds its entry because parse gives both tables the same keys.
        return it == keyOfEnglish_.end() ? text : dic1.at(it->second);
    }
    // Chinese is what the scenes hold; pure ASCII (numbers, "+2000") has nothing to translate.
    bool ascii = std::all_of(text.begin(), text.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        return text;
    }
    if (auto it = shown_.find(text); it != shown_.end()) {
        return it->second;
    }
    // Counters and timers make new texts every frame: forget them now and then.
    if (shown_.size() >= kShownCacheSize) {
        shown_.clear();
    }
    std::string out;
    if (text.find('\n') == std::string::npos) {
        out = lookUp(text);
    } else {
        size_t start = 0;
        for (;;) {
            // Empty pieces count too: "a\nb\n" is looked up as "a", "b" and "", which keeps the
            // final line break.
            size_t end = text.find('\n', start);
            out += lookUp(text.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos) {
                break;
            }
            out += '\n';
            start = end + 1;
        }
    }
    return shown_.emplace(text, std::move(out)).first->second;
}

std::string LocalizationManager::lookUp(const std::string& text) const {
    if (const std::string* byKey = GetValue(text)) {
        return *byKey;
    }
    if (language == chinese || text.empty()) {
        return text;
    }
    if (auto it = keyOfChinese_.find(text); it != keyOfChinese_.end()) {
        return dic2.at(it->second);
    }
    std::string out;
    // Patterns are tried in key order and the first match wins, even if a later one would fit more
    // closely.
    for (const Pattern& p : patterns_) {
        if (matchPattern(p, text, out)) {
            return out;
        }
    }
    return text;
}

// Matches the literals from left to right and takes what lies between them as arguments. For
// "恭喜获得500金币" the head ends at byte 12 and the tail starts at byte 15, which leaves "500". The
// output is written only on success.
bool LocalizationManager::matchPattern(const Pattern& p, const std::string& text,
                                       std::string& out) const {
    const std::string& head = p.literals.front();
    if (text.compare(0, head.size(), head) != 0) {
        return false;
    }
    size_t at = head.size();
    std::vector<std::string> args(p.indices.size());
    for (size_t i = 0; i < p.indices.size(); ++i) {
        const std::string& next = p.literals[i + 1];
        size_t end;
        if (i + 1 == p.indices.size()) {
            // The last gap takes all but the tail.
            if (text.size() < at + next.size() ||
                text.compare(text.size() - next.size(), next.size(), next) != 0) {
                return false;
            }
            end = text.size() - next.size();
        } else {
            // An inner gap ends at the first occurrence of the next literal, with no second try
            // further on. Two adjacent placeholders have nothing between them to split at, so such
            // a pattern never matches.
            end = next.empty() ? std::string::npos : text.find(next, at);
        }
        // An empty gap counts as no match.
        if (end == std::string::npos || end <= at) {
            return false;
        }
        args[i] = text.substr(at, end - at);
        at = end + next.size();
    }
    std::vector<std::string> byNumber;
    for (size_t i = 0; i < p.indices.size(); ++i) {
        // Arguments are stored by placeholder number, not by position, because the English text
        // may use them in another order. With gaps numbered 1 and 0, the first captured part goes
        // to slot 1.
        size_t n = static_cast<size_t>(p.indices[i]);
        if (byNumber.size() <= n) {
            byNumber.resize(n + 1);
        }
        // A filled-in name ("{0}已解锁" with a vehicle) is translated too.
        byNumber[n] = lookUp(args[i]);
    }
    out = format(p.key, byNumber);
    return true;
}

std::string LocalizationManager::format(const std::string& key,
                                        const std::vector<std::string>& args) const {
    const std::string* value = GetValue(key);
    std::string out = value ? *value : key;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string mark(1, '{');
        mark += std::to_string(i);
        mark += '}';
        // The search resumes after the inserted text, so an argument that contains its own mark
        // cannot loop. A mark with a higher number inside an argument is still filled by a later
        // pass.
        for (size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + args[i].size())) {
            out.replace(at, mark.size(), args[i]);
        }
    }
    return out;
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
    // The <= lets a last line without a line break be read; the step past the end then stops the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so messages give the true line number.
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
        // Only keys seen in this call count as duplicates; an entry already in the passed tables
        // is overwritten.
        if (auto seen = firstLine.find(key); seen != firstLine.end()) {
            messages.push_back(where + ": key '" + key + "' already defined on line " +
                               std::to_string(seen->second) + "; line skipped");
            continue;
        }
        // Recorded only for a complete line, so a malformed one does not reserve its key.
        firstLine[key] = number;
        // For "k=价=a=b" the Chinese is "价" and the English is "a=b"; the Chinese text therefore
        // cannot hold "=". Spaces are not trimmed.
        zh[key] = std::string(line.substr(first + 1, second - first - 1));
        en[key] = std::string(line.substr(second + 1));
    }
    return messages;
}

}  // namespace game
