"""Scenes "MainGamePlay" (start menu over a demo run) and "SelectMap" (map screen)."""

from content_common import placeholder_scene

# Game components this module writes (written only once the game registers them).
TYPES = set()


def generate(write):
    for name in ("MainGamePlay", "SelectMap"):
        write(f"Scenes/{name}.json", placeholder_scene(name))
