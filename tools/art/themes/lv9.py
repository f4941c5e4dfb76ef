"""LV9 敌人营地, the enemy camp: its trodden ground and dark ridges, watchtowers, tents, a
palisade, banners and a campfire, and the map picture."""
from themes.levels_b_art import (P, THEMES, circle, ground_tile, hill_strips, line, map_picture,
                                 path, poly, rect, stickman, write)

T = THEMES[9]
CLOTH = "#7A2E2A"


def tower_deck():
    """A watchtower's deck, 4 x 1 m, centred: planks on a beam with a low rail."""
    W, H = 400, 100
    b = rect(4, 40, 396, 96, 6, fill="wood", stroke="ink", sw=5)
    for x in range(40, 400, 60):
        b += line(x, 44, x, 92, stroke="ink", sw=2.5, op=0.4)
    b += rect(4, 40, 396, 52, 4, fill="white", op=0.25)
    b += rect(14, 4, 24, 44, 2, fill="earth", stroke="ink", sw=3)
    b += rect(376, 4, 386, 44, 2, fill="earth", stroke="ink", sw=3)
    b += rect(14, 4, 386, 14, 3, fill="earth", stroke="ink", sw=3)
    write("lv9_deck", W, H, b, (0.5, 0.5))


def tower_leg():
    """A timber leg, 1 m per 100 px, stretched by the scene to the deck's height."""
    W, H = 100, 100
    b = rect(20, 0, 80, 100, 0, fill="earth")
    b += rect(20, 0, 34, 100, 0, fill="white", op=0.18)
    b += rect(68, 0, 80, 100, 0, fill="ink", op=0.35)
    write("lv9_leg", W, H, b, (0.5, 0.5))


def tent():
    """A canvas tent, 5 x 3 m, standing on its foot."""
    W, H = 500, 300
    b = poly([(250, 14), (490, 296), (10, 296)], fill="#B7A77A", stroke="ink", sw=6)
    b += poly([(250, 14), (330, 296), (170, 296)], fill="#8E7F57", stroke="ink", sw=4)
    b += poly([(250, 120), (300, 296), (200, 296)], fill="ink", op=0.8)
    b += line(250, 0, 250, 20, stroke="ink", sw=6)
    b += path("M 120 180 L 220 60", stroke="white", sw=8, op=0.25, join=None)
    write("lv9_tent", W, H, b, (0.5, 0.0))


def palisade():
    """A stake fence, 4 x 2.5 m, standing on its foot; repeats side by side."""
    W, H = 400, 250
    b = rect(0, 150, 400, 172, 3, fill="earth", stroke="ink", sw=3)
    for i in range(8):
        x = 25 + i * 50
        b += poly([(x - 22, 250), (x - 22, 40), (x, 6), (x + 22, 40), (x + 22, 250)], fill="wood",
                  stroke="ink", sw=4)
        b += rect(x - 16, 44, x - 10, 240, 2, fill="white", op=0.25)
    b += rect(0, 80, 400, 98, 3, fill="earth", stroke="ink", sw=3)
    write("lv9_palisade", W, H, b, (0.5, 0.0))


def banner():
    """A camp banner on a pole, 1.5 x 4 m, standing on its foot."""
    W, H = 150, 400
    b = rect(12, 10, 22, 400, 2, fill="earth", stroke="ink", sw=3)
    b += path("M 22 20 L 140 20 L 140 150 L 81 122 L 22 150 Z", fill=CLOTH, stroke="ink", sw=4)
    b += circle(81, 70, 22, fill="ink")
    b += line(66, 56, 96, 86, stroke=CLOTH, sw=6) + line(96, 56, 66, 86, stroke=CLOTH, sw=6)
    write("lv9_banner", W, H, b, (0.1, 0.0))


def campfire():
    """Logs and a flame, 2 x 2 m, standing on its foot."""
    W, H = 200, 200
    b = path("M 100 20 Q 150 90 140 140 Q 130 180 100 180 Q 70 180 60 140 Q 50 90 100 20 Z",
             fill="red", stroke="ink", sw=4)
    b += path("M 100 80 Q 125 120 120 150 Q 112 172 100 172 Q 88 172 80 150 Q 75 120 100 80 Z",
              fill="gold")
    b += poly([(20, 196), (30, 170), (180, 186), (170, 200)], fill="earth", stroke="ink", sw=4)
    b += poly([(30, 186), (170, 168), (180, 192), (20, 200)], fill="wood", stroke="ink", sw=4)
    write("lv9_campfire", W, H, b, (0.5, 0.0))


def picture():
    middle = ""
    for x, top in ((150, 88), (200, 64), (250, 78)):
        middle += line(x - 14, top, x - 18, 137, stroke="earth", sw=5)
        middle += line(x + 14, top, x + 18, 137, stroke="earth", sw=5)
        middle += rect(x - 22, top - 6, x + 22, top + 2, 2, fill="wood", stroke="ink", sw=2)
        # A red enemy on the deck.
        man = circle(x, top - 26, 5, fill="#8C1414")
        man += line(x, top - 20, x, top - 12, stroke="#8C1414", sw=5)
        man += line(x, top - 12, x - 6, top - 6, stroke="#8C1414", sw=4)
        man += line(x, top - 12, x + 6, top - 6, stroke="#8C1414", sw=4)
        man += line(x, top - 18, x - 8, top - 14, stroke="#8C1414", sw=3.5)
        man += line(x, top - 18, x + 8, top - 14, stroke="#8C1414", sw=3.5)
        middle += man
    front = poly([(266, 137), (292, 108), (318, 137)], fill="#B7A77A", stroke="ink", sw=2)
    front += rect(100, 120, 130, 137, 0, fill="wood", stroke="ink", sw=2)
    front += stickman(176, 44, 70, 0.8)
    for i, y in enumerate((40, 50, 60)):
        front += line(140 - 6 * i, y + 8, 158 - 6 * i, y, stroke="white", sw=3, op=0.8)
    map_picture(T, middle, front)


def main():
    ground_tile(T)
    hill_strips(T, [(44, 2, 0.2), (26, 6, 1.1), (10, 15, 2.3)],
                [(20, 3, 0.7), (12, 8, 2.0), (6, 17, 1.2)], trees=14)
    tower_deck()
    tower_leg()
    tent()
    palisade()
    banner()
    campfire()
    picture()


if __name__ == "__main__":
    main()
