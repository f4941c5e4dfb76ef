#include "game/progression/legal_text.hpp"

#include <fstream>
#include <sstream>

#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"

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
    const auto file = engine().resources().root() / "Resources" / (path + ".txt");
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in.is_open()) {
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    } else {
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
