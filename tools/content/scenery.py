"""The backdrop of a level: far and near hills along the road and clouds up to flight height.

Static world art behind everything (sorting layer "Background"); no colliders, so it never
touches the run. Placement is seeded, so the file is the same on every generation.
"""

import random

from content_common import obj, sprite

HILLS_W = 16.0  # both hill sprites are 1600 px wide
CLOUDS = ("cloud_a", "cloud_b", "cloud_c")


def build(ids, x_from, x_to, seed=7):
    rng = random.Random(seed)
    art = []
    # Far hills first (drawn behind), sunk a little so their foot hides behind the ground tiles.
    for name, y, scale, order in (("hills_far", -1.2, 1.6, -90), ("hills_near", -1.0, 1.2, -80)):
        step = HILLS_W * scale
        x = x_from - step * rng.random()
        while x < x_to:
            art.append(obj(ids.take(), name.capitalize(), (round(x, 3), y), scale=(scale, scale),
                           components=[sprite(name, "Background", order)]))
            x += step - 0.1
    # Clouds: a loose band low over the road and sparser ones up where the stickman flies.
    x = x_from
    while x < x_to:
        x += rng.uniform(6.0, 12.0)
        y = rng.choice((rng.uniform(9.0, 16.0), rng.uniform(16.0, 34.0), rng.uniform(30.0, 55.0)))
        scale = round(rng.uniform(1.4, 2.6), 2)
        name = rng.choice(CLOUDS)
        art.append(obj(ids.take(), "Cloud", (round(x, 3), round(y, 3)), scale=(scale, scale),
                       components=[sprite(name, "Background", -70 + rng.randrange(3))]))
    return obj(ids.take(), "Scenery", children=art)
