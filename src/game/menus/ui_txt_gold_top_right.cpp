#include "game/menus/ui_txt_gold_top_right.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.hpp"
#include "engine/time/coroutine.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/economy.hpp"
#include "game/core/event_bus.hpp"
#include "game/run/game_manager.hpp"

namespace game {

namespace {

std::string goldText(engine::Engine& engine) {
    Economy* economy = Economy::instance(engine);
    return economy ? economy->GetMoneyFormated() : std::string();
}

// The panel holds about eight characters at the size it was laid out for; the largest balance
// ("2,147,483,647") has thirteen, so longer amounts shrink to fit.
constexpr size_t kCharsAtFullSize = 8;

void setGold(engine::UIText& label, std::string text, int fullSize) {
    const size_t chars = text.find_last_not_of(' ') + 1;  // the trailing space takes no room
    label.fontSize = chars > kCharsAtFullSize
                         ? std::max(1, static_cast<int>(fullSize * kCharsAtFullSize / chars))
                         : fullSize;
    label.text = std::move(text);
}

// One tick per routine: a step towards the target, then a fresh routine for the next step, so
// the count survives its label's panel being hidden.
engine::Routine countTick(engine::Engine& engine, engine::Component& owner,
                          engine::Ref<engine::UIText> label, int fullSize, int gold, int money,
                          bool isadd, int tempG) {
    bool stepped = false;
    if (isadd && gold < money) {
        gold += tempG;
        stepped = true;
    } else if (!isadd && money < gold) {
        gold -= tempG;
        stepped = true;
    }
    if (!stepped) {
        if (label) {
            setGold(*label, goldText(engine), fullSize);
        }
        co_await engine::nextFrame();
        co_return;
    }
    if (label) {
        label->gameObject().setActive(true);
        label->setEnabled(true);
        setGold(*label, Economy::IntToCurrencyString(gold, ","), fullSize);
    }
    co_await engine::waitRealtime(0.02f);
    // Resumed only while the owner lives.
    owner.startCoroutine(countTick(engine, owner, label, fullSize, gold, money, isadd, tempG));
}

}  // namespace

void UItxtGoldTopRight::reflect(engine::TypeBuilder& b) {
    b.field("txtGold", &UItxtGoldTopRight::txtGold);
}

int UItxtGoldTopRight::shownAmount(const std::string& label) {
    std::string digits;
    for (char c : label) {
        if (c != ',') {
            digits += c;
        }
    }
    return std::atoi(digits.c_str());
}

int UItxtGoldTopRight::stepFor(int shown, int target) {
    const double raw = std::abs(static_cast<double>(target) - shown) * 0.02;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(raw));
}

void UItxtGoldTopRight::start() {
    if (!txtGold) {
        txtGold = gameObject().getComponent<engine::UIText>();
    }
    if (txtGold) {
        fullFontSize_ = txtGold->fontSize;
        setGold(*txtGold, goldText(engine()), fullFontSize_);
    }
    if (!listening_) {
        listening_ = true;
        RegisterListener(*this, EventID::OnChangeGold, &UItxtGoldTopRight::OnChangeGold);
    }
}

void UItxtGoldTopRight::onDestroy() {
    if (listening_) {
        listening_ = false;
        RemoveEvent(*this, EventID::OnChangeGold, &UItxtGoldTopRight::OnChangeGold);
    }
}

void UItxtGoldTopRight::OnChangeGold(const EventParam&) {
    if (!txtGold) {
        return;
    }
    const int shown = shownAmount(txtGold->text);
    Economy* economy = Economy::instance(engine());
    const int target = economy ? economy->money() : shown;
    count(shown, target, shown < target, stepFor(shown, target));
}

void UItxtGoldTopRight::count(int gold, int money, bool isadd, int tempG) {
    // A step of 0 would never arrive: the last few gold jump straight to the balance.
    if (tempG <= 0) {
        tempG = std::abs(money - gold);
    }
    engine::Component* owner = this;
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        owner = gm;
    }
    owner->startCoroutine(
        countTick(engine(), *owner, txtGold, fullFontSize_, gold, money, isadd, tempG));
}

}  // namespace game
