"""Helpers for the vehicle sprites drawn in the body's local pixels (pivot at the origin, y up).

The vehicle templates fix where every object sits and how it is scaled (the physics depends on
it), so each sprite is drawn to show at its natural size on that object: a piece's pivot is its
mount point, and the drawing is pre-scaled by the inverse of the object's scale.
"""
import math

from gen_common import f, write, group


def up(body, tx, ty, sx=1.0, sy=1.0):
    """Places a y-up drawing on a y-down canvas: local (x, y) goes to ((x - tx) / sx, (ty - y) / sy)."""
    return group(body, f"scale({f(1 / sx)} {f(1 / sy)}) translate({f(-tx)} {f(ty)}) scale(1 -1)")


def body_sprite(name, x0, y0, x1, y1, body):
    """A body sprite covering local x0..x1, y0..y1 (whole pixels), pivot on the origin."""
    w, h = x1 - x0, y1 - y0
    write(name, w, h, up(body, x0, y1), (-x0 / w, -y0 / h))


def wheel_sprite(name, radius_px, scale, body):
    """A wheel drawn at its real radius, shown on a wheel object scaled by `scale`."""
    c = int(math.ceil(radius_px / scale)) + 1
    write(name, 2 * c, 2 * c, group(body, f"translate({c} {c}) scale({f(1 / scale)})"), (0.5, 0.5))


def piece_sprite(name, box, mount, scale, body, pad=3):
    """A break-up piece covering `box` (local x0, y0, x1, y1), pivot on its object's `mount`,
    shown on an object scaled by `scale` (sx, sy)."""
    x0, y0, x1, y1 = box
    sx, sy = scale
    left, top = x0 - pad, y1 + pad
    w = int(math.ceil((x1 - x0 + 2 * pad) / sx))
    h = int(math.ceil((y1 - y0 + 2 * pad) / sy))
    px_, py_ = (mount[0] - left) / sx, (top - mount[1]) / sy
    assert 0 <= px_ <= w and 0 <= py_ <= h, f"{name}: mount {mount} outside {box}"
    write(name, w, h, up(body, left, top, sx, sy), (px_ / w, 1 - py_ / h))


class Piece:
    """One break-up piece: its silhouette, painted and detailed when whole; the body shows the
    bare frame under it once it has gone."""

    def __init__(self, name, box, mount, shape, detail="", paint=None, drawing=None):
        self.name, self.box, self.mount = name, box, mount
        self.shape = shape            # shape(**attrs) -> svg of the silhouette
        self.detail = detail
        self.paint = paint            # paint(shape) -> filled silhouette
        self.drawing = drawing        # a whole drawing of its own (thin parts without a silhouette)

    def whole(self):
        if self.drawing is not None:
            return self.drawing
        return self.paint(self.shape) + self.detail + self.shape(stroke="ink", sw=3)

    def bare(self):
        return (self.shape(fill="charcoal") + self.shape(fill="ink", op=0.3)
                + self.shape(stroke="ink", sw=3))

    def write(self, scale):
        piece_sprite(self.name, self.box, self.mount, scale, self.whole())


def fill_with(colour):
    return lambda shape: shape(fill=colour)


def arc(cx, cy, r, a0, a1, n=16):
    """Points on a circle from angle a0 to a1 (degrees, counter-clockwise from +x, y up)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def arch(cx, cy, r, y):
    """Upper arc of a wheel arch of radius r over the line y, right end first."""
    a = math.degrees(math.asin((y - cy) / r))
    return arc(cx, cy, r, a, 180 - a)
