#include "game/progression/legal_text.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/localization_manager.hpp"

namespace game {

namespace {

const char* typeName(TEXTTYPT t) {
    switch (t) {
        case TEXTTYPT::ly:
            return "ly";
        case TEXTTYPT::jy:
            return "jy";
        case TEXTTYPT::cy:
            return "cy";
        default:
            return "xy";
    }
}

bool readText(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
    return true;
}

}  // namespace

void yszc::reflect(engine::TypeBuilder& b) {
    b.field("Type", &yszc::Type).field("content", &yszc::content);
}

void yszc::onEnable() {
    // The path is built from the enum's names only; nothing from outside reaches it.
    const std::string path = std::string(kPathPrefix) + typeName(Type);
    const auto resources = engine().resources().root() / "Resources";
    std::string text;
    // The English text sits beside the Chinese one under "en/"; without it the Chinese shows.
    bool english = LocalizationManager::GetInstance(engine()).language ==
                   LocalizationManager::english;
    bool found = english && readText(resources / (std::string(kEnglishPrefix) +
                                                  typeName(Type) + ".txt"),
                                     text);
    if (!found && !readText(resources / (path + ".txt"), text)) {
        engine::log::error(path + ": text resource cannot be read");
    }
    if (content) {
        content->text = text;
    }
}

void OpenYszc::reflect(engine::TypeBuilder& b) {
    b.field("yszc", &OpenYszc::yszc);
}

void OpenYszc::start() {
    if (auto* button = gameObject().getComponent<engine::UIButton>()) {
        button->addClickListener([self = engine::Ref<OpenYszc>(this)] {
            if (self && self->yszc) {
                self->yszc->setActive(true);
            }
        });
    }
}

}  // namespace game
