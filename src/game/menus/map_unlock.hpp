#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/event_param.hpp"
#include "game/core/maps_info_script_object_able.hpp"

namespace engine {
class Animator;
class UIButton;
}  // namespace engine

namespace game {

using MapPtr = std::shared_ptr<const MapsInfoScriptObjectAble>;

class UIBtnSelectMap;

// The map panel's unlock button: opens the confirmation, or the not-enough notice.
class btnUnlockMap final : public engine::Component {
    RAGDRIVE_TYPE(btnUnlockMap, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnBtnSelectMapInfo(const EventParam& param);
    void Pressed();

    MapPtr MyMap;
    engine::Ref<engine::UIButton> MyButton;

private:
    bool listening_ = false;
    bool bound_ = false;
};

// The purchase confirmation: takes the gold and opens the map in one store transaction.
class UIBGBuyMap final : public engine::Component {
    RAGDRIVE_TYPE(UIBGBuyMap, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);
    static UIBGBuyMap* Instance(engine::Engine& engine);

    void GetMapInfo(MapPtr map);
    void BtnOk();
    void BtnClose();

    MapPtr MapInfo;
};

// The lock of a map tile: its animator says whether the gold would open it.
class UISelectMapCheckBuyMap final : public engine::Component {
    RAGDRIVE_TYPE(UISelectMapCheckBuyMap, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;
    void OnChangeGold();
    void setonStart(bool canopenlock);

    engine::Ref<UIBtnSelectMap> UIParrentSelect;
    engine::Ref<engine::GameObject> imglock;
    engine::Ref<engine::Animator> anim;
    bool islockcanopen = false;

private:
    void evaluate();
    void setLock(bool canOpen);

    bool listening_ = false;
};

// The badge on the start screen's play button: some locked map is affordable.
class UINoteCheckBuymap final : public engine::Component {
    RAGDRIVE_TYPE(UINoteCheckBuymap, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void OnChangeGold();

    std::vector<MapPtr> Allmaps;
    engine::Ref<engine::GameObject> note;

private:
    void evaluate();

    bool listening_ = false;
};

// The map panel's free-trial button: starts the trial on the press, with its video.
class btnFreeTrial final : public engine::Component {
    RAGDRIVE_TYPE(btnFreeTrial, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void awake() override;
    void onDestroy() override;
    void GetInfoMapEvent(const EventParam& param);
    void OnFreeEvent(const EventParam& param);
    void OnClick();

    MapPtr MyMap;
    engine::Ref<engine::UIButton> MyButton;
    bool isClicked = false;

private:
    bool listening_ = false;
    bool bound_ = false;
    bool starting_ = false;
};

}  // namespace game
