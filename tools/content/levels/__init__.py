"""One module per level, "lv<n>.py" holding `LEVEL` (see level_kit.py)."""
