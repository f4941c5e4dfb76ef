"""Backdrop of the levels: clouds and far hills, flat and hazy so the run stays in front."""
import math

from gen_common import P, circle, poly, rect, write


def mix(a, b, t):
    """`a` with `b` laid over it at opacity `t`, as one colour."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def cloud(name, puffs, w, h):
    """Puffs over one flat base: mist below, the same shapes in white a little higher, so the
    underside reads as shade; a faint ink rim around it all."""
    base_y = h - 6
    x0, x1 = puffs[0][0], puffs[-1][0]

    def shape(dy, grow, **k):
        out = "".join(circle(cx, cy + dy, r + grow, **k) for cx, cy, r in puffs)
        return out + rect(x0 - grow, base_y - 44 + dy, x1 + grow, base_y + dy + grow, 13, **k)

    b = shape(0, 3, fill="ink", op=0.07)
    b += shape(0, 0, fill="mist")
    b += shape(-9, 0, fill="white")
    big = max(puffs, key=lambda p: p[2])
    b += circle(big[0] - big[2] * 0.35, big[1] - 9 - big[2] * 0.35, big[2] * 0.26, fill="white",
                op=0.7)
    write(name, w, h, b, (0.5, 0.0))


def hills(name, w, h, seed, haze, peaks):
    """A rolling silhouette across the whole width; `haze` is the white laid over the grass."""
    pts = [(0, h)]
    n = 160
    for i in range(n + 1):
        x = w * i / n
        y = 0.0
        for k, (amp, freq, phase) in enumerate(peaks):
            y += amp * math.sin(2 * math.pi * freq * x / w + phase + seed * (k + 1))
        pts.append((x, h * 0.42 + y))
    pts.append((w, h))
    # One flat fill of grass hazed with white (mixed here rather than laid over as a second
    # shape, so neighbouring tiles that overlap by a hair show no lighter seam).
    b = poly(pts, fill=mix(P["grass"], P["white"], haze))
    # a lighter crest line along the top
    crest = " ".join(f"{x:.1f},{y + 3:.1f}" for x, y in pts[1:-1])
    b += f'  <polyline points="{crest}" fill="none" stroke="#FFFFFF" stroke-width="4" ' \
         f'stroke-linejoin="round" stroke-linecap="round" opacity="0.35"/>\n'
    write(name, w, h, b, (0.0, 0.0))


def main():
    cloud("cloud_a", [(40, 86, 34), (92, 58, 52), (150, 72, 40), (196, 92, 26)], 230, 124)
    cloud("cloud_b", [(34, 60, 28), (78, 42, 38), (122, 60, 26)], 156, 92)
    cloud("cloud_c", [(36, 98, 30), (86, 70, 48), (148, 50, 60), (212, 76, 42), (262, 100, 26)],
          296, 138)
    hills("hills_far", 1600, 360, 0.7, 0.62, [(46, 2, 0.3), (28, 5, 1.1), (12, 11, 2.0)])
    hills("hills_near", 1600, 300, 1.9, 0.38, [(38, 3, 0.9), (20, 7, 0.2), (9, 13, 1.4)])
