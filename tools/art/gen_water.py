"""Water pieces: the shark's parts (body, jaw, tail, fin; facing right) and a bubble."""

from gen_common import write, circle, ellipse, line, poly, path


def shark_body():
    """3 m long; pivot at the body bone (its middle)."""
    W, H = 300, 110
    b = path("M20 60 Q90 8 200 22 Q270 30 296 58 Q270 80 200 86 Q90 100 20 60 Z", fill="steel",
             stroke="ink", sw=3)
    b += path("M40 64 Q110 92 200 84 Q262 78 290 60 Q250 70 200 72 Q110 76 40 64 Z",
              fill="white")
    b += path("M60 44 Q140 22 230 34", stroke="white", sw=3, cap="round", op=0.45)
    b += circle(246, 44, 6, fill="ink")
    b += circle(244, 42, 2, fill="white")
    for x in (196, 208, 220):
        b += path(f"M{x} 52 Q{x - 4} 60 {x} 68", stroke="ink", sw=2, cap="round", op=0.6)
    write("shark_body", W, H, b, (0.5, 0.45))


def shark_jaw():
    W, H = 90, 40
    b = path("M4 6 Q40 36 86 12 L80 4 Z", fill="white", stroke="ink", sw=2.5)
    for i in range(5):
        x = 18 + i * 13
        b += poly([(x, 8), (x + 5, 18), (x + 10, 8)], fill="white", stroke="ink", sw=1.5)
    write("shark_jaw", W, H, b, (0.05, 0.8))


def shark_tail():
    W, H = 90, 120
    b = path("M86 60 Q50 40 10 4 Q30 50 24 60 Q30 70 10 116 Q50 80 86 60 Z", fill="steel",
             stroke="ink", sw=3)
    write("shark_tail", W, H, b, (0.95, 0.5))


def shark_fin():
    W, H = 80, 70
    b = path("M4 66 Q30 40 50 4 Q60 40 76 66 Z", fill="steel", stroke="ink", sw=3)
    b += line(46, 14, 40, 56, stroke="white", sw=2, op=0.4)
    write("shark_fin", W, H, b, (0.5, 0.05))


def bubble():
    W = H = 80
    b = circle(40, 40, 36, fill="sky", stroke="ink", sw=2.5, op=0.85)
    b += ellipse(28, 26, 10, 6, fill="white", op=0.7)
    write("bubble", W, H, b, (0.5, 0.5))


def main():
    shark_body()
    shark_jaw()
    shark_tail()
    shark_fin()
    bubble()


if __name__ == "__main__":
    main()
