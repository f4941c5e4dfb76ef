"""The layered level backdrop: two ranges of hills drawn as strips that repeat along x without
a seam, and the sky's colour stops. Strip sizes are raster sizes the renderer keeps as they are
(1536 px wide), so at 720 px the game copies them without re-scaling every frame.

The land colours below each strip are exported for the scene tool, which fills the view under
the strip with the same colour.
"""
import math
import random

from gen_common import P, circle, ellipse, poly, rect, write


def mix(a, b, t):
    """`a` with `b` laid over it at opacity `t`, as one colour."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


STRIP_W = 1536
FOLD = 0.06  # the ink laid over the lower part of a range
FAR = {"name": "bg_hills_far", "h": 256, "land": mix(P["grass"], P["white"], 0.58)}
NEAR = {"name": "bg_hills_near", "h": 192, "land": mix(P["grass"], P["white"], 0.30)}
for _hills in (FAR, NEAR):
    # What the strip's bottom rows show (land under the fold): the fill below must match it.
    _hills["below"] = mix(_hills["land"], P["ink"], FOLD)

# The sky from the ground up, in reference pixels above the view's centre: the style's
# gradient (pale at the horizon, sky blue overhead), deepening with ink high up.
SKY_STOPS = [(-260, mix(P["sky"], P["white"], 0.85)), (40, mix(P["sky"], P["white"], 0.55)),
             (420, P["sky"]), (1100, mix(P["sky"], P["ink"], 0.18))]


def ridge(w, base, waves, samples=192):
    """A skyline that repeats exactly every `w` px: whole waves of sines only."""
    pts = []
    for i in range(samples + 1):
        x = w * i / samples
        y = base
        for amp, n, phase in waves:
            y += amp * math.sin(2 * math.pi * n * x / w + phase)
        pts.append((x, y))
    return pts


def strip(hills, waves, base, crest_op, trees=0, seed=1):
    w, h = STRIP_W, hills["h"]
    top = ridge(w, base, waves)
    b = poly([(0, h)] + top + [(w, h)], fill=hills["land"])
    # A lit crest along the top, light from the upper left.
    crest = " ".join(f"{x:.1f},{y + 3:.1f}" for x, y in top)
    b += f'  <polyline points="{crest}" fill="none" stroke="#FFFFFF" stroke-width="4" ' \
         f'stroke-linejoin="round" stroke-linecap="round" opacity="{crest_op}"/>\n'
    # A darker fold low on the range, repeating with it.
    fold = ridge(w, base + (h - base) * 0.55, [(a * 0.4, n + 1, p + 1.3) for a, n, p in waves])
    b += poly([(0, h)] + fold + [(w, h)], fill=P["ink"], op=FOLD)
    rng = random.Random(seed)
    # Round trees on the near range, kept off the strip's ends so the repeat cuts none.
    for k in range(trees):
        x = 60 + (w - 120) * (k + rng.uniform(0.15, 0.85)) / trees
        y = min(py for px, py in top if abs(px - x) < 14) + rng.uniform(6, 18)
        r = rng.uniform(13, 20)
        b += rect(x - 2.5, y - 4, x + 2.5, y + r * 0.9, 1.5, fill=P["earth"])
        b += circle(x, y - r * 0.6, r + 2.5, fill=P["ink"], op=0.25)
        b += circle(x, y - r * 0.6, r, fill=mix(P["grass"], P["ink"], 0.18))
        b += ellipse(x - r * 0.35, y - r * 0.95, r * 0.38, r * 0.26, fill=P["white"], op=0.3)
    write(hills["name"], w, h, b, (0.0, 0.0))


def bird():
    """A far gull: two ink wing arcs meeting at a small body, read against the sky."""
    w, h = 48, 22
    d = "M 3 9 Q 12 1 24 12 Q 36 1 45 9"
    b = f'  <path d="{d}" fill="none" stroke="{P["ink"]}" stroke-width="3.5" ' \
        f'stroke-linecap="round" stroke-linejoin="round" opacity="0.75"/>\n'
    b += ellipse(24, 13, 3.2, 2.4, fill=P["ink"], op=0.75)
    write("bg_bird", w, h, b, (0.5, 0.5))


def main():
    bird()
    strip(FAR, [(34, 2, 0.4), (22, 5, 1.7), (9, 13, 0.2)], 110, 0.3)
    strip(NEAR, [(26, 3, 2.1), (14, 7, 0.6), (6, 17, 2.9)], 92, 0.4, trees=9, seed=5)
