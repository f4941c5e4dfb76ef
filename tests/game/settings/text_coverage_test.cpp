// Every text a player can see is in the "My/lang" table in both languages: the Chinese texts
// of the shipped scenes, templates and catalogues, and the Chinese literals of the game's code.
// A failure lists the missing texts as table lines to paste (their English still to write).

// GCC 12 under the sanitizers warns inside std::regex's own std::function (a known false
// positive of its flow analysis, not this file's code).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/localization_manager.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = RAGDRIVE_ASSET_DIR;
const fs::path kSource = RAGDRIVE_SOURCE_DIR;
constexpr const char* kUnwritten = "TODO";
// Entries whose English column is rightly not English: a language's own name.
const std::set<std::string> kOwnName{"settings_chinese"};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Chinese characters and full-width punctuation.
bool hasChinese(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            n = 2;
        }
        if ((cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) {
            return true;
        }
        i += n;
    }
    return false;
}

struct Table {
    std::map<std::string, std::string> zh, en;
    std::vector<std::string> problems;
    std::set<std::string> chinese;
    // The fixed parts of texts with placeholders ("恭喜获得{0}金币" -> "恭喜获得", "金币").
    std::set<std::string> fragments;
};

Table loadTable() {
    Table t;
    fs::path file =
        kAssets / "Resources" / (std::string(game::LocalizationManager::resourcePath) + ".txt");
    t.problems = game::LocalizationManager::parse(readFile(file), file.string(), t.zh, t.en);
    static const std::regex mark(R"(\{\d+\})");
    for (const auto& [key, zh] : t.zh) {
        t.chinese.insert(zh);
        for (std::sregex_token_iterator it(zh.begin(), zh.end(), mark, -1), end; it != end; ++it) {
            std::string part = *it;
            if (!part.empty()) {
                t.fragments.insert(part);
            }
        }
    }
    return t;
}

bool known(const Table& t, const std::string& text) {
    if (t.chinese.contains(text)) {
        return true;
    }
    // A text a pattern makes: the fixed parts in order around non-empty fillings.
    for (const auto& [key, zh] : t.zh) {
        if (zh.find('{') == std::string::npos) {
            continue;
        }
        std::string re;
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        static const std::regex mark(R"(\\\{\d+\\\})");
        re = std::regex_replace(zh, special, R"(\$&)");
        re = std::regex_replace(re, mark, "(.+)");
        if (std::regex_match(text, std::regex(re))) {
            return true;
        }
    }
    return false;
}

// Where each Chinese text of the data comes from.
using Found = std::map<std::string, std::set<std::string>>;

void collectJson(const nlohmann::json& j, const std::string& where, Found& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (hasChinese(s)) {
            out[s].insert(where);
        }
    } else if (j.is_object() || j.is_array()) {
        for (const auto& v : j) {
            collectJson(v, where, out);
        }
    }
}

Found dataTexts() {
    Found found;
    for (const char* folder : {"Scenes", "Resources"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            auto j = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
            collectJson(j, fs::relative(entry.path(), kAssets).string(), found);
        }
    }
    return found;
}

// The Chinese string literals of the game's code, except on log lines (they are for us).
Found codeTexts() {
    Found found;
    static const std::regex literal(R"xx("((?:[^"\\]|\\.)*)")xx");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src" / "game")) {
        auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".hpp") {
            continue;
        }
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::string code = line.substr(0, line.find("//"));
            if (code.find("log::") != std::string::npos) {
                continue;
            }
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                std::string text = (*it)[1];
                if (hasChinese(text)) {
                    found[text].insert(fs::relative(entry.path(), kSource).string() + ":" +
                                       std::to_string(number));
                }
            }
        }
    }
    return found;
}

std::string suggestedKey(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "text_%08x", h);
    return buf;
}

std::string missingReport(const Found& missing) {
    std::ostringstream out;
    out << missing.size() << " player text(s) missing from assets/Resources/My/lang.txt. "
        << "Paste these lines there and write the English in place of " << kUnwritten << ":\n\n";
    for (const auto& [text, where] : missing) {
        out << suggestedKey(text) << "=" << text << "=" << kUnwritten << "\n";
    }
    out << "\nA text put together in code in pieces needs one line for the whole text, with {0},"
           " {1}, ... where the pieces join (\"恭喜获得{0}金币\").\n";
    out << "\nFound in:\n";
    for (const auto& [text, where] : missing) {
        out << "  " << text << ":";
        for (const std::string& w : where) {
            out << " " << w;
        }
        out << "\n";
    }
    return out.str();
}

TEST(TextCoverage, EveryChineseTextOfTheDataIsInTheTable) {
    Table table = loadTable();
    Found missing;
    for (const auto& [text, where] : dataTexts()) {
        if (!known(table, text)) {
            missing[text] = where;
        }
    }
    EXPECT_TRUE(missing.empty()) << missingReport(missing);
}

TEST(TextCoverage, EveryChineseTextOfTheCodeIsInTheTable) {
    Table table = loadTable();
    Found missing;
    for (const auto& [text, where] : codeTexts()) {
        // A piece of a text put together in code ("恭喜获得" + n + "金币") is a fixed part of
        // a text with placeholders.
        if (!known(table, text) && !table.fragments.contains(text)) {
            missing[text] = where;
        }
    }
    EXPECT_TRUE(missing.empty()) << missingReport(missing);
}

TEST(TextCoverage, EveryEntryHasBothLanguagesWithTheSamePlaceholders) {
    Table table = loadTable();
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    static const std::regex mark(R"(\{\d+\})");
    auto marks = [](const std::string& s) {
        std::multiset<std::string> out;
        for (std::sregex_iterator it(s.begin(), s.end(), mark), end; it != end; ++it) {
            out.insert(it->str());
        }
        return out;
    };
    std::vector<std::string> bad;
    for (const auto& [key, zh] : table.zh) {
        const std::string& en = table.en.at(key);
        if (zh.empty() || en.empty() || en == kUnwritten) {
            bad.push_back(key + ": a language is missing");
        } else if (hasChinese(en) && !kOwnName.contains(key)) {
            bad.push_back(key + ": the English text holds Chinese: " + en);
        } else if (marks(zh) != marks(en)) {
            bad.push_back(key + ": the placeholders differ: " + zh + " / " + en);
        }
    }
    std::ostringstream out;
    for (const std::string& b : bad) {
        out << b << "\n";
    }
    EXPECT_TRUE(bad.empty()) << out.str();
}

}  // namespace
