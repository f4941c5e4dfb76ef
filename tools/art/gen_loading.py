"""Sprites of the loading screens."""


def main():
    pass
