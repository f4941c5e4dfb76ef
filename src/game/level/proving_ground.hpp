#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace game {

// The test ground of level mechanics: of its "Station_<name>" children only the one named by
// the preference "proving_station" is switched on, so each mechanic runs alone with the
// ordinary crash input. With "proving_mechanic" 0 the station stands with its mechanic off,
// so a run differs from its baseline by the mechanic alone (a new body changes how Box2D
// orders contacts, and a crash is chaotic enough for that to show).
class ProvingGround final : public engine::Component {
    RAGDRIVE_TYPE(ProvingGround, engine::Component)

public:
    static constexpr const char* kStationKey = "proving_station";
    static constexpr const char* kDefaultStation = "tnt";
    // 0 keeps the station's objects but switches its mechanic off: the same run without it.
    static constexpr const char* kMechanicKey = "proving_mechanic";
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void update() override;
    // A restart names the level slot of this scene's build index, which holds no level: the
    // proving ground then restarts itself.
    void onDestroy() override;
    bool armed() const { return armed_; }

    // The chosen station appears once the stickman's root has passed this x (in free flight
    // by then), so the crash and launch are those of every other run; 0 or less: at once.
    float armX = 95.0f;
    const std::string& station() const { return station_; }

    // Whether `c` is the working part of a level mechanic.
    static bool isMechanic(const engine::Component& c);

private:
    void arm();
    std::string station_;
    bool armed_ = false;
};

// The report's "level" section: what each mechanic of the loaded level did.
void registerLevelReport(engine::Engine& engine);

}  // namespace game
