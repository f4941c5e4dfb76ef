"""Sprites of the run screen: the icons of its buttons, the wall-fixing controls, the
achievement cup and the speed-line overlay. Icons follow the interface icons of gen_ui: white
shapes over an ink copy 2 x 4 px wider, 96 px square."""

from gen_common import f, write, rect, circle, ellipse, path, poly, group
from ui_shapes import S, icon_of, lipped, shape_pair


def map_icon():
    # A folded map of three panels with a red route and a gold pin.
    fold = [(14, 24), (36, 16), (60, 24), (82, 16), (82, 74), (60, 82), (36, 74), (14, 82)]
    parts = [shape_pair("poly", fold)]
    ink, white = parts[0]
    white += poly([(36, 16), (60, 24), (60, 82), (36, 74)], fill="mist")
    white += path("M 22 66 Q 34 50 46 58 Q 58 66 70 40", stroke="red", sw=4, cap="round")
    pin = shape_pair("poly", [(70, 44), (62, 30), (70, 22), (78, 30)], color="gold")
    icon_of("ui_icon_map", [(ink, white), pin])


def wall_icon():
    # Three courses of bricks with a spanner across them: the wall-fixing screen.
    ink = rect(14, 26, 82, 80, 4, fill="ink", stroke="ink", sw=2 * S)
    white = rect(14, 26, 82, 80, 4, fill="brick")
    for y in (44, 62):
        white += path(f"M 14 {y} L 82 {y}", stroke="ink", sw=2.5, op=0.6)
    for x, y0, y1 in ((48, 26, 44), (31, 44, 62), (65, 44, 62), (48, 62, 80)):
        white += path(f"M {x} {y0} L {x} {y1}", stroke="ink", sw=2.5, op=0.6)
    white += rect(18, 29, 78, 33, 2, fill="white", op=0.45)
    key_ink, key = shape_pair("stroke", "M 30 74 L 66 20", 10, color="steel")
    jaw = shape_pair("poly", [(60, 12), (76, 14), (78, 26), (70, 30), (62, 22)], color="steel")
    icon_of("ui_icon_wall", [(ink, white), (key_ink, key), jaw])


def close_icon():
    icon_of("ui_icon_close", [shape_pair("stroke", "M 26 26 L 70 70", 14),
                              shape_pair("stroke", "M 70 26 L 26 70", 14)])


def check_icon():
    icon_of("ui_icon_check", [shape_pair("stroke", "M 20 50 L 40 70 L 76 28", 14)])


def aim_icon():
    # The launch direction: an arrow leaving a curved track up to the right.
    track = shape_pair("stroke", "M 18 78 Q 30 46 62 34", 10, color="gold")
    head = shape_pair("poly", [(80, 26), (56, 18), (64, 48)], color="gold")
    icon_of("ui_icon_aim", [track, head])


def skip_icon():
    icon_of("ui_icon_skip", [shape_pair("poly", [(16, 22), (46, 48), (16, 74)]),
                             shape_pair("poly", [(44, 22), (74, 48), (44, 74)]),
                             shape_pair("rect", 74, 22, 84, 74, 3)])


def skill_icon():
    bolt = [(54, 10), (22, 54), (44, 54), (36, 86), (74, 38), (52, 38), (62, 10)]
    icon_of("ui_icon_skill", [shape_pair("poly", bolt, color="gold")])


def shop_icon():
    # A shopping cart.
    body = shape_pair("poly", [(24, 28), (82, 28), (74, 58), (32, 58)])
    handle = shape_pair("stroke", "M 10 18 L 22 18 L 34 66 L 74 66", 7)
    wheels = [shape_pair("rect", 30, 70, 44, 84, 7, color="charcoal"),
              shape_pair("rect", 62, 70, 76, 84, 7, color="charcoal")]
    icon_of("ui_icon_shop", [handle, body] + wheels)


def toggle_box():
    # The wall toggle's box: a white rounded square with the button's lip.
    write("ui_toggle_box", 72, 72, lipped(72, 72, 14, 8), (0.5, 0.5))


def cup():
    # The achievement cup: a gold trophy on a charcoal plinth with a star.
    W, H = 160, 180
    ink = ""
    body = ""
    bowl = "M 36 22 L 124 22 L 120 70 Q 112 110 80 114 Q 48 110 40 70 Z"
    ink += path(bowl, fill="ink", stroke="ink", sw=2 * S)
    body += path(bowl, fill="gold")
    for side in (1, -1):
        cx = 80 + side * 50
        handle = f"M {80 + side * 42} 34 Q {cx + side * 22} 36 {cx + side * 8} 70 Q {cx - side * 2} 84 {80 + side * 36} 84"
        ink += path(handle, stroke="ink", sw=10 + 2 * S, cap="round")
        body += path(handle, stroke="gold", sw=10, cap="round")
    stem = rect(70, 110, 90, 136, 3, fill="gold")
    plinth = rect(40, 134, 120, 166, 8, fill="charcoal")
    ink += rect(70, 110, 90, 136, 3, fill="ink", stroke="ink", sw=2 * S)
    ink += rect(40, 134, 120, 166, 8, fill="ink", stroke="ink", sw=2 * S)
    body += stem + plinth
    body += rect(48, 140, 112, 145, 2.5, fill="white", op=0.35)
    body += path("M 100 28 L 96 70 Q 92 96 80 104", stroke="ink", sw=6, op=0.15, cap="round")
    body += group(ellipse(0, 0, 9, 20, fill="white", op=0.55), "translate(54 52) rotate(12)")
    from gen_common import star_pts
    body += poly(star_pts(80, 62, 20, 9), fill="white", stroke="ink", sw=3)
    write("ui_cup", W, H, ink + body, (0.5, 0.5))


def speed_lines():
    # Streaks converging on the screen's middle, for the boost overlay; drawn for 1280 x 720.
    W, H = 640, 360
    b = ""
    cx, cy = W / 2, H / 2
    import math
    for i in range(28):
        a = math.radians(i * 360 / 28 + (7 if i % 2 else 0))
        r0 = 150 + (i * 37) % 40
        r1 = 420
        dx, dy = math.cos(a) * 1.6, math.sin(a)
        x0, y0 = cx + r0 * dx, cy + r0 * dy
        # Ends on the canvas edge, inside by the stroke's cap.
        t = min((W / 2 - 6) / abs(dx) if dx else r1, (H / 2 - 6) / abs(dy) if dy else r1, r1)
        x1, y1 = cx + t * dx, cy + t * dy
        w = 3 + (i * 13) % 5
        b += path(f"M {f(x0)} {f(y0)} L {f(x1)} {f(y1)}", stroke="white", sw=w, op=0.55,
                  cap="round")
    write("ui_speed_lines", W, H, f'  <g>\n{b}  </g>\n', (0.5, 0.5))


def main():
    map_icon()
    wall_icon()
    close_icon()
    check_icon()
    aim_icon()
    skip_icon()
    skill_icon()
    shop_icon()
    toggle_box()
    cup()
    speed_lines()


if __name__ == "__main__":
    main()
