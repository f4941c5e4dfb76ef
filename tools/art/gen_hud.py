"""Sprites of the hud screens."""


def main():
    pass
