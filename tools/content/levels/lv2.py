"""LV2 爆破场, the quarry: dynamite and crates around a pit in the landing ground. Whatever
lands there sets the blocks off (a plain block at once, a fuse block 3 s later) and the blasts
throw the crates, and the stickman, about; a counter on the pit's floor counts what falls in
(4, 10, 20 pieces). Plank shelves with crates and a block on each hang in the flight band, and
a rock pillar past the wall catches low throws.

The counter hands its goal to the Level1GoalManager; each band met adds its mission value."""

from content_common import LAYER_DEFAULT, box, comp, obj, vec
import level0
import level_kit
from levels import levels_a_kit as kit
from themes import lv2 as art

PIT = (180.0, 310.0, -4.0)
# Rock columns in the pit, each with crates and a block on top: (x, blocks of 4 m from the
# floor), most level with the road, a few higher in the way of the throws coming down.
ISLANDS = [(190.0, 1), (201.0, 1), (212.0, 2), (223.0, 1), (234.0, 1), (245.0, 2), (256.0, 1),
           (267.0, 1), (278.0, 2), (289.0, 1), (300.0, 1)]
MAX_COL = 40
LAYER_BOX_ZONE = 16
VALS = (10, 15, 20)
COUNTS = (4, 10, 20)


def tnt(ids, pos, fuse=False):
    """The quarry's dynamite goes off at a crate's knock, so one blast sets off the next."""
    return kit.tnt(ids, pos, fuse, max_col=MAX_COL)


def shelf(ids, x, y, crates, tnt_at):
    """A plank 5 m wide in the air with crates on it and a block among them."""
    objs = [obj(ids.take(), "Shelf", (x, y), layer=level0.LAYER_GROUND,
                components=[box((5.0, 0.3), friction=0.7), kit.sprite("lv2_plank", "Default", 0)])]
    for i in range(crates):
        cx = x - 2.0 + i * 1.0
        if abs(cx - (x - 2.0 + tnt_at)) < 0.1:
            objs.append(tnt(ids, (cx, y + 0.15 + 0.4)))
        else:
            objs.append(level0.crate(ids, "Crate", (cx, y + 0.15 + 0.5)))
    return objs


def counter(ids):
    """The pit's floor zone: only loose props (Default) enter the box-zone layer."""
    x0, x1, floor = PIT
    # Only the floor: crates standing on the islands stay out of it.
    return obj(ids.take(), "BoxCounter", ((x0 + x1) / 2, floor + 1.0), layer=LAYER_BOX_ZONE,
               components=[box((x1 - x0 - 1.0, 2.0), trigger=True),
                           comp("Ro", {"Num1": COUNTS[0], "Num2": COUNTS[1], "Num3": COUNTS[2],
                                       "Score1": VALS[0], "Score2": VALS[1], "Score3": VALS[2],
                                       "Point": "Prefabs/Effects/RisingText"})])


def stack(ids, x, rows):
    return [level0.crate(ids, "Crate", (x, 0.5 + k)) for k in range(rows)]


def island(ids, x, blocks, fuse):
    """A rock column in the pit, 3 m wide: a stack of crates, a block and two more crates on
    top, which a blow or a blast sends down into the pit."""
    rock = kit.tower(ids, "Island", x, blocks, "lv2_rock", width=3.0)
    rock["position"] = vec(x, PIT[2], 0)
    top = PIT[2] + 4.0 * blocks
    objs = [rock, tnt(ids, (x, top + 0.4), fuse=fuse)]
    objs += [level0.crate(ids, "Crate", (x - 1.0, top + 0.5 + k)) for k in range(3)]
    objs += [level0.crate(ids, "Crate", (x + 1.0, top + 0.5 + k)) for k in range(2)]
    return objs


def content(ids):
    x0, x1, _ = PIT
    objs = [kit.tower(ids, "RockPillar", 100.0, 2, "lv2_rock"),
            level0.crate(ids, "Crate", (100.0, 8.5))]
    objs.append(kit.static_prop(ids, "Sign", (92.0, 0), "lv2_sign", (0.2, 0.2)))
    # The shelves over the approach: a throw through one knocks its crates about.
    objs += shelf(ids, 132.0, 24.0, 5, 2)
    objs += shelf(ids, 152.0, 31.0, 5, 1)
    objs += shelf(ids, 172.0, 20.0, 5, 3)
    # The near lip: blocks behind a pyramid and a stack, blown towards the pit.
    objs += [tnt(ids, (x0 - 9.0, 0.4)), tnt(ids, (x0 - 4.5, 0.4), fuse=True)]
    objs += level0.pyramid(ids, x0 - 8.0, 3)
    objs += stack(ids, x0 - 1.0, 4)
    for i, (x, blocks) in enumerate(ISLANDS):
        objs += island(ids, x, blocks, fuse=i % 2 == 1)
    # The far lip, the mirror: a stack at the edge, a pyramid and blocks behind.
    objs += stack(ids, x1 + 0.6, 4)
    objs += level0.pyramid(ids, x1 + 1.8, 3)
    objs += [tnt(ids, (x1 + 5.6, 0.4), fuse=True), tnt(ids, (x1 + 7.2, 0.4))]
    objs.append(counter(ids))
    # Beyond: a spoil heap and tyres for the ones that fly on.
    objs.append(level0.ramp(ids, "Spoil", 330.0, 1.4))
    objs += [level0.tyres(ids, (345.0 + 1.2 * i, 0.44)) for i in range(3)]
    objs += level0.pyramid(ids, 360.0, 3)
    return objs


LEVEL = level_kit.Level(
    n=2, map=level_kit.MapRecord("爆破场", 1000, tuple(f"坑里落下 {c} 件" for c in COUNTS), VALS),
    content=content, goal_kind="Level1GoalManager", goal_name="lv2_quarry_pit",
    preview_stops=[(140.0, 24.0), (200.0, 6.0), (235.0, 6.0)], pits=(PIT,),
    money_modifier=1.1,
    theme=kit.theme("lv2_ground", sky=(0.6, 0.74, 0.84, 1), sky_stops=art.SKY_STOPS,
                    far=art.FAR, near=art.NEAR, pit_shade=(0.55, 0.5, 0.48, 1)))
