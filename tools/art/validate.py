import json, os, re, sys
import xml.etree.ElementTree as ET
D = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")
ALLOWED = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "defs", "linearGradient", "radialGradient", "stop"}
BAD_ATTR = {"style", "class", "href", "{http://www.w3.org/1999/xlink}href", "filter", "mask", "clip-path"}
bad = 0
names = sorted(n[:-5] for n in os.listdir(D) if n.endswith(".json"))
svgs = sorted(n[:-4] for n in os.listdir(D) if n.endswith(".svg"))
if names != svgs: print("mismatch", set(names) ^ set(svgs)); bad += 1
for n in names:
    m = json.load(open(f"{D}/{n}.json"))
    if set(m) != {"format", "svg", "pivot", "pixelsPerUnit"} or m["format"] != 1 or m["svg"] != n + ".svg" \
       or m["pixelsPerUnit"] != 100 or len(m["pivot"]) != 2 or not all(0 <= v <= 1 for v in m["pivot"]):
        print("bad meta", n, m); bad += 1
    root = ET.parse(f"{D}/{n}.svg").getroot()
    w, h, vb = root.get("width"), root.get("height"), root.get("viewBox")
    if not (w and h and vb and vb.split() == ["0", "0", w, h] and w.isdigit() and h.isdigit()):
        print("bad size", n, w, h, vb); bad += 1
    for el in root.iter():
        tag = el.tag.split("}")[1]
        if tag not in ALLOWED: print("tag", n, tag); bad += 1
        for a in el.attrib:
            if a in BAD_ATTR: print("attr", n, a); bad += 1
        if tag == "path" and re.search(r"[^MLQAZHVCmlqazhvc0-9 .,\-e]", el.get("d")): print("path cmd", n); bad += 1
    txt = open(f"{D}/{n}.svg").read()
    if "url(" in txt and "url(#" not in txt: print("external", n); bad += 1
print(len(names), "sprites,", bad, "problems")
sys.exit(1 if bad else 0)
