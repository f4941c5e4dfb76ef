#!/usr/bin/env python3
"""Random play that earns gold: random input scripts that mostly play real LV0 runs (gas, aim,
crash), with the menu, map, pause, shop and finish-screen buttons mixed in, over every scene.
Each run must exit 0 with no sanitizer report and no NaN or infinity in its report; some are
played twice and must give byte-identical reports.

    scripts/random_play.py --binary build/asan/src/app/ragdrive --runs 1000 --jobs 3

Prints how many runs earned gold; exits 1 on the first failure (its script is kept).
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = [("LV0", 50), ("MainGamePlay", 20), ("SelectMap", 12), ("Sandbox", 6), ("Gallery", 6),
          ("Loading", 6)]
LEVEL_BUTTONS = ["BtnPause", "BtnResume", "BtnPauseRestart", "BtnRestart", "BtnSound",
                 "BtnSpecialSkill", "BtnSkip", "BtnSkipPreview", "BtnFixWall", "BtnFixWallDone",
                 "BtnCloseFixWall", "BtnCloseShop", "BtnBuyTrialMap", "BtnTrialBack"]
FINISH_BUTTONS = ["BtnResetFinish", "BtnNextFinish", "BtnHomeMap", "Btnx2GoldInRaceFinish",
                  "BtnX2PopupBack", "BtnX2PopupWatch", "BtnRateNotNow"]
MAP_BUTTONS = ["BtnMapPlay", "BtnFreeTrial", "BtnUnLock", "BtnBack"]
KEYS = ["Reset", "key:Space", "key:Escape"]
SANITIZER_WORDS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer"]


def drive(rng, steps, t):
    """One real run from t: gas, a short aim, the crash; returns when it should be over."""
    steps.append({"at": t, "press": "gas"})
    aim = t + rng.uniform(0.3, 2.5)
    steps.append({"at": aim, "press": "Direc"})
    steps.append({"at": aim + rng.uniform(0.05, 0.6), "release": "Direc"})
    steps.append({"at": t + rng.uniform(3.0, 12.0), "release": "gas"})
    return t + rng.uniform(18.0, 30.0)


def make_script(rng):
    scene = rng.choices([s for s, _ in SCENES], [w for _, w in SCENES])[0]
    steps = []
    t = rng.uniform(0.3, 1.5)
    if scene == "MainGamePlay":
        steps.append({"at": t, "click": "BtnPlay"})
        t += rng.uniform(2.0, 3.0)
    if scene in ("MainGamePlay", "SelectMap"):
        steps.append({"at": t, "click": rng.choice(["BtnMapPlay"] * 4 + MAP_BUTTONS)})
        t += rng.uniform(2.0, 3.0)
    end = t
    for _ in range(rng.choice([1, 1, 2])):
        if scene in ("Sandbox", "Gallery", "Loading") and rng.random() < 0.5:
            break
        end = drive(rng, steps, t)
        if rng.random() < 0.7:
            steps.append({"at": end - rng.uniform(0.0, 4.0), "click": rng.choice(FINISH_BUTTONS)})
        t = end + rng.uniform(1.0, 3.0)
        steps.append({"at": t - 0.5, "click": "BtnResetFinish"})
    for _ in range(rng.randint(0, 4)):
        at = rng.uniform(0.0, end)
        if rng.random() < 0.7:
            steps.append({"at": at, "click": rng.choice(LEVEL_BUTTONS + FINISH_BUTTONS)})
        else:
            key = rng.choice(KEYS)
            steps.append({"at": at, "press": key})
            steps.append({"at": at + rng.uniform(0.05, 0.5), "release": key})
    steps.sort(key=lambda s: s["at"])
    for s in steps:
        s["at"] = round(s["at"], 3)
    return scene, min(60.0, max(t, end) + 2.0), {"steps": steps}


def bad_numbers(value, path=""):
    """Where the report holds NaN or an infinity (the writer turns NaN into null)."""
    if isinstance(value, float) and (value != value or value in (float("inf"), float("-inf"))):
        return [path]
    if isinstance(value, dict):
        return [p for k, v in value.items() for p in bad_numbers(v, path + "/" + k)]
    if isinstance(value, list):
        return [p for i, v in enumerate(value) for p in bad_numbers(v, f"{path}/{i}")]
    return []


def play(binary, work, index, seed, repeat):
    rng = random.Random(seed * 1000003 + index)
    scene, seconds, script = make_script(rng)
    base = os.path.join(work, f"run{index}")
    with open(base + ".input.json", "w") as f:
        json.dump(script, f)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")

    # Most runs have seen LV0's first-visit fly-over (it holds the gas); one in four meets it.
    seen = [] if index % 4 == 0 else ["--pref", "CameraCenimatic_3=i:1"]

    def once(tag):
        report = f"{base}.{tag}.report.json"
        p = subprocess.run([binary, "--headless", "--scene", scene, "--seconds", f"{seconds:.2f}",
                            "--seed", str(index), "--input", base + ".input.json", "--report",
                            report, "--log-level", "warn"] + seen,
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                           errors="replace", timeout=600)
        return p.returncode, p.stderr, report

    code, err, report = once("a")
    problem = None
    if any(w in err for w in SANITIZER_WORDS):
        problem = "sanitizer report:\n" + err[-3000:]
    elif code != 0:
        problem = f"exit {code}:\n{err[-2000:]}"
    earned = False
    if not problem:
        text = open(report).read()
        r = json.loads(text)
        where = bad_numbers(r)
        if "NaN" in text or "Infinity" in text or where:
            problem = "NaN or infinity in the report at " + ", ".join(where[:5])
        money = r.get("money", {})
        earned = money.get("end", 0) > money.get("start", 0)
        if not problem and repeat:
            code2, err2, report2 = once("b")
            if code2 != 0 or open(report2).read() != text:
                problem = "a repeat of the same script gave another report"
    if not problem:
        for suffix in (".input.json", ".a.report.json", ".b.report.json"):
            if os.path.exists(base + suffix):
                os.remove(base + suffix)
    return index, scene, earned, problem


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/asan/src/app/ragdrive"))
    ap.add_argument("--runs", type=int, default=1000)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--repeat-every", type=int, default=10,
                    help="every Nth run is played twice and compared (1: all)")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="ragdrive_random_")
    by_scene, earned, failures = {}, 0, []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play, args.binary, work, i, args.seed, i % args.repeat_every == 0)
                   for i in range(args.runs)]
        for f in concurrent.futures.as_completed(futures):
            index, scene, got, problem = f.result()
            by_scene[scene] = by_scene.get(scene, 0) + 1
            earned += got
            if problem:
                failures.append((index, scene, problem))
                print(f"random play: run {index} ({scene}) failed: {problem}\n"
                      f"  script kept in {work}/run{index}.input.json")
    scenes = ", ".join(f"{s} {n}" for s, n in sorted(by_scene.items()))
    print(f"random play: {args.runs} runs ({scenes}); {earned} earned gold "
          f"({100.0 * earned / max(1, args.runs):.0f}%); {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
