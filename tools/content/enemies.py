"""The enemy stickman (Prefabs/Enemy/Enemy): the player's fourteen parts standing upright, dark
red, on the Enemy layer, frozen in the air until hit. The root (the torso) is tagged "Enemy",
the other parts "Enemy_Enemy". The neck's joint comes fourth in the hierarchy, so it is the one
that gives way first (at 1000)."""

import copy

from content_common import comp, ref
import stickman

LAYER_ENEMY = 14
PLAYER_MASK = (1 << 20) | (1 << 23)
ENEMY_COLOR = [0.55, 0.08, 0.08, 1]
# Hierarchy order of the parts below the torso: the neck fourth.
CHILD_ORDER = ["hip", "HL1", "HR1", "Neck", "head", "HL2", "HR2", "LL1", "LL2", "LR1", "LR2",
               "IT1", "IT2"]
DROP = {"StickmanPhysicsLimb", "StickmanPhysicsController", "StickmanhandControl",
        "PlayerSkinsComponent", "PlayerController", "StickmanPlayer", "PlayerAnimatorController",
        "StickmanPlayerSkinsController", "StickmanControlRotate", "StickmanGrabRocketController",
        "StickmanPlayerParticle"}
TYPES = {"EnemyController", "EnemyCpn", "StickmanEnemyPhysicLimb", "StickmanEnemyPhysicController",
         "EnemyControllerMission", "TriggerEnemy", "AIMove"}


def enemy_parts(o, is_root):
    comps = [c for c in o["components"] if c["type"] not in DROP]
    for c in comps:
        if c["type"] == "SpriteRenderer":
            c["fields"]["color"] = list(ENEMY_COLOR)
    bones = next(ch for ch in o.get("children", []) if ch["name"] == "bones")
    bones["layer"] = LAYER_ENEMY
    comps += [
        comp("EnemyCpn", {"layerPlayer": PLAYER_MASK}),
        comp("StickmanEnemyPhysicLimb", {"normalLimbColor": list(ENEMY_COLOR),
                                         "physicLimbType": "root" if is_root else "child"}),
        comp("StickmanEnemyPhysicController", {
            "bones": ref(bones["id"]), "groundedLayerMask": 257,
            "collisionDamageParameters": dict(stickman.DAMAGE, normalLimbColor=ENEMY_COLOR)})]
    o["components"] = comps
    o["layer"] = LAYER_ENEMY
    o["tag"] = "Enemy" if is_root else "Enemy_Enemy"


def build(name="Enemy"):
    standing = {p: 0.0 for p in stickman.PARTS}
    doc = copy.deepcopy(stickman.build(name, standing))
    root = doc["objects"][0]
    enemy_parts(root, True)
    root["components"].append(comp("EnemyController", {
        "DameCpn": 100, "Gravity": 2.5, "Score": 30, "BreakForce": 10000,
        "isCheckMission": True}))
    parts = {ch["name"]: ch for ch in root["children"] if ch["name"] in CHILD_ORDER}
    for ch in parts.values():
        enemy_parts(ch, False)
    bones = [ch for ch in root["children"] if ch["name"] == "bones"]
    # The drawn overlays (rim, fracture mark) stay as the player's: they carry no joints.
    overlays = [ch for ch in root["children"]
                if ch["name"] != "bones" and ch["name"] not in CHILD_ORDER]
    root["children"] = bones + overlays + [parts[n] for n in CHILD_ORDER]
    return doc


def generate(write):
    write("Resources/Prefabs/Enemy/Enemy.json", build())
