/*
 * Takes enemy ragdolls from frozen to falling or dead, and counts the dead for the mission.
 * EnemyCpn and TriggerEnemy find their EnemyController through the parents, then release its
 * bodies and set its isColled and isdeath flags. EnemyController::update() notices the fall and
 * later switches the object off. EnemyControllerMission counts isdeath flags when a kill asks for
 * a check and posts the stage reached, so the flag must be set before the check. AIMove switches
 * enemies on and off around the camera and drops those already dead.
 */
#include "game/enemies/enemy_controller.hpp"

#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "game/core/coroutine_manager.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/level_goal.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/level_fx.hpp"

namespace game {

void EnemyController::reflect(engine::TypeBuilder& b) {
    b.field("DameCpn", &EnemyController::DameCpn)
        .field("Gravity", &EnemyController::Gravity)
        .field("Score", &EnemyController::Score)
        .field("BreakForce", &EnemyController::BreakForce)
        .field("isHaveSkin", &EnemyController::isHaveSkin)
        .field("isHaveGravity", &EnemyController::isHaveGravity)
        .field("isCheckMission", &EnemyController::isCheckMission);
}

// Picks a random hue at full saturation, with a brightness of at least 0.5 so the tint is not too
// dark. StickmanEnemyPhysicController::start() copies this colour, so picking it later than
// awake() could leave a part with the default red.
void EnemyController::awake() {
    engine::Random& rnd = engine().random();
    const float h = rnd.range(0.0f, 1.0f);
    const float v = rnd.range(0.5f, 1.0f);
    MaxDamageColor = engine::Color::hsv(h, 1.0f, v, 1.0f);
}

void EnemyController::collect() {
    ListRigi.clear();
    for (auto* body : gameObject().getComponentsInChildren<engine::Rigidbody2D>(true)) {
        ListRigi.emplace_back(body);
    }
    _HingleJoin.clear();
    for (auto* joint : gameObject().getComponentsInChildren<engine::HingeJoint2D>(true)) {
        _HingleJoin.emplace_back(joint);
    }
}

// collect() has to come first, because the setters below only walk the two lists and would do
// nothing on empty ones.
void EnemyController::start() {
    collect();
    for (auto& joint : _HingleJoin) {
        if (joint) {
            joint->setAutoConfigureConnectedAnchor(false);
        }
    }
    SetBreakForce();
    setIskinematic(true);
    setRigiBody(isHaveGravity ? Gravity : 0.0f);
    for (auto& body : ListRigi) {
        if (body) {
            body->setContinuous(false);
        }
    }
}

void EnemyController::update() {
    if (isaddgravity || ListRigi.empty() || !ListRigi.front()) {
        return;
    }
    // Compares squared lengths, so the limit of 5 means a speed of about 2.24 units per second.
    // Past it the fall is handled once, guarded by isaddgravity, and full gravity applies even if
    // the hit itself did not kill.
    if (ListRigi.front()->velocity().sqrLength() <= kFallSpeed2) {
        return;
    }
    isaddgravity = true;
    setIskinematic(false);
    setRigiBody(Gravity);
    // The delayed action holds a Ref and tests it, since the enemy may be gone before the ten
    // seconds are up.
    engine::Ref<engine::GameObject> self(gameObject());
    if (CoroutineManager* co = CoroutineManager::instance(engine())) {
        co->RunAction(
            [self] {
                if (self) {
                    self->setActive(false);
                }
            },
            kGoneAfter);
    }
}

void EnemyController::setIskinematic(bool on) {
    for (auto& body : ListRigi) {
        if (body) {
            body->setIsKinematic(on);
        }
    }
}

// Also rebuilds the joint list, as joints may have broken since the last call. It leaves the
// kinematic flag alone, so a frozen body needs setIskinematic(false) as well before gravity can
// move it.
void EnemyController::setRigiBody(float Gra) {
    _HingleJoin.clear();
    for (auto* joint : gameObject().getComponentsInChildren<engine::HingeJoint2D>(true)) {
        _HingleJoin.emplace_back(joint);
    }
    for (auto& body : ListRigi) {
        if (body) {
            body->setMass(kFrozenMass);
            body->setGravityScale(Gra);
        }
    }
}

void EnemyController::SetBreakForce() {
    for (auto& joint : _HingleJoin) {
        if (joint) {
            joint->setBreakForce(BreakForce);
        }
    }
    // The fourth joint in the order the search returned gets its own limit. With fewer than four
    // joints they all keep BreakForce.
    if (_HingleJoin.size() >= 4 && _HingleJoin[3]) {
        _HingleJoin[3]->setBreakForce(kFirstJointBreak);
    }
}

void EnemyCpn::reflect(engine::TypeBuilder& b) {
    b.field("layerPlayer", &EnemyCpn::layerPlayer).field("Score", &EnemyCpn::Score);
}

void EnemyCpn::start() {
    Enem = gameObject().getComponentInParent<EnemyController>();
    rigi = getComponent<engine::Rigidbody2D>();
}

void EnemyCpn::onCollisionEnter(const engine::Collision2D& collision) {
    EnemyController* enemy = Enem.get();
    // isColled is shared by all parts through the controller, so one contact uses up the enemy's
    // only judged hit, even when it is too weak to kill.
    if (!enemy || enemy->isColled) {
        return;
    }
    enemy->setIskinematic(false);
    enemy->isColled = true;
    const float damage = PhysicsUtils::GetDamageByCollision(collision);
    // With DameCpn at 100, a damage of 40 gives exactly 100 and does not kill, while 41 gives
    // 102.5 and does. A survivor is already released but keeps its starting gravity until update()
    // sees it move fast enough.
    if (!kills(damage, enemy->DameCpn)) {
        return;
    }
    level_fx::playScream(engine());
    // Must be set before CheckMission() below, which counts these flags.
    enemy->isdeath = true;
    LevelGoalManager::CompleteGoal(engine(), enemy->Score, "EnemyCpn");
    enemy->setRigiBody(enemy->Gravity);
    engine::GameObject* other = collision.otherObject.get();
    // Only the part that was hit is pushed, straight away from the other object's position and
    // with the same force at any distance.
    if (other && rigi && PhysicsUtils::LayerIsInLayerMask(other->layer(), layerPlayer)) {
        const engine::Vec3 a = other->transform().position();
        const engine::Vec3 b = transform().position();
        rigi->addForce(engine::Vec2{b.x - a.x, b.y - a.y}.normalized() * kPush);
    }
    enemy->setIskinematic(false);
    if (enemy->isCheckMission) {
        if (EnemyControllerMission* mission = EnemyControllerMission::Instance(engine())) {
            mission->CheckMission();
        }
    }
}

void EnemyCpn::onJointBreak(engine::Joint2D& /*joint*/) {
    gameObject().setLayer(kBrokenLayer);
}

void EnemyControllerMission::reflect(engine::TypeBuilder& b) {
    b.field("ValEnemyDie1", &EnemyControllerMission::ValEnemyDie1)
        .field("ValEnemyDie2", &EnemyControllerMission::ValEnemyDie2)
        .field("ValEnemyDie3", &EnemyControllerMission::ValEnemyDie3);
}

EnemyControllerMission* EnemyControllerMission::Instance(engine::Engine& engine) {
    EnemyControllerMission* live = instance_.get();
    // The cached instance is static and so shared between engines; one that belongs to another
    // engine is passed over and a fresh search replaces it. The result is null when the scene has
    // none.
    if (live && &live->engine() == &engine) {
        return live;
    }
    live = engine.findObjectOfType<EnemyControllerMission>();
    instance_ = live;
    return live;
}

void EnemyControllerMission::start() {
    instance_ = this;
    collect();
    mymap = currentMissionMap(engine());
}

// Runs once, from start() or from the first CheckMission(), whichever comes first. Enemies created
// after that are not counted.
void EnemyControllerMission::collect() {
    if (collected_) {
        return;
    }
    collected_ = true;
    // Inactive ones too: the activation window may have switched them off already.
    for (auto* enemy : engine().findObjectsOfType<EnemyController>(true)) {
        if (enemy->gameObject().tag() == "Enemy") {
            Enemies.emplace_back(enemy->gameObject());
        }
    }
}

// Counts flags, not missing objects: an enemy that was destroyed adds nothing, while one merely
// switched off still counts.
int EnemyControllerMission::getCountEnemiesIsDeath() const {
    int n = 0;
    for (const auto& o : Enemies) {
        const EnemyController* c = o ? o->getComponent<EnemyController>() : nullptr;
        n += c && c->isdeath ? 1 : 0;
    }
    return n;
}

void EnemyControllerMission::CheckMission() {
    if (isEnd) {
        return;
    }
    collect();
    judge(getCountEnemiesIsDeath());
}

// Each stage is reported once. With the default thresholds 1, 3 and 5, one dead enemy gives stage
// 1, two or three give stage 2, four give nothing, and five or more give stage 3 and end the
// mission. A first check that already finds two dead reports stage 2 without stage 1.
int EnemyControllerMission::judge(int n) {
    if (isEnd) {
        return 0;
    }
    Count = n;
    if (n > ValEnemyDie1 && n <= ValEnemyDie2) {
        if (val2) {
            return 0;
        }
        val2 = true;
        report(2);
        return 2;
    }
    if (n >= 1 && n <= ValEnemyDie1) {
        if (val1) {
            return 0;
        }
        val1 = true;
        report(1);
        return 1;
    }
    if (n >= ValEnemyDie3 && !val3) {
        val3 = true;
        isEnd = true;
        report(3);
        return 3;
    }
    return 0;
}

void EnemyControllerMission::report(int stage) {
    PostEvent(*this, EventID::OnNoteRoadMap, EventParam(static_cast<RoadType>(stage)));
    if (!mymap) {
        return;
    }
    // Stages run from 1 to 3 but the values are indexed from 0.
    const int value = missionValues(mymap.get())[static_cast<size_t>(stage - 1)];
    PostEvent(*this, EventID::OnPostScore, EventParam(value));
}

void TriggerEnemy::start() {
    Enem = gameObject().getComponentInParent<EnemyController>();
}

// Any collider that enters releases the enemy, but only one tagged "Enemy_Enemy" kills it. Setting
// isdeath lets the mission count include the enemy and makes AIMove drop it; the object switched
// off at the end is this trigger's own.
void TriggerEnemy::onTriggerEnter(engine::Collider2D& other) {
    EnemyController* enemy = Enem.get();
    if (!enemy) {
        return;
    }
    enemy->setIskinematic(false);
    if (iscollision || other.gameObject().tag() != "Enemy_Enemy") {
        return;
    }
    iscollision = true;
    enemy->setRigiBody(enemy->Gravity);
    enemy->setIskinematic(false);
    enemy->isdeath = true;
    gameObject().setActive(false);
}

// The gap between the two limits stops an enemy at the edge from flickering. With a distance of
// 20, it goes on below 20, off above 30, and stays as it is from 20 to 30.
int AIMove::decide(float dx, float distanceToActivate) {
    const float d = std::fabs(dx);
    if (d < distanceToActivate) {
        return 1;
    }
    if (d > distanceToActivate + kHysteresis) {
        return -1;
    }
    return 0;
}

void AIMove::start() {
    if (engine::Camera* cam = level_fx::mainCamera(engine())) {
        distanceToActivate = cam->orthographicSize() * cam->aspect();
    }
}

// Called again on each update() until a "Player" object and a camera exist. Despite its name,
// mainCar holds the camera's transform. Every listed enemy is switched off here, and the next
// update() turns the near ones back on.
void AIMove::init() {
    if (!engine().findWithTag("Player")) {
        return;
    }
    if (engine::Camera* cam = level_fx::mainCamera(engine())) {
        mainCar = &cam->transform();
    }
    if (!mainCar) {
        return;
    }
    followerPosition = mainCar->position();
    for (auto* enemy : engine().findObjectsOfType<EnemyController>(true)) {
        if (enemy->gameObject().tag() == "Enemy") {
            Listenemies.emplace_back(enemy->gameObject());
            enemy->gameObject().setActive(false);
        }
    }
    inited = true;
}

void AIMove::update() {
    if (!inited) {
        init();
        return;
    }
    if (engine().time().timeScale() == 0.0f || !mainCar) {
        return;
    }
    followerPosition = mainCar->position();
    // Has to run before the loop below, which uses each reference without testing it. Dropping the
    // dead also keeps the window from reviving one that EnemyController::update() has switched
    // off.
    std::erase_if(Listenemies, [](const engine::Ref<engine::GameObject>& o) {
        const EnemyController* c = o ? o->getComponent<EnemyController>() : nullptr;
        return !c || c->isdeath;
    });
    for (auto& o : Listenemies) {
        const int what =
            decide(o->transform().position().x - followerPosition.x, distanceToActivate);
        if (what > 0 && !o->activeSelf()) {
            o->setActive(true);
        } else if (what < 0 && o->activeSelf()) {
            o->setActive(false);
        }
    }
}

}  // namespace game
