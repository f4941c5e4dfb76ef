"""The finish screen and the end-of-run pop-ups, as object trees the run screen places."""

# Game components this module writes (written only once the game registers them).
TYPES = set()
