#pragma once

#include <memory>

#include "game/core/maps_info_script_object_able.hpp"
#include "game/core/singlenton_component.hpp"

namespace game {

// The map chosen on the map screen and whether the current run is a free trial
// (preference "ISFREETRIAL").
class LogicManager final : public SinglentonComponent<LogicManager> {
    RAGDRIVE_TYPE(LogicManager, SinglentonComponent<LogicManager>)

public:
    static constexpr const char* kFreeTrialKey = "ISFREETRIAL";

    bool isFreeTrial() const;
    void setisFreeTrial(bool trial);

    std::shared_ptr<const MapsInfoScriptObjectAble> CurrrentMap;
    std::shared_ptr<const MapsInfoScriptObjectAble> CurrentSelectMapTemp;
};

}  // namespace game
