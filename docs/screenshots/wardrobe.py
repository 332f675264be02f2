#!/usr/bin/env python3
"""Renders every costume on Nika into build/screenshots/wardrobe/ (untracked):
<id>.png in the catalogue's white, <id>_colour.png tinted with two palette
colours, <id>_<pose>.png with the left forearm and hand bent (to see the
sleeve joints), one accessories picture, contact_all.png with all of them and contact.png
with the tinted ones and the accessories in a row.

The figure under the costume is the rig's bare body when it is in
content/art/nika/body/ (<Piece>.svg), otherwise a skin-tone stand-in with
Nika's proportions; head, face and hair are the default ones.
    docs/screenshots/wardrobe.py        (needs rsvg-convert)
"""
import os
import re
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "content", "art", "wardrobe"))
import make_previews as mp  # noqa: E402

NIKA = os.path.join(REPO, "content", "art", "nika")
OUT = os.path.join(REPO, "build", "screenshots", "wardrobe")
COLOURS = {"school": ("#FFFFFF", "#1F4E79"), "apron": ("#FFFFFF", "#F29BB8"), "pyjamas": ("#4A90D9", "#F7D046"),
           "hoodie": ("#7A8799", "#2B2B33"), "sundress": ("#F7D046", "#E8434F"), "towel": ("#F29BB8", "#FFFFFF"),
           "winter_hat": ("#7C1F2E", "#D9D2C5"), "evening": ("#1F4E79", "#D9D2C5")}


def nika(name):
    return mp.inner(mp.read(os.path.join(NIKA, name + ".svg")))


def base():
    bare = os.path.join(NIKA, "body")
    skin = mp.mannequin("#f7d9c4", "#eab7a0")
    if os.path.isdir(bare):
        piece = lambda n: mp.inner(mp.read(os.path.join(bare, n + ".svg"))) if os.path.exists(
            os.path.join(bare, n + ".svg")) else ""
        skin = {"legs": piece("Left_leg") + piece("Right_leg"),
                "torso": piece("Back") + piece("Neck") + piece("Body") + piece("Breast"),
                "left_arm": piece("Left_shoulder") + piece("Left_arm") + piece("Left_hand"),
                "right_arm": piece("Right_shoulder") + piece("Right_arm") + piece("Right_hand"),
                "head": ""}
    else:
        sys.path.insert(0, mp.HERE)
        import make_costumes as mc
        tone = "#f7d9c4"
        upper = mp.tinted("".join(sh.svg() for sh, _ in mc.upper_sleeve()), tone)
        fore = mp.tinted("".join(sh.svg() for sh, _ in mc.forearm_sleeve()[:3]), tone)
        hand = f'  <path d="{mc.HAND}" fill="{tone}" stroke="#3b2624" stroke-width="4" stroke-linejoin="round"/>\n'
        skin["left_arm_upper"], skin["left_arm_fore"], skin["left_arm_hand"] = upper, fore, hand
        skin["left_arm"] = upper + fore + hand
        skin["right_arm"] = mc.MIRROR.format(upper + fore + hand)
        skin["right_arm_upper"], skin["right_arm_fore"] = mc.MIRROR.format(upper), mc.MIRROR.format(fore + hand)
        skin["torso"] += ('  <path d="M372 430 Q450 452 528 430 C540 520 528 600 524 660 L376 660 C372 600 360 520 372 '
                          '430 Z" fill="#d9d2c5" stroke="#3b2624" stroke-width="3"/>\n'
                          '  <path d="M368 900 L532 900 L536 1010 L456 1010 L450 990 L444 1010 L364 1010 Z" '
                          'fill="#d9d2c5" stroke="#3b2624" stroke-width="3"/>\n')
    skin["hair_back"] = nika("hair_back")
    skin["head"] += nika("head") + nika("eyes_open") + nika("brows_neutral") + nika("mouth_smile")
    skin["head_top"] = nika("hair_front")
    return skin


def bend(svg_body, piece_text, pivot, angle):
    """Rotates one piece's drawing about its joint (the rest pose is 0)."""
    return f'  <g transform="rotate({angle} {pivot[0]} {pivot[1]})">\n{piece_text}  </g>\n'


def posed(cid, colours, b):
    """The left forearm raised across the waist and the right arm out, to see the joints."""
    layers = mp.costume_layers(cid, colours)
    g = layers.get
    hand = b["left_arm_hand"] + g("Left_hand", "")
    fore = b["left_arm_fore"] + g("Left_arm", "") + bend("", hand, (322, 872), -30)
    left = b["left_arm_upper"] + g("Left_shoulder", "") + bend("", fore, (330, 640), -100)
    rfore = b["right_arm_fore"] + g("Right_arm", "") + g("Right_hand", "")
    right = b["right_arm_upper"] + g("Right_shoulder", "") + bend("", rfore, (570, 640), 40)
    right = bend("", right, (558, 404), -50)
    parts = [g("Back", ""), b.get("hair_back", ""), b["legs"], g("Left_leg", ""), g("Right_leg", ""), b["torso"],
             g("Neck", ""), g("Body", ""), g("Breast", ""), bend("", left, (342, 404), 20), right, b["head"]]
    if cid not in mp.HEAD_COVERING:
        parts.append(b["head_top"])
    parts.append(g("Head", ""))
    return "".join(parts)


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
    pngs = []
    ids = [c for c in mp.catalogue()["items"] if c["slot"] == "Costume"]
    for item in ids:
        cid = item["id"]
        if not os.path.isdir(os.path.join(mp.HERE, "costume", cid)):
            continue
        pngs.append(render(cid, mp.dressed(cid, ("#FFFFFF", "#FFFFFF"), b)))
        pngs.append(render(cid + "_colour", mp.dressed(cid, COLOURS.get(cid, ("#E8434F", "#4A90D9")), b)))
        pngs.append(render(cid + "_pose", posed(cid, COLOURS.get(cid, ("#E8434F", "#4A90D9")), b)))
    acc = "".join(mp.inner(mp.read(os.path.join(mp.HERE, "accessories", a + ".svg")))
                  for a in ("scarf", "headphones", "glasses", "hairclip")
                  if os.path.exists(os.path.join(mp.HERE, "accessories", a + ".svg")))
    if acc:
        pngs.append(render("accessories", mp.dressed("school", ("#FFFFFF", "#1F4E79"), b) + acc))
    sheet(pngs, 6, "contact_all")
    # the one for README: each costume in colour, then the accessories
    sheet([p for p in pngs if p.endswith("_colour.png") or p.endswith("accessories.png")], 9, "contact")
    print(f"{len(pngs)} pictures and contact.png in {os.path.relpath(OUT, REPO)}")


if __name__ == "__main__":
    main()
