#include "game/progression/legal_text.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/localization_manager.hpp"
#include "game/core/text_resource.hpp"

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

}  // namespace

void yszc::reflect(engine::TypeBuilder& b) {
    b.field("Type", &yszc::Type).field("content", &yszc::content);
}

void yszc::onEnable() {
    // The path is built from the enum's names only; nothing from outside reaches it.
    const std::string path = std::string(kPathPrefix) + typeName(Type);
    std::string text;
    // The English text sits beside the Chinese one under "en/"; without it the Chinese shows.
    bool english =
        LocalizationManager::GetInstance(engine()).language == LocalizationManager::english;
    bool found =
        english && readTextResource(engine(), std::string(kEnglishPrefix) + typeName(Type), text);
    if (!found && !readTextResource(engine(), path, text)) {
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
