#!/usr/bin/env python3
"""Kill soak: paid LV0 crash runs on one data folder, most of them killed (SIGKILL) at a random
moment. After every run the store must pass `PRAGMA integrity_check` and its balance must not
be below the balance the last completed run left.

    scripts/kill_soak.py --binary build/release/src/app/ragdrive --kills 1000

Exits 1 on the first corrupt store or balance gone back, printing the figures either way.
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def store_state(db):
    """(integrity_check result, balance or None) of the store, read like the game would."""
    if not os.path.exists(db):
        return "ok", None
    con = sqlite3.connect(db, timeout=5)
    try:
        check = con.execute("PRAGMA integrity_check").fetchone()[0]
        row = con.execute("SELECT type, value FROM prefs WHERE key = 'money'").fetchone()
    finally:
        con.close()
    if row is None:
        return check, None
    return check, row[1] if row[0] == "int" else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/release/src/app/ragdrive"))
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--complete-every", type=int, default=8,
                    help="every Nth run is left to finish, so that the balance moves on")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--data-dir", help="default: a fresh temporary folder")
    args = ap.parse_args()

    rng = random.Random(args.seed)
    data = args.data_dir or tempfile.mkdtemp(prefix="ragdrive_soak_")
    db = os.path.join(data, "prefs.db")
    script = os.path.join(ROOT, "tests/golden/lv0_crash.json")
    # The first-visit fly-over is marked seen, so every run drives from its first second.
    cmd = [args.binary, "--headless", "--scene", "LV0", "--seconds", "45", "--input", script,
           "--data-dir", data, "--log-level", "off", "--pref", "CameraCenimatic_3=i:1"]

    # One run to completion first: how long a run takes sets the range of kill moments.
    start = time.monotonic()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    span = max(0.05, time.monotonic() - start)
    check, floor = store_state(db)
    if check != "ok" or floor is None:
        print(f"kill soak: the first run left no sound store ({check}, balance {floor})")
        return 1

    kills = completed = corrupt = gone_back = 0
    low = high = floor
    runs = 0
    while kills < args.kills:
        runs += 1
        finish = runs % args.complete_every == 0
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if finish:
            code = proc.wait()
            if code != 0:
                print(f"kill soak: run {runs} exited {code}")
                return 1
        else:
            time.sleep(rng.uniform(0.0, span * 1.1))
            if proc.poll() is None:
                proc.send_signal(signal.SIGKILL)
                kills += 1
            proc.wait()
        check, balance = store_state(db)
        if check != "ok":
            corrupt += 1
            print(f"kill soak: run {runs}: integrity_check says {check}")
        if balance is None or balance < floor:
            gone_back += 1
            print(f"kill soak: run {runs}: balance {balance} is below {floor}, "
                  "what the last completed run left")
        if finish or proc.returncode == 0:
            completed += 1
            floor = max(floor, balance or 0)
        low, high = min(low, balance or 0), max(high, balance or 0)
        if corrupt or gone_back:
            break
    print(f"kill soak: {runs} runs, {kills} killed, {completed} completed, {corrupt} corrupt "
          f"stores, {gone_back} balances gone back; balance {low}..{high}; data in {data}")
    return 0 if corrupt == 0 and gone_back == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
