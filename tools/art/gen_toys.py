"""Sports and shooting toys of the levels: football, goal net, basket, ring, target board,
carrier platform and the rocket."""

from gen_common import write, rect, circle, ellipse, line, poly, path, star_pts


def football():
    W = H = 64
    b = circle(32, 32, 29, fill="white", stroke="ink", sw=3)
    b += poly(star_pts(32, 32, 11, 8, n=5), fill="ink")
    for a in range(5):
        import math
        ang = math.radians(-90 + a * 72)
        x, y = 32 + 22 * math.cos(ang), 32 + 22 * math.sin(ang)
        b += circle(x, y, 5, fill="ink")
    b += path("M14 20 Q20 10 32 8", stroke="white", sw=3, cap="round", op=0.6)
    write("football", W, H, b, (0.5, 0.5))


def goal_net():
    """A goal frame 2 m wide, 2.4 m tall, open to the left; pivot at the bottom middle."""
    W, H = 200, 240
    b = ""
    for x in range(30, 196, 18):
        b += line(x, 12, x, 236, stroke="mist", sw=2)
    for y in range(24, 236, 18):
        b += line(26, y, 196, y, stroke="mist", sw=2)
    b += rect(4, 4, 196, 16, 4, fill="white", stroke="ink", sw=3)
    b += rect(184, 4, 196, 238, 4, fill="white", stroke="ink", sw=3)
    b += rect(4, 4, 16, 238, 4, fill="red", stroke="ink", sw=3)
    write("goal_net", W, H, b, (0.5, 0.0))


def basket_hoop():
    """A hoop 1.6 m wide with its net hanging below; pivot at the rim's centre."""
    W, H = 180, 110
    b = ""
    for i in range(7):
        x0 = 20 + i * 23
        b += line(x0, 18, 40 + i * 17, 104, stroke="white", sw=2.5)
        b += line(x0, 18, 20 + i * 17 + 10, 104, stroke="mist", sw=2)
    b += line(40, 104, 142, 104, stroke="white", sw=3)
    b += ellipse(90, 16, 84, 10, fill=None, stroke="ink", sw=8)
    b += ellipse(90, 16, 84, 10, fill=None, stroke="red", sw=4.5)
    write("basket_hoop", W, H, b, (0.5, 0.85))


def ring():
    W = H = 200
    b = circle(100, 100, 90, stroke="ink", sw=16)
    b += circle(100, 100, 90, stroke="white", sw=10)
    b += path("M40 50 Q60 22 100 16", stroke="white", sw=4, cap="round", op=0.7)
    write("ring", W, H, b, (0.5, 0.5))


def target_board():
    """A round target 1.2 m across on a short post."""
    W, H = 120, 120
    b = circle(60, 60, 56, fill="white", stroke="ink", sw=3)
    b += circle(60, 60, 42, fill="red")
    b += circle(60, 60, 28, fill="white")
    b += circle(60, 60, 14, fill="red", stroke="ink", sw=2)
    write("target_board", W, H, b, (0.5, 0.5))


def carrier_platform():
    W, H = 300, 60
    b = rect(4, 20, W - 4, 46, 8, fill="steel", stroke="ink", sw=3)
    b += line(14, 26, W - 14, 26, stroke="white", sw=2.5, op=0.5)
    for x in (40, W - 40):
        b += rect(x - 16, 46, x + 16, 58, 4, fill="charcoal", stroke="ink", sw=2.5)
    b += rect(W / 2 - 30, 4, W / 2 + 30, 20, 6, fill="gold", stroke="ink", sw=2.5)
    write("carrier_platform", W, H, b, (0.5, 0.5))


def rocket_body():
    """A rocket 2.4 m long pointing right; pivot at its middle."""
    W, H = 240, 80
    b = poly([(40, 16), (10, 2), (24, 40), (10, 78), (40, 64)], fill="red", stroke="ink", sw=3)
    b += path("M30 20 L190 20 Q236 30 238 40 Q236 50 190 60 L30 60 Z", fill="white",
              stroke="ink", sw=3)
    b += path("M190 20 Q236 30 238 40 Q236 50 190 60 Z", fill="red", stroke="ink", sw=3)
    b += circle(150, 40, 12, fill="sky", stroke="ink", sw=3)
    b += line(40, 28, 180, 28, stroke="mist", sw=3)
    b += rect(60, 34, 110, 46, 4, fill="gold", stroke="ink", sw=2)
    write("rocket_body", W, H, b, (0.5, 0.5))


def glove():
    """A red boxing glove facing down, 0.8 m; pivot at its cuff (top)."""
    W, H = 80, 90
    b = rect(18, 2, 62, 20, 5, fill="white", stroke="ink", sw=3)
    b += path("M10 24 Q6 70 30 86 Q40 90 52 86 Q76 70 70 24 Z", fill="red", stroke="ink", sw=3)
    b += path("M52 30 Q62 44 56 60", stroke="white", sw=3, cap="round", op=0.45)
    b += path("M22 40 Q14 52 24 62", stroke="brick", sw=3, cap="round")
    write("glove", W, H, b, (0.5, 0.98))


def glove_arm():
    """A spring arm 1 m long hanging down; pivot at the top."""
    W, H = 30, 100
    b = rect(2, 2, 28, 12, 3, fill="charcoal", stroke="ink", sw=2.5)
    for i in range(8):
        y = 16 + i * 10
        b += path(f"M6 {y} L24 {y + 5} L6 {y + 10}", stroke="steel", sw=3.5, cap="round")
    write("glove_arm", W, H, b, (0.5, 1.0))


def main():
    glove()
    glove_arm()
    football()
    goal_net()
    basket_hoop()
    ring()
    target_board()
    carrier_platform()
    rocket_body()


if __name__ == "__main__":
    main()
