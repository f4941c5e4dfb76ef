#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace game {

class CarsInfoObjectsAble;
class PlayerSkinsObjectsAble;

// What the garage's screens share: where the garage acts (the start screen or a level before
// its run), sounds, purchases, and the shown name of an item.
namespace garage {

// The garage acts on the showcase (true) or on the level's vehicle and stickman (false).
bool inMenu(engine::Engine& engine);
// A level may still change its vehicle and outfit: before the run, with the run not started.
bool canChangeInLevel(engine::Engine& engine);
void playSound(engine::Engine& engine, std::string_view clip);
int gold(engine::Engine& engine);
// The localised name of a catalogue asset ("SportCar" -> "跑车"), else the asset's own name.
std::string displayName(engine::Engine& engine, const std::string& assetName);

// Buys atomically: the item's flags and the lower balance land in one store transaction, so a
// crash between them neither loses the gold nor gives the item away. False (nothing changed)
// when the gold does not reach the price.
bool buyCar(engine::Engine& engine, const CarsInfoObjectsAble& car);
bool buySkin(engine::Engine& engine, const PlayerSkinsObjectsAble& skin);

// Opens the screen's not-enough-gold notice (with its video for gold).
void showNotEnough(engine::Engine& engine);

// The vehicle the garage shows first: the one a level would play.
std::shared_ptr<const CarsInfoObjectsAble> equippedCar(engine::Engine& engine);
std::shared_ptr<const PlayerSkinsObjectsAble> equippedSkin(engine::Engine& engine);

// Marks `car` (or `skin`) equipped and every other one not: through the level manager when
// there is one, else on the flags directly.
void equipCarFlags(engine::Engine& engine, const CarsInfoObjectsAble& car);
void equipSkinFlags(engine::Engine& engine, const PlayerSkinsObjectsAble& skin);

}  // namespace garage

}  // namespace game
