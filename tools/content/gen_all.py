#!/usr/bin/env python3
"""Writes the game's content data: vehicle catalogue and templates, stickman and arrow
templates, outfits and the LV0 map record, the level LV0, placeholder menu scenes and the build
list.

    python3 tools/content/gen_all.py

Run it after changing anything here; it rewrites every file it owns and nothing else. Then
check the data with `ragdrive --validate`.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import content_common  # noqa: E402
import arrow  # noqa: E402
import catalogues  # noqa: E402
import effects  # noqa: E402
import finish_screen  # noqa: E402
import garage  # noqa: E402
import hud  # noqa: E402
import level0  # noqa: E402
import loading_scene  # noqa: E402
import menus  # noqa: E402
import preview  # noqa: E402
import scenery  # noqa: E402
import sandbox  # noqa: E402
import settings_screen  # noqa: E402
import mission_road  # noqa: E402
import hazards  # noqa: E402
import level_effects  # noqa: E402
import proving  # noqa: E402
import toys  # noqa: E402
import enemies  # noqa: E402
import water  # noqa: E402
import stickman  # noqa: E402
import vehicles  # noqa: E402
import progression  # noqa: E402

# Game components the data may name (each is written once the game registers it).
content_common.GAME_TYPES.update({
    "SimpleCarController", "WheelJointCarMovement", "CarbrokenController",
    "CarParticleController", "ArrowAutoRotate",
    "StickmanPhysicsLimb", "StickmanPhysicsController", "StickmanhandControl", "PlayerController",
    "StickmanPlayer", "PlayerAnimatorController", "StickmanControlRotate",
    "StickmanGrabRocketController",
    "MotorSpecialSkill", "TankSpecialSkill", "BulletCollision", "PooledEffectReturn", "CrazyMotor",
    "PlayerSkinsComponent", "StickmanPlayerSkinsController",
    "GameManager", "LevelManager", "RaceStatsManager", "bridgeWall", "ProCamera2D", "InputManager",
})
# Effects and sound players.
content_common.GAME_TYPES.update({"SimplePool", "SoundPlayerInstance", "AudioSource",
                                  "StickmanPlayerParticle", "EffectDestroy"})
for _module in (hud, finish_screen, loading_scene, menus, preview, scenery, garage, mission_road,
                hazards, toys, enemies, water, progression, settings_screen):
    content_common.GAME_TYPES.update(_module.TYPES)


def main():
    written = []

    def write(rel, doc):
        written.append(content_common.write(rel, doc))

    vehicles.generate(write)
    stickman.generate(write)
    arrow.generate(write)
    effects.generate(write)
    level_effects.generate(write)
    hazards.generate(write)
    toys.generate(write)
    enemies.generate(write)
    water.generate(write)
    level0.generate(write)
    proving.generate(write)
    loading_scene.generate(write)
    menus.generate(write)
    sandbox.generate(write)
    catalogues.generate(write)
    garage.generate(write)
    progression.generate(write)
    for path in written:
        print(os.path.relpath(path, content_common.ASSETS))


if __name__ == "__main__":
    main()
