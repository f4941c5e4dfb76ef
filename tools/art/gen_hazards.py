"""Level hazards and toys: explosive blocks, spikes, jump pad, wind streak, smoke puff."""

from gen_common import write, rect, circle, line, poly, path


def dynamite(fuse_clock):
    """A crate of three red sticks bound by a gold band, a fuse on top (100 x 100)."""
    W = H = 100
    b = rect(4, 20, 96, 96, 4, fill="charcoal", stroke="ink", sw=3)
    for i in range(3):
        x0 = 10 + i * 27
        b += rect(x0, 24, x0 + 26, 92, 6, fill="red", stroke="ink", sw=2.5)
        b += line(x0 + 7, 30, x0 + 7, 86, stroke="white", sw=3, op=0.4)
    b += rect(4, 48, 96, 64, 2, fill="gold", stroke="ink", sw=2.5)
    b += poly([(14, 50), (24, 50), (16, 62), (6, 62)], fill="charcoal", op=0.8)
    b += poly([(84, 50), (94, 50), (86, 62), (76, 62)], fill="charcoal", op=0.8)
    # fuse and spark
    b += path("M50 24 Q52 12 62 8", stroke="ink", sw=4, cap="round")
    b += path("M50 24 Q52 12 62 8", stroke="earth", sw=2, cap="round")
    b += circle(64, 7, 5, fill="gold", stroke="ink", sw=1.5)
    if fuse_clock:
        b += circle(50, 56, 14, fill="white", stroke="ink", sw=2.5)
        b += line(50, 56, 50, 46, stroke="ink", sw=2.5)
        b += line(50, 56, 57, 59, stroke="red", sw=2.5)
    write("tnt_fuse" if fuse_clock else "tnt_block", W, H, b, (0.5, 0.4))


def spikes():
    """A steel strip with a row of spikes, 4 m x 0.6 m, pivot at the base centre."""
    W, H = 400, 60
    b = rect(2, 44, W - 2, H - 2, 3, fill="charcoal", stroke="ink", sw=2.5)
    n = 16
    step = (W - 8) / n
    for i in range(n):
        x0 = 4 + i * step
        b += poly([(x0, 45), (x0 + step / 2, 4), (x0 + step, 45)], fill="steel", stroke="ink",
                  sw=2.5)
        b += line(x0 + step / 2 - 2, 10, x0 + 4, 42, stroke="white", sw=1.5, op=0.5)
        b += poly([(x0 + step / 2 - 4, 12), (x0 + step / 2, 4), (x0 + step / 2 + 4, 12)],
                  fill="red")
    write("trap_spikes", W, H, b, (0.5, 0.0))


def jump_pad():
    """A gold spring pad with a chevron, 3 m x 0.5 m."""
    W, H = 300, 50
    b = rect(10, 30, W - 10, H - 2, 4, fill="charcoal", stroke="ink", sw=2.5)
    for i in range(6):
        x = 40 + i * 44
        b += path(f"M{x} 30 L{x + 12} 22 L{x} 14", stroke="steel", sw=4, cap="round")
    b += rect(2, 4, W - 2, 16, 6, fill="gold", stroke="ink", sw=2.5)
    b += line(10, 7, W - 10, 7, stroke="white", sw=2, op=0.5)
    for i in range(3):
        x = W / 2 - 40 + i * 40
        b += path(f"M{x - 10} 14 L{x} 7 L{x + 10} 14", stroke="red", sw=3, cap="round")
    write("jump_pad", W, H, b, (0.5, 0.0))


def wind_streak():
    W, H = 120, 12
    b = path("M4 6 Q60 0 116 6", stroke="white", sw=4, cap="round", op=0.85)
    write("wind_streak", W, H, b, (0.5, 0.5))


def smoke():
    W = H = 64
    b = circle(32, 34, 26, fill="mist", stroke="ink", sw=2, op=0.9)
    b += circle(24, 26, 10, fill="white", op=0.5)
    write("fx_smoke", W, H, b, (0.5, 0.5))


def flame():
    W, H = 48, 64
    b = path("M24 2 Q44 28 38 46 Q34 62 24 62 Q14 62 10 46 Q4 28 24 2 Z", fill="red",
             stroke="ink", sw=2)
    b += path("M24 20 Q34 36 31 48 Q29 56 24 56 Q19 56 17 48 Q14 36 24 20 Z", fill="gold")
    write("fx_flame", W, H, b, (0.5, 0.5))


def main():
    dynamite(False)
    dynamite(True)
    spikes()
    jump_pad()
    wind_streak()
    smoke()
    flame()


if __name__ == "__main__":
    main()
