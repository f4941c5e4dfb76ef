#pragma once

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/scene/ref.hpp"
#include "game/vehicles/car_run_link.hpp"

namespace game {

// Break-up of a vehicle: turns its pieces into loose bodies and throws them. Pieces come in
// three damage grades and a group of light special parts (trim, lamps).
class CarbrokenController final : public engine::Component {
    RAGDRIVE_TYPE(CarbrokenController, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    // Layer of the special parts once prepared, and of broken pieces once they settled.
    static constexpr int kSpecialLayer = 13;
    static constexpr int kBrokenLayer = 18;
    static constexpr float kBrokenLayerDelay = 2.5f;
    static constexpr float kSpecialMass = 0.025f;
    static constexpr float kSpecialGravity = 0.25f;

    // Throws the grades that `Force` reaches, pushed along `Direc`.
    void isBroken(engine::Vec2 Direc, float Force);
    // Throws the special parts that are still attached.
    void BrokenObjectSpecial();
    // Gives every special part a collider and puts it on the special layer.
    void SetLayerSpecial();
    void Normal();
    void Normal1();
    void Normal2();

    // Pieces thrown so far (grades and special parts).
    int brokenPieces() const { return brokenPieces_; }
    // The run seam; null restores the scene's run controller.
    void setRunLink(CarRunLink* link) { runLink_ = link; }

    std::vector<engine::Ref<engine::GameObject>> ListSpecial;
    std::vector<engine::Ref<engine::GameObject>> ListObjectNormalDame;
    std::vector<engine::Ref<engine::GameObject>> ListObjectNormalDame1;
    std::vector<engine::Ref<engine::GameObject>> ListObjectNormalDame2;
    float Gravity = 5.5f;
    engine::Vec2 Dir{1.0f, 1.0f};
    float rd = 0.0f;
    float DameNomarl1 = 100.0f;
    float DameNormal2 = 300.0f;

private:
    void checkDir();
    void checkDir2();
    void breakList(std::vector<engine::Ref<engine::GameObject>>& list);
    bool inMenu();
    void throwPiece(engine::GameObject& piece, engine::Vec2 force);
    engine::Routine moveToBrokenLayer(engine::Ref<engine::GameObject> piece);

    CarRunLink* runLink_ = nullptr;
    std::unique_ptr<CarRunLink> sceneLink_;
    int brokenPieces_ = 0;
};

}  // namespace game
