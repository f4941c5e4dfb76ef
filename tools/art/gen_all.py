"""Writes every sprite of assets/Sprites. Run: python3 gen_all.py"""
import gen_car
import gen_level
import gen_stickman
import gen_ui

if __name__ == "__main__":
    rows, bones = gen_stickman.main()
    car = gen_car.main()
    gen_level.main()
    gen_ui.main()
    print(car)
    for r in rows:
        print(r[:5])
    print("bones", bones)
