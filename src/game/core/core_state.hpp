#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "game/core/event_id.hpp"

namespace game {

class LocalizationManager;

// What the core keeps per engine rather than per type: several engines live one after another
// in tests, so nothing here may outlive the engine it belongs to.
class CoreState final : public engine::EngineModule {
public:
    // The engine's core state, added on first use.
    static CoreState& of(engine::Engine& engine);

    CoreState();
    ~CoreState() override;

    // Set once the application quits or the shared root of the singletons is torn down: from
    // then on nothing is auto-created and the bus takes no new work.
    bool closing() const { return closing_; }
    void setClosing() { closing_ = true; }

    // Posts per event identifier, for the run report.
    void countPost(EventID id) { ++posts_[id]; }
    const std::map<EventID, int>& posts() const { return posts_; }

    // The balance when it was first read in this run.
    const std::optional<int>& moneyAtStart() const { return moneyAtStart_; }
    void noteMoneyAtStart(int money) {
        if (!moneyAtStart_) {
            moneyAtStart_ = money;
        }
    }

    // Where the shared parent of auto-created singletons is cached.
    engine::Ref<engine::GameObject>& autoCreateRoot() { return autoCreateRoot_; }

    // The channel name the platform bridge reports ("overseas" picks English texts).
    std::function<std::string()> channelName;

    // The two-language text table, created on first use.
    std::unique_ptr<LocalizationManager> localization;

private:
    bool closing_ = false;
    std::map<EventID, int> posts_;
    std::optional<int> moneyAtStart_;
    engine::Ref<engine::GameObject> autoCreateRoot_;
};

// Starts the core for a run: the catalogue data types, the shared singleton root (made first so
// that it is torn down first) and the "events" and "money" report sections. Call once, before
// the first scene loads.
void startCore(engine::Engine& engine);

}  // namespace game
