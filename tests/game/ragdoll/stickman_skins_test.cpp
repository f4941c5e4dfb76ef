/*
 * Dresses the stickman through stored flags and skin events, then reads what the scene shows. The
 * flags live in the engine's preference store and outlast a scene switch, so what is written
 * before open() decides how the next stickman is dressed. An OnChangeSkins event instead reaches
 * the stickman that is already standing. Checks go either to the skin controller's chosen outfit
 * or to the sprite name and tint of the parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/load_from_resources.hpp"
#include "game/ragdoll/player_skins_component.hpp"
#include "game/ragdoll/stickman_physics_controller.hpp"
#include "game/ragdoll/stickman_player_skins_controller.hpp"
#include "game/ragdoll/stickman_skin_link.hpp"
#include "game/run/run_test_support.hpp"

namespace {

using test_support::LogCapture;

class StickmanSkinsTest : public run_test::RunTest {
protected:
    StickmanSkinsTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }

    // Stores both flags as 0 or 1 under keys built from the outfit key: wear("prison", true,
    // false) leaves prisonIsBuyed at 1 and prisonEquiped at 0. The spelling belongs to the keys
    // and must stay as it is. Nothing in the scene changes until the next open() or OnChangeSkins
    // event.
    void wear(const std::string& key, bool bought, bool equipped) {
        engine_.prefs().setInt(key + "IsBuyed", bought ? 1 : 0);
        engine_.prefs().setInt(key + "Equiped", equipped ? 1 : 0);
    }

    // Returns void because the ASSERT macros leave a function with a plain return.
    void open(const std::string& scene) {
        engine_.scenes().switchNow(scene);
        // The frames run before the player is looked up, so the new scene has had its start-up.
        frames(2);
        ASSERT_TRUE(engine_.failure().empty()) << engine_.failure();
        ASSERT_TRUE(game::GameManager::InstanceIfExist(engine_));
        ASSERT_TRUE(gm().Player);
    }

    std::vector<game::PlayerSkinsComponent*> parts() {
        return gm().Player->getComponentsInChildren<game::PlayerSkinsComponent>(true);
    }

    // Every dressed part shows "<prefix><part>" with `tint`.
    void expectDressed(const std::string& prefix, engine::Color tint) {
        // Fetched anew on each call, because open() may have replaced the player since the last
        // one.
        auto all = parts();
        // The exact count keeps the loop below from passing on an empty or partly dressed figure.
        ASSERT_EQ(all.size(), 14u);
        for (game::PlayerSkinsComponent* part : all) {
            const engine::SpriteRenderer* sr = part->getComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(sr && sr->sprite());
            // The expected sprite name comes from the registered name of the part's enum value,
            // not from the object's name. A value without a registered name gives null, so it is
            // asserted before it is dereferenced.
            const std::string* name = engine::EnumTraits<game::PlayerComponentID>::info().nameOf(
                static_cast<int>(part->Cpn));
            ASSERT_TRUE(name);
            EXPECT_EQ(sr->sprite()->name(), prefix + *name);
            EXPECT_EQ(sr->color(), tint) << *name;
        }
    }

    std::shared_ptr<const game::PlayerSkinsObjectsAble> outfit(const std::string& key) {
        for (const auto& s : game::LoadFromResources::instance(engine_)->GetAllSkins()) {
            if (s->object_key == key) {
                return s;
            }
        }
        // ADD_FAILURE marks the test as failed without returning, which a function with a return
        // value needs. The caller then goes on with a null outfit.
        ADD_FAILURE() << "no outfit " << key;
        return nullptr;
    }
};

TEST_F(StickmanSkinsTest, GetSkinActivePicksTheOutfitToWear) {
    struct Case {
        const char* name;
        std::vector<std::tuple<const char*, bool, bool>> stored;  // key, bought, equipped
        const char* worn;
    };
    // Only an outfit with both flags set is worn; one flag alone falls back to "black".
    const Case cases[] = {
        {"fresh store", {}, "black"},
        {"bought and equipped", {{"prison", true, true}}, "prison"},
        {"bought, not equipped", {{"police", true, false}}, "black"},
        {"equipped, never bought", {{"star", false, true}}, "black"},
        // Catalogue order decides between two worn outfits: Dark comes before Prison.
        {"two worn", {{"prison", true, true}, {"dark", true, true}}, "dark"},
        {"showcase is not a free outfit", {{"template", true, true}}, "template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, and opening a level writes flags too, so each outfit named in
        // the table is reset first. This includes "black", which an earlier case may have left
        // bought and equipped.
        for (const char* key : {"black", "prison", "police", "star", "dark", "template"}) {
            wear(key, false, false);
        }
        // In "two worn" the flags of prison are written before those of dark and dark still wins,
        // so the order of writing has no say.
        for (auto [key, bought, equipped] : c.stored) {
            wear(key, bought, equipped);
        }
        open("LV0");
        auto* controller = gm().Player->getComponent<game::StickmanPlayerSkinsController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->getSkin());
        EXPECT_EQ(controller->getSkin()->object_key, c.worn);
        // Wearing it is stored: this outfit equipped, every other one not.
        EXPECT_EQ(engine_.prefs().getInt(std::string(c.worn) + "Equiped", 0), 1);
        // For the "black" cases this flag was reset to 0 above, so reading 1 shows that falling
        // back to the free outfit also marks it as owned.
        EXPECT_EQ(engine_.prefs().getInt(std::string(c.worn) + "IsBuyed", 0), 1);
        // In "two worn", prisonEquiped was written as 1 and must read 0 once dark has been chosen.
        for (const char* other : {"black", "prison", "dark"}) {
            if (std::string(other) != c.worn) {
                EXPECT_EQ(engine_.prefs().getInt(std::string(other) + "Equiped", 0), 0) << other;
            }
        }
    }
}

TEST_F(StickmanSkinsTest, TheWornOutfitDressesEveryPart) {
    open("LV0");
    expectDressed("stickman_", game::PlayerSkinsComponent::kFreeTint);
    EXPECT_TRUE(gm().Player->getComponent<game::StickmanPhysicsController>()->isFreeSkin);

    // The flags alone do not re-dress the figure, so the level is opened a second time.
    wear("prison", true, true);
    open("LV0");
    expectDressed("skin_prison_", game::PlayerSkinsComponent::kOutfitTint);
    EXPECT_EQ(game::stickman_skin::wornSkin(*gm().Player)->object_key, "prison");
    // The limbs' free-skin feedback (damage tint, bones) is off in a paid outfit.
    for (auto* limb : gm().Player->getComponentsInChildren<game::StickmanPhysicsController>(true)) {
        EXPECT_FALSE(limb->isFreeSkin);
    }
}

TEST_F(StickmanSkinsTest, AnnouncementsInALevelApplyOnlyOwnedAndEquippedOutfits) {
    open("LV0");
    // Starts after the level is open, so the messages looked for below come from the events and
    // not from loading.
    LogCapture log;
    // Not bought: nothing changes.
    game::PostEvent(gm(), game::EventID::OnChangeSkins, game::EventParam(outfit("metal")));
    expectDressed("stickman_", game::PlayerSkinsComponent::kFreeTint);
    EXPECT_TRUE(log.contains("Your skin is not buyed"));
    // Bought, not equipped: nothing changes.
    wear("metal", true, false);
    game::PostEvent(gm(), game::EventID::OnChangeSkins, game::EventParam(outfit("metal")));
    expectDressed("stickman_", game::PlayerSkinsComponent::kFreeTint);
    EXPECT_TRUE(log.contains("your skins is not active"));
    // An announcement without an outfit is skipped.
    game::PostEvent(gm(), game::EventID::OnChangeSkins);
    // A null outfit is a different input from an event with no parameter at all; both must leave
    // the clothes alone.
    game::PostEvent(gm(), game::EventID::OnChangeSkins,
                    game::EventParam(std::shared_ptr<const game::PlayerSkinsObjectsAble>()));
    expectDressed("stickman_", game::PlayerSkinsComponent::kFreeTint);
    // Bought and equipped (as the garage leaves it): the stickman re-dresses at once.
    wear("metal", true, true);
    // No frame runs between the event and the check, so the handler has to finish dressing inside
    // PostEvent.
    game::PostEvent(gm(), game::EventID::OnChangeSkins, game::EventParam(outfit("metal")));
    expectDressed("skin_metal_", game::PlayerSkinsComponent::kOutfitTint);
}

TEST_F(StickmanSkinsTest, StartScreenShowsTheShowcaseUnlessABoughtOutfitIsWorn) {
    open("MainGamePlay");
    // The showcase uses the outfit tint although no outfit is bought, unlike the free skin in a
    // level.
    expectDressed("skin_template_", game::PlayerSkinsComponent::kOutfitTint);
    // Only the showcase is announced on the start screen.
    game::PostEvent(gm(), game::EventID::OnChangeSkins, game::EventParam(outfit("black")));
    expectDressed("skin_template_", game::PlayerSkinsComponent::kOutfitTint);

    wear("spider", true, true);
    open("MainGamePlay");
    expectDressed("skin_spider_", game::PlayerSkinsComponent::kOutfitTint);
}

}  // namespace
