/*
 * Counts down on a panel and asks the GameManager to end the run, and passes the run, gas and
 * restart buttons on to their managers. Showing the panel restarts the count, each update takes
 * off real time, and reaching zero ends the run once. The handlers look their manager up at the
 * moment of use and do nothing when it is absent.
 */
#include "game/run/ui_countime_end.hpp"

#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/input_manager.hpp"

namespace game {

void UICountimeEnd::reflect(engine::TypeBuilder& b) {
    b.field("seconds", &UICountimeEnd::seconds)
        .field("label", &UICountimeEnd::label)
        .method("EndGame", &UICountimeEnd::EndGame);
}

// Returns a reference in either case: an existing panel is used as it stands, and one is built
// only when the search finds none.
UICountimeEnd& UICountimeEnd::find(engine::Engine& engine) {
    if (UICountimeEnd* panel = engine.findObjectOfType<UICountimeEnd>(true)) {
        return *panel;
    }
    // A plain panel: a canvas with the remaining seconds in large type.
    engine::GameObject& root = engine.createObject("CountimeEndGamePn");
    // Hidden before the countdown component is added, so counting waits until the panel is shown.
    root.setActive(false);
    engine::Canvas& canvas = root.addComponent<engine::Canvas>();
    canvas.sortOrder = 50;
    engine::GameObject& backdrop = engine.createObject("Backdrop", &root.transform());
    engine::UIRect& backRect = backdrop.addComponent<engine::UIRect>();
    backRect.anchorMin = {0.5f, 0.6f};
    backRect.anchorMax = {0.5f, 0.6f};
    backRect.sizeDelta = {220.0f, 180.0f};
    backdrop.addComponent<engine::UIImage>().color = {0.0f, 0.0f, 0.0f, 0.35f};
    engine::GameObject& textObject = engine.createObject("Countdown", &root.transform());
    engine::UIRect& rect = textObject.addComponent<engine::UIRect>();
    rect.anchorMin = {0.5f, 0.6f};
    rect.anchorMax = {0.5f, 0.6f};
    rect.sizeDelta = {400.0f, 160.0f};
    engine::UIText& text = textObject.addComponent<engine::UIText>();
    text.fontSize = 120;
    text.outline = true;
    UICountimeEnd& panel = root.addComponent<UICountimeEnd>();
    // Linked while the panel is still hidden, so the label is there when onEnable first writes to
    // it.
    panel.label = &text;
    return panel;
}

void UICountimeEnd::onEnable() {
    // Each showing starts from the full time; a count cut short by hiding is not continued.
    remaining_ = seconds;
    ended_ = false;
    if (label) {
        label->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
    }
}

void UICountimeEnd::update() {
    if (ended_) {
        return;
    }
    // A paused run holds its countdown: the run must not end behind the pause screen.
    if (GameManager* gm = GameManager::InstanceIfExist(engine()); gm && gm->pause) {
        return;
    }
    // Real time: a slow motion still running must not stretch the wait.
    remaining_ -= engine().time().unscaledDeltaTime();
    if (label) {
        // Rounding up keeps "1" on screen until the time is really over: 2.4 shows 3 and 0.2 shows
        // 1. The clamp keeps an overshoot such as -1.2 from showing -1.
        const int shown = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
        label->text = std::to_string(shown);
    }
    if (remaining_ <= 0.0f) {
        // Set before the call, so later updates return early and the run is ended once per
        // showing.
        ended_ = true;
        EndGame();
    }
}

void UICountimeEnd::EndGame() {
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->EndGame();
    }
}

void btnRunGame::reflect(engine::TypeBuilder& b) {
    b.method("RunGame", &btnRunGame::RunGame)
        .method("InputGas", &btnRunGame::InputGas)
        .method("OutpuGas", &btnRunGame::OutpuGas);
}

void btnRunGame::RunGame() {
    GameManager* gm = GameManager::InstanceIfExist(engine());
    // A second press during a run is ignored, so the start sequence is not repeated.
    if (gm && !gm->isRunGame) {
        gm->StartPlayerGame();
    }
}

void btnRunGame::InputGas() {
    if (InputManager* input = InputManager::InstanceIfExist(engine())) {
        input->InputGas();
    }
}

void btnRunGame::OutpuGas() {
    if (InputManager* input = InputManager::InstanceIfExist(engine())) {
        input->OutpuGas();
    }
}

void btnRestartInRaceFinish::reflect(engine::TypeBuilder& b) {
    b.method("reset", &btnRestartInRaceFinish::reset);
}

void btnRestartInRaceFinish::reset() {
    if (GameManager* gm = GameManager::InstanceIfExist(engine())) {
        gm->LoadCurrentScene();
    }
}

}  // namespace game
