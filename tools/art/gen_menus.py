"""Sprites of the menus screens."""


def main():
    pass
