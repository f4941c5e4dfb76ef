"""The backdrop of a level, in layers that move at their own rates as the camera moves:

- the sky, a gradient over the whole view that deepens as the camera climbs;
- clouds, which drift at a tenth of the ground's motion and wrap around the view (a
  `CameraParallax` under the camera, sized with the zoom);
- far and near hills, strips repeating along x at a fifth and a third of the ground's motion,
  with their land filled in below them.

Everything is drawn on the "Background" sorting layer and has no collider, so it never touches
the run. Cloud placement comes from the parallax's own random stream, never the run's.
"""

import os
import sys

from content_common import comp, has, obj, ref, sprite, vec

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import gen_parallax  # noqa: E402  (the strips' sizes and colours, as the art tool paints them)

# The camera height of the drive, where the hills' feet sit just under the road.
DRIVE_CAMERA_Y = 6.0
# The closest zoom the run uses (half view height, m) and the camera size the parallax starts
# at: clouds wrap far enough outside the view that none pops at any zoom from MIN_SIZE up.
MIN_SIZE = 6.0
START_SIZE = 9.0

# sprite, authored scale (doubled by the parallax), drift factor (0.1 = fixed in the world)
CLOUD_SIZES = {"cloud_a": (2.30, 1.24), "cloud_b": (1.56, 0.92), "cloud_c": (2.96, 1.38),
               "bg_bird": (0.48, 0.22)}  # centred, so the clouds' bottom-pivot box is ample
CLOUDS = [("cloud_c", 0.9, 0.012), ("cloud_a", 1.0, 0.010), ("cloud_b", 1.1, 0.014),
          ("cloud_a", 0.65, 0.008), ("cloud_c", 0.7, 0.011), ("cloud_b", 0.8, 0.009),
          ("cloud_a", 0.85, 0.013), ("cloud_b", 0.6, 0.007), ("cloud_c", 1.05, 0.015),
          ("cloud_a", 0.75, 0.012), ("cloud_b", 0.95, 0.010), ("cloud_c", 0.55, 0.008),
          ("cloud_b", 0.7, 0.011), ("cloud_a", 0.9, 0.009), ("cloud_c", 0.8, 0.013),
          ("cloud_b", 1.0, 0.012),
          # A few far birds, a little nearer than the clouds.
          ("bg_bird", 0.8, 0.022), ("bg_bird", 0.65, 0.026), ("bg_bird", 0.7, 0.03)]
ORDER_SKY, ORDER_CLOUDS, ORDER_FAR, ORDER_BIRDS, ORDER_NEAR = -100, -96, -90, -85, -80


def rgba(hex_colour, alpha=1.0):
    return vec(*(int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)), alpha)


def clamp_box(size, scale):
    """The authored wrap box of a cloud: wide enough that, doubled and scaled with the zoom, it
    keeps the whole cloud outside the view when it wraps, with room for one frame's drift (an item
    wraps only once it has moved past the box). The pivot is the cloud's bottom centre, so its
    full height counts above it."""
    s_min = MIN_SIZE / START_SIZE
    margin = 1.15
    drift = 0.5  # holder units an item may move in one frame of a fast flight
    return (round((2.0 * scale * size[0] * margin + 2.0 * drift) / s_min, 3),
            round((4.0 * scale * size[1] * margin + 2.0 * drift) / s_min, 3))


def camera_children(ids, items_list=None, sizes=None):
    """The cloud layer, for the main camera's children: (sprite, scale, drift factor) items,
    LV0's clouds and birds unless a level brings its own (with their sprites' sizes in m)."""
    if not has("CameraParallax"):
        return []
    sizes = {**CLOUD_SIZES, **(sizes or {})}
    holder_id = ids.take()
    clouds, items = [], []
    for name, scale, factor in (CLOUDS if items_list is None else items_list):
        size = sizes[name]
        cid = ids.take()
        bird = name == "bg_bird"
        # Birds fly nearer than the far hills (and drift faster): drawn in front of them.
        clouds.append(obj(cid, "Bird" if bird else "Cloud", scale=(scale, scale),
                          components=[sprite(name, "Background",
                                             ORDER_BIRDS if bird else ORDER_CLOUDS)]))
        items.append({"root": ref(cid), "scrollFactor": factor,
                      "clampBoxBounds": list(clamp_box(size, scale))})
    holder = obj(holder_id, "ParallaxItems", children=clouds)
    return [obj(ids.take(), "CameraParallax", components=[comp("CameraParallax", {
        "itemsHolder": ref(holder_id), "scrollSpeed": 10, "items": items})],
        children=[holder])]


def band(ids, name, hills, factor, foot_y, order):
    return obj(ids.take(), name, components=[comp("ParallaxBand", {
        "sprite": hills["name"], "sortingLayerName": "Background", "sortingOrder": order,
        "factor": vec(*factor), "anchor": vec(0, foot_y), "cameraAnchor": vec(0, DRIVE_CAMERA_Y),
        "fillBelow": rgba(hills["below"])})])


def sky(ids, sky_stops=None):
    stops = [{"height": h, "color": rgba(c)}
             for h, c in (sky_stops or gen_parallax.SKY_STOPS)]
    return obj(ids.take(), "Sky", components=[comp("ParallaxSky", {
        "sortingLayerName": "Background", "sortingOrder": ORDER_SKY, "stops": stops,
        "climb": 9, "cameraHeight": DRIVE_CAMERA_Y})])


def build(ids, x_from=None, x_to=None, seed=None, far=None, near=None, sky_stops=None):
    """The world-side layers (sky and hills); they cover the whole view wherever the camera
    goes, so the level's extent does not matter. A level's theme may bring its own strips
    (dicts like gen_parallax.FAR: "name", "below") and sky stops."""
    del x_from, x_to, seed
    if not has("ParallaxBand"):
        return obj(ids.take(), "Scenery")
    return obj(ids.take(), "Scenery", children=[
        sky(ids, sky_stops),
        band(ids, "HillsFar", far or gen_parallax.FAR, (0.16, 0.2), -0.5, ORDER_FAR),
        band(ids, "HillsNear", near or gen_parallax.NEAR, (0.32, 0.36), -0.4, ORDER_NEAR)])


TYPES = {"CameraParallax", "ParallaxBand", "ParallaxSky"}
