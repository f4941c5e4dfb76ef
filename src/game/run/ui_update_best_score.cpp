/*
 * Shows the stored score of the current level on the text component beside it. It reads the value
 * once at start, so a score saved later does not appear until the component starts again.
 */
#include "game/run/ui_update_best_score.hpp"

#include "engine/engine.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/core/storage_local.hpp"
#include "game/run/logic_manager.hpp"
#include "game/run/score_manager.hpp"

namespace game {

void UIUpdateBestScore::reflect(engine::TypeBuilder& b) {
    b.field("MyScore", &UIUpdateBestScore::MyScore).field("Score", &UIUpdateBestScore::Score);
}

void UIUpdateBestScore::start() {
    // A tried map has no best of its own to show.
    if (LogicManager* logic = LogicManager::instance(engine()); logic && logic->isFreeTrial()) {
        return;
    }
    MyScore = gameObject().getComponent<engine::UIText>();
    ScoreManager* scores = ScoreManager::instance(engine());
    StorageLocal* storage = StorageLocal::instance(engine());
    if (!scores || !storage) {
        return;
    }
    // A level without a stored score gives "0". The field is filled even when there is no text to
    // show it.
    Score = scores->GetscoreByLevel(storage->GetCurrentLevel());
    if (MyScore) {
        MyScore->text = Score;
    }
}

}  // namespace game
