"""Sprites of the start screen's progression buttons: the calendar, the ranking podium, the
trophy of the achievements and the document of the legal texts. They follow the interface icons
of gen_ui: white and coloured shapes over an ink copy 2 x 4 px wider, 96 px square."""

from gen_common import rect, circle, path, poly, star_pts
from ui_shapes import icon_of, shape_pair


def calendar_icon():
    # A page with a red header, two rings and a gold check on the day.
    page = shape_pair("rect", 12, 20, 84, 84, 10)
    header = rect(12, 20, 84, 38, 10, fill="red") + rect(12, 30, 84, 38, 0, fill="red")
    rings = [shape_pair("rect", x - 5, 10, x + 5, 30, 5, color="charcoal") for x in (32, 64)]
    days = "".join(rect(x, y, x + 10, y + 9, 2, fill="mist") for y in (46, 60, 74)
                   for x in (22, 36, 50, 64) if not (x == 50 and y == 60))
    mark = path("M 48 66 L 54 72 L 66 56", stroke="grass", sw=7, cap="round")
    icon_of("ui_icon_calendar", [page] + rings, over=header + days + mark)


def ranking_icon():
    # A three-step podium with a gold star over the winner's step.
    steps = [shape_pair("rect", 10, 56, 36, 86, 4, color="sky"),
             shape_pair("rect", 35, 40, 61, 86, 4, color="gold"),
             shape_pair("rect", 60, 64, 86, 86, 4, color="red")]
    star = shape_pair("poly", star_pts(48, 22, 15, 7), color="gold")
    shine = rect(39, 44, 57, 48, 2, fill="white", op=0.5)
    icon_of("ui_icon_ranking", steps + [star], over=shine)


def trophy_icon():
    # A gold cup on a charcoal base: the achievements.
    cup = shape_pair("poly", [(26, 14), (70, 14), (66, 44), (56, 56), (40, 56), (30, 44)],
                     color="gold")
    handles = shape_pair("stroke", "M 28 22 Q 12 22 16 36 Q 20 44 32 44 M 68 22 Q 84 22 80 36 "
                                   "Q 76 44 64 44", 6, color="gold")
    stem = shape_pair("rect", 42, 54, 54, 70, 2, color="gold")
    base = shape_pair("rect", 28, 70, 68, 84, 4, color="charcoal")
    shine = rect(34, 18, 40, 42, 3, fill="white", op=0.5)
    icon_of("ui_icon_trophy", [handles, cup, stem, base], over=shine)


def document_icon():
    # A page with a folded corner and lines of text: the legal texts.
    page = shape_pair("poly", [(20, 10), (62, 10), (78, 26), (78, 86), (20, 86)])
    fold = poly([(62, 10), (62, 26), (78, 26)], fill="mist", stroke="ink", sw=3)
    lines = "".join(rect(30, y, 68 if y < 70 else 54, y + 5, 2, fill="charcoal", op=0.7)
                    for y in (34, 46, 58, 70))
    icon_of("ui_icon_document", [page], over=fold + lines)


def star_badge():
    # The attention star on the achievements button.
    star = shape_pair("poly", star_pts(48, 50, 40, 18), color="gold")
    icon_of("ui_badge_star", [star], over=circle(40, 40, 6, fill="white", op=0.7))


def main():
    calendar_icon()
    ranking_icon()
    trophy_icon()
    document_icon()
    star_badge()


if __name__ == "__main__":
    main()
