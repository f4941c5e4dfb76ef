"""Drawing shared by the interface sprites: the outline width, icons built from ink-backed
shapes, the lipped frame of buttons and rows, and the red title ribbon."""
from gen_common import write, rect, poly, path

S = 4  # outline width of interface art


def icon(name, ink_layer, white_layer):
    """Icons: 96 px, white shapes over an ink copy 2*S wider, so every shape gets one outline."""
    write(name, 96, 96, ink_layer + white_layer, (0.5, 0.5))


def shape_pair(kind, *args, color="white", **kw):
    """The ink copy (stroke 2*S) and the coloured shape of one icon element."""
    if kind == "rect":
        x0, y0, x1, y1, rx = args
        return (rect(x0, y0, x1, y1, rx, fill="ink", stroke="ink", sw=2 * S),
                rect(x0, y0, x1, y1, rx, fill=color))
    if kind == "poly":
        (pts,) = args
        return poly(pts, fill="ink", stroke="ink", sw=2 * S), poly(pts, fill=color)
    if kind == "stroke":
        d, w = args
        cap = kw.get("cap", "round")
        return (path(d, stroke="ink", sw=w + 2 * S, join="round", cap=cap),
                path(d, stroke=color, sw=w, join="round", cap=cap))
    raise ValueError(kind)


def icon_of(name, pairs, over=""):
    """An icon of shape pairs (see shape_pair), with `over` drawn on top of the shapes."""
    icon(name, "".join(p[0] for p in pairs), "".join(p[1] for p in pairs) + over)


def lipped(w, h, radius, lip, sw=S, op=None):
    """A white rounded frame, 2 px in, on a mist lip `lip` px deep at the bottom, outlined in
    ink (`op` fades the outline); white so that the screens can tint it."""
    b = rect(2, 2, w - 2, h - 2, radius, fill="mist")
    b += rect(2, 2, w - 2, h - lip, radius, fill="white")
    b += rect(2, 2, w - 2, h - 2, radius, stroke="ink", sw=sw, op=op)
    return b


def ribbon(name, w, h, *, tail, notch, tail_y, fold, band, shadow, shine, stitch):
    """A red band with folded brick tails behind its ends and two lines of white stitching.

    tail: how far each tail reaches in from its end (the end is 6 px in from the edge);
    notch: how deep the cut in each end goes; tail_y: the tails' top and bottom;
    fold: the shaded fold under the band, (its width, the y of its point);
    band: (inset from each side, top, bottom, corner radius); shadow: the shade along the
    band's bottom, (top, corner radius); shine: the highlight, (inset, top, bottom, radius);
    stitch: (inset, y of the upper line, y of the lower line)."""
    top, bottom = tail_y
    b = ""
    for side in (0, 1):
        x0, x1 = (6, tail) if side == 0 else (w - 6, w - tail)
        cut = notch if side == 0 else w - notch
        b += poly([(x1, top), (x0, top), (cut, (top + bottom) / 2), (x0, bottom), (x1, bottom)],
                  fill="brick", stroke="ink", sw=S)
        b += poly([(x1, top), (x1, bottom), (x1 + (fold[0] if side == 0 else -fold[0]), fold[1])],
                  fill="ink", op=0.35)
    inset, band_top, band_bottom, radius = band
    b += rect(inset, band_top, w - inset, band_bottom, radius, fill="red")
    b += rect(inset, shadow[0], w - inset, band_bottom, shadow[1], fill="ink", op=0.2)
    b += rect(shine[0], shine[1], w - shine[0], shine[2], shine[3], fill="white", op=0.45)
    b += rect(inset, band_top, w - inset, band_bottom, radius, stroke="ink", sw=S + 2)
    x, y0, y1 = stitch
    b += path(f"M {x} {y0} L {w - x} {y0}", stroke="white", sw=2.5, op=0.5, cap="round")
    b += path(f"M {x} {y1} L {w - x} {y1}", stroke="white", sw=2.5, op=0.5, cap="round")
    write(name, w, h, b, (0.5, 0.5))
