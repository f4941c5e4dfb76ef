"""Writes every sprite of assets/Sprites. Run: python3 gen_all.py

A level's own art (ground, props, backdrop strips, map picture) lives in themes/lv<n>.py with a
main() that writes it; each found there is run after the shared art."""
import glob
import importlib
import os

import gen_car
import gen_finish
import gen_garage
import gen_hazards
import gen_toys
import gen_water
import gen_hud
import gen_level
import gen_loading
import gen_menus
import gen_parallax
import gen_scenery
import gen_skins
import gen_stickman
import gen_ui

if __name__ == "__main__":
    rows, bones = gen_stickman.main()
    car = gen_car.main()
    gen_level.main()
    gen_hazards.main()
    gen_toys.main()
    gen_water.main()
    gen_ui.main()
    gen_loading.main()
    gen_hud.main()
    gen_finish.main()
    gen_menus.main()
    gen_garage.main()
    gen_scenery.main()
    gen_skins.main()
    gen_parallax.main()
    importlib.import_module("gen_progression").main()
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "themes", "lv*.py"))):
        importlib.import_module("themes." + os.path.basename(path)[:-3]).main()
    print(car)
    for r in rows:
        print(r[:5])
    print("bones", bones)
