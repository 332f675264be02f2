#!/usr/bin/env python3
"""Renders every costume on Nika into build/screenshots/wardrobe/ (untracked):
<id>.png in the catalogue's white, <id>_colour.png tinted with two palette
colours, <id>_pose.png with the arms turned as the rig's poses turn them (to
see the sleeve joints), one accessories picture, contact_all.png with all
of them and contact.png with the tinted ones and the accessories in a row.

The figure under the costume is the rig's bare body (content/art/nika/body/
<Piece>.svg, drawn in the order of nika/rig.yaml) when it is there, else a
skin-tone stand-in with Nika's proportions; face and hair are the defaults.
    docs/screenshots/wardrobe.py        (needs rsvg-convert)
"""
import os
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "content", "art", "wardrobe"))
import make_previews as mp  # noqa: E402

NIKA = os.path.join(REPO, "content", "art", "nika")
OUT = os.path.join(REPO, "build", "screenshots", "wardrobe")
COLOURS = {"school": ("#FFFFFF", "#1F4E79"), "apron": ("#FFFFFF", "#F29BB8"), "pyjamas": ("#4A90D9", "#F7D046"),
           "hoodie": ("#7A8799", "#2B2B33"), "sundress": ("#F7D046", "#E8434F"), "towel": ("#F29BB8", "#FFFFFF"),
           "winter_hat": ("#7C1F2E", "#D9D2C5"), "evening": ("#1F4E79", "#D9D2C5"), "tshirt": ("#7FAE8E", "#34405E")}
# the left forearm across the waist and the right arm raised, when the rig
# has no poses of its own
POSE = {"Left_shoulder": -20, "Left_arm": 100, "Left_hand": 20, "Right_shoulder": 50, "Right_arm": 40}


def nika(name):
    path = os.path.join(NIKA, name + ".svg")
    return mp.inner(mp.read(path)) if os.path.exists(path) else ""


def catalogue_colour(slot):
    for row in mp.catalogue()["slots"]:
        if row["id"] == slot:
            return row.get("default_color", "#FFFFFFFF")[:7]
    return "#FFFFFF"


def stand_in():
    sys.path.insert(0, mp.HERE)
    import make_costumes as mc
    tone = "#f7d9c4"
    skin = mp.mannequin(tone, "#eab7a0")
    skin["Body"] += ('  <path d="M372 430 Q450 452 528 430 C540 520 528 600 524 660 L376 660 C372 600 360 520 372 '
                     '430 Z" fill="#d9d2c5" stroke="#3b2624" stroke-width="3"/>\n'
                     '  <path d="M368 900 L532 900 L536 1010 L456 1010 L450 990 L444 1010 L364 1010 Z" '
                     'fill="#d9d2c5" stroke="#3b2624" stroke-width="3"/>\n')
    upper = mp.tinted("".join(sh.svg() for sh, _ in mc.upper_sleeve()), tone)
    fore = mp.tinted("".join(sh.svg() for sh, _ in mc.forearm_sleeve()[:3]), tone)
    hand = f'  <path d="{mc.HAND}" fill="{tone}" stroke="#3b2624" stroke-width="4" stroke-linejoin="round"/>\n'
    skin.update({"Left_shoulder": upper, "Left_arm": fore, "Left_hand": hand, "Right_shoulder": mc.MIRROR.format(upper),
                 "Right_arm": mc.MIRROR.format(fore), "Right_hand": mc.MIRROR.format(hand)})
    return skin


def base():
    """Nika under the costume, by rig piece, with her default face and hair."""
    if os.path.isdir(os.path.join(NIKA, "body")):
        skin = {name: nika(os.path.join("body", name)) for name, _, _ in mp.rig()}
    else:
        skin = stand_in()
    hair_id = next(i["id"] for i in mp.catalogue()["items"] if i["slot"] == "Hair")
    colour = catalogue_colour("Hair")
    if os.path.isdir(os.path.join(NIKA, "hair", hair_id)):
        skin["hair_back"] = mp.tinted(nika(os.path.join("hair", hair_id, "back.main")), colour)
        skin["head_top"] = mp.tinted(nika(os.path.join("hair", hair_id, "front.main")), colour)
    else:
        skin["hair_back"], skin["head_top"] = nika("hair_back"), nika("hair_front")
    eyes = nika("eyes_open") + mp.tinted(nika("eyes_iris.main"), catalogue_colour("Eyes")) + nika("eyes_pupils")
    skin["head"] = nika("head") + eyes + nika("brows_neutral") + nika("mouth_smile")
    return skin


def pose():
    path = os.path.join(NIKA, "rig.yaml")
    if os.path.exists(path):
        import yaml
        with open(path) as f:
            poses = yaml.safe_load(f).get("poses") or {}
        turns = {}
        for name in ("crossed", "wave"):
            turns.update(poses.get(name) or {})
        if turns:
            return turns
    return POSE


def render(name, body, view="0 0 900 1800", width=450, height=900, backdrop="#fff6ec"):
    os.makedirs(OUT, exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
           f'<rect x="-2000" y="-2000" width="6000" height="6000" fill="{backdrop}"/>\n{body}</svg>\n')
    src = os.path.join(OUT, name + ".svg")
    with open(src, "w") as f:
        f.write(svg)
    png = os.path.join(OUT, name + ".png")
    subprocess.run(["rsvg-convert", "-o", png, src], check=True)
    return png


def sheet(pngs, cols, name):
    rows = (len(pngs) + cols - 1) // cols
    tiles = "".join(f'<image x="{(k % cols) * 450}" y="{(k // cols) * 900}" width="450" height="900" '
                    f'href="{os.path.basename(p)}"/>\n' for k, p in enumerate(pngs))
    src = os.path.join(OUT, name + ".svg")
    with open(src, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{cols * 450}" height="{rows * 900}">\n{tiles}</svg>\n')
    subprocess.run(["rsvg-convert", "-w", str(cols * 150), "-o", os.path.join(OUT, name + ".png"), src], check=True)


def main():
    b = base()
    turns = pose()
    pngs = []
    for item in mp.catalogue()["items"]:
        cid = item["id"]
        if item["slot"] != "Costume" or not os.path.isdir(os.path.join(mp.HERE, "costume", cid)):
            continue
        colours = COLOURS.get(cid, ("#E8434F", "#4A90D9"))
        pngs.append(render(cid, mp.dressed(cid, ("#FFFFFF", "#FFFFFF"), b)))
        pngs.append(render(cid + "_colour", mp.dressed(cid, colours, b)))
        pngs.append(render(cid + "_pose", mp.dressed(cid, colours, b, turns)))
    acc = "".join(mp.inner(mp.read(os.path.join(mp.HERE, "accessories", a + ".svg")))
                  for a in ("scarf", "headphones", "glasses", "hairclip")
                  if os.path.exists(os.path.join(mp.HERE, "accessories", a + ".svg")))
    if acc:
        pngs.append(render("accessories", mp.dressed("school", ("#FFFFFF", "#1F4E79"), b) + acc))
    sheet(pngs, 6, "contact_all")
    # the one for README: each costume in colour, then the accessories
    row = [p for p in pngs if p.endswith("_colour.png") or p.endswith("accessories.png")]
    sheet(row, len(row), "contact")
    print(f"{len(pngs)} pictures and contact.png in {os.path.relpath(OUT, REPO)}")


if __name__ == "__main__":
    main()
