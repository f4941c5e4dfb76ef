"""Sprites of the finish screens."""


def main():
    pass
