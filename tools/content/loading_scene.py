"""Scene "Loading": the loading screen between scenes."""

from content_common import placeholder_scene

# Game components this module writes (written only once the game registers them).
TYPES = set()


def generate(write):
    write("Scenes/Loading.json", placeholder_scene("Loading"))
