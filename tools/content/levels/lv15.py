"""LV15 雷区: a minefield around a blast crater. Mines hang in the stickman's arc and lie on the
ground, fuse mines wait in the crater, spike traps line the far rim, and crates stand on ledges
and on the rim: every blast and every knock sends crates into the crater, which counts them."""

import level_kit
from levels import levels_c_kit as kit

N = 15
CRATER = (145.0, 185.0, -5.0)     # x from, x to, floor (on the ground art's 5 m grid)
MINE_FORCE = 100  # enough to break bones, not to throw him over the level's end walls
NUMS, SCORES = (5, 12, 25), (25, 30, 40)
GIRDER = "lvc_girder"


def mine(ids, name, pos, fuse=False, force=MINE_FORCE):
    return kit.barrel(ids, name, pos, "lv15_mine_fuse" if fuse else "lv15_mine", force=force,
                      fuse=fuse)


def mine_ledge(ids, name, x, y):
    """A plank over the crater with a mine in the middle and two crates either side: a touch
    blows the crates off, most of them into the crater below."""
    objs = [kit.ledge(ids, name, (x, y), 5.2, art="lvc_plank"),
            mine(ids, name + "Mine", (x, y))]
    objs += kit.crate_stack(ids, name + "L", x - 2.1, y, 2, 1)
    objs += kit.crate_stack(ids, name + "R", x + 1.1, y, 2, 1)
    return objs


def content(ids):
    objs = kit.sky_walls(ids) + [kit.sign(ids, "Warning", 95, "lvc_sign"),
                                 kit.sign(ids, "Warning2", 136, "lvc_sign")]
    # A bunker wall for low throws, with crates on top.
    objs += [kit.tower(ids, "Bunker", 110, 2, "wall")]
    objs += kit.crate_stack(ids, "BunkerCrate", 109.5, 8, 2, 2)
    # Mines hanging in the arc before the crater, 8 m apart so that one blast at a time throws.
    for i, p in enumerate([(120, 19), (128, 29), (136, 37), (140, 24)]):
        objs.append(mine(ids, f"AirMine{i}", p))
    # Planks with mines and crates over the crater, where the arc comes down.
    for i, (x, y) in enumerate([(152, 28), (163, 35), (172, 24)]):
        objs += mine_ledge(ids, f"Plank{i}", x, y)
    # Scaffolds in the crater hold crate columns up to the rim; whatever comes down on them
    # knocks crates off to the floor, where they count. The counter is only the floor's
    # bottom metre and a half, below where they start.
    for i, x in enumerate((149.0, 154.5, 160.0, 165.5, 171.0, 176.5, 181.5)):
        objs.append(kit.ledge(ids, f"Scaffold{i}", (x, CRATER[2] + 2.0), 1.4, art="lvc_plank"))
        objs.append(kit.tower(ids, f"ScaffoldLeg{i}", x, 1, GIRDER, base=CRATER[2] - 2.15))
        objs += kit.crate_stack(ids, f"PitCrate{i}", x, CRATER[2] + 2.0, 1, 3)
    # Crates on the near rim with a mine behind them: its blast pushes them into the crater.
    objs += kit.crate_stack(ids, "RimCrate", 140.5, 0, 4, 3) + [mine(ids, "RimMine", (138.5, 0))]
    # Fuse mines on the crater floor go off 3 s after a touch and throw crates about.
    objs += [mine(ids, "PitFuse0", (157.3, CRATER[2]), fuse=True),
             mine(ids, "PitFuse1", (174.0, CRATER[2]), fuse=True)]
    objs.append(kit.box_counter(ids, "Crater", (CRATER[0], CRATER[2], CRATER[1],
                                                CRATER[2] + 1.5), NUMS, SCORES))
    # The far rim: spike traps, mines and more crates, then the wreckage of the field.
    objs += [kit.trap(ids, f"Trap{i}", x) for i, x in enumerate((189.0, 195.0, 209.0, 215.0))]
    objs += [mine(ids, f"GroundMine{i}", (x, 0)) for i, x in enumerate((202.0, 224.0, 240.0))]
    objs += kit.crate_stack(ids, "FarCrate", 230.0, 0, 3, 3)
    objs += [kit.tower(ids, "Ruin", 252, 1, "wall"), kit.tower(ids, "Ruin2", 266, 2, "wall")]
    objs += kit.crate_stack(ids, "RuinCrate", 280.0, 0, 4, 2)
    return objs


LEVEL = level_kit.Level(
    n=N, map=level_kit.MapRecord("雷区", 12000, ("炸进坑里 5 件", "炸进坑里 12 件",
                                              "炸进坑里 25 件"), SCORES),
    content=content, goal_kind="Level1GoalManager", goal_display="把箱子炸进坑里",
    preview_stops=[(128.0, 16.0), (165.0, 14.0), (215.0, 8.0)],
    pits=(CRATER,),
    money_modifier=2.55,
    theme=kit.theme(N, sky=(0.85, 0.84, 0.72, 1), sky_stops=kit.SKY_STOPS[N],
                    pit_shade=(0.45, 0.4, 0.35, 1)))
