"""LV0's run screen: the canvas with every panel the GUI manager registers."""

# Game components this module writes (written only once the game registers them).
TYPES = set()


def build(ids):
    """The run screen's objects for a level scene (none yet)."""
    return []
