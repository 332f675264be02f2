#!/usr/bin/env python3
"""Composes the shop's square previews, content/art/shop/<slot>/<id>.svg,
from the same SVG sources the game dresses Nika with, so a preview always
shows the item as it is worn:

- costumes: their layers tinted with the catalogue's default colour, on a
  faceless mannequin, cropped to the figure;
- hair: content/art/nika/hair/<id>/ over a head silhouette (a style whose
  folder is missing is skipped and listed);
- backgrounds: the picture cropped to a square round her spot;
- accessories alone, cropped to the piece; eyes: one eye.

The layers are pasted into one SVG (each file is drawn on the same canvas)
and a tint is baked in by multiplying every colour of a tinted layer, as
the game does when it draws the layer.
Run it from anywhere after changing a source:
    content/art/wardrobe/make_previews.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from puppet_geometry import INK, document  # noqa: E402

ART = os.path.dirname(HERE)
REPO = os.path.dirname(os.path.dirname(ART))
SIZE = 256

# The rig: pieces back to front with their parents and joints (the
# character's content/art/nika/rig.yaml when it is there). A piece's costume
# layers (main, trim, fixed) follow its bare skin and come before the pieces
# hanging from it; the head group comes last, its Head layers over the hair.
RIG = [("Back", None, None), ("Left_leg", None, None), ("Right_leg", None, None), ("Body", None, None),
       ("Breast", None, None), ("Neck", None, (450, 330)), ("Right_shoulder", None, (558, 404)),
       ("Right_arm", "Right_shoulder", (570, 640)), ("Right_hand", "Right_arm", (578, 872)),
       ("Left_shoulder", None, (342, 404)), ("Left_arm", "Left_shoulder", (330, 640)),
       ("Left_hand", "Left_arm", (322, 872))]
ORDER = [name for name, _, _ in RIG] + ["Head"]
LAYERS = ("main", "trim", "fixed")
HEAD_COVERING = {"hoodie", "towel", "winter_hat"}


def read(path):
    with open(path) as f:
        return f.read()


def inner(svg):
    """The drawing of an SVG file without its root element."""
    body = re.sub(r"^.*?<svg[^>]*>", "", svg, count=1, flags=re.S)
    return re.sub(r"</svg>\s*$", "", body.strip()) + "\n"


def multiply(colour, tint):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(tint[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{x * y // 255:02x}" for x, y in zip(a, b))


def tinted(svg, tint):
    if tint.lower().startswith("#ffffff"):
        return svg
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: multiply(m.group(0), tint[:7]), svg)


def catalogue():
    import yaml
    with open(os.path.join(REPO, "content", "data", "wardrobe.yaml")) as f:
        return yaml.safe_load(f)


def costume_layers(cid, colours=("#FFFFFF", "#FFFFFF")):
    """{piece: svg text of its costume layers}, tinted."""
    folder = os.path.join(HERE, "costume", cid)
    out = {}
    for piece in ORDER:
        text = ""
        for k, layer in enumerate(LAYERS):
            path = os.path.join(folder, f"{piece}.{layer}.svg")
            if os.path.exists(path):
                part = inner(read(path))
                text += tinted(part, colours[k]) if k < 2 else part
        if text:
            out[piece] = text
    return out


def mannequin(fill="#d9d4cc", shade="#c4bdb2"):
    """A faceless figure with Nika's proportions, one piece per rig name."""
    stroke = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
    arm = ("M338 392 C314 410 306 480 306 560 C304 610 300 640 298 670 C294 740 294 800 298 872 C296 930 298 966 308 "
           "984 C316 998 338 998 344 982 C352 960 350 920 346 872 C348 800 350 740 352 670 C356 620 362 560 364 480 "
           "C366 440 366 410 356 394 Z")
    leg = ("M370 990 L450 990 C452 1110 448 1210 445 1290 C450 1370 447 1450 437 1545 L433 1652 C440 1690 452 1720 "
           "450 1740 C448 1760 430 1762 414 1762 L392 1762 C372 1762 368 1746 378 1726 C392 1700 402 1676 403 1652 "
           "L399 1545 C385 1450 382 1370 391 1290 C382 1200 372 1100 370 990 Z")
    torso = ("M428 300 L428 366 Q364 370 336 398 C330 470 346 560 372 650 C380 690 372 760 362 840 C360 900 364 960 "
             "370 1000 L530 1000 C536 960 540 900 538 840 C528 760 520 690 528 650 C554 560 570 470 564 398 Q536 370 "
             "472 366 L472 300 Z")
    head = ("M450 95 C512 95 550 140 550 202 C550 250 530 282 500 305 C480 320 465 327 450 327 C435 327 420 320 400 "
            "305 C370 282 350 250 350 202 C350 140 388 95 450 95 Z")
    return {
        "Left_leg": f'  <path d="{leg}" fill="{fill}" {stroke}/>\n',
        "Right_leg": f'  <g transform="matrix(-1 0 0 1 900 0)"><path d="{leg}" fill="{fill}" {stroke}/></g>\n',
        "Body": f'  <path d="{torso}" fill="{fill}" {stroke}/>\n'
                f'  <path d="M528 650 C550 560 566 470 562 402 Q548 386 532 380 C540 460 524 560 506 650 C500 720 '
                f'506 800 514 860 C518 920 520 960 522 996 L528 996 C536 960 538 900 536 840 C526 760 518 690 528 650 '
                f'Z" fill="{shade}"/>\n',
        "Left_shoulder": f'  <path d="{arm}" fill="{fill}" {stroke}/>\n',
        "Right_shoulder": f'  <g transform="matrix(-1 0 0 1 900 0)"><path d="{arm}" fill="{fill}" {stroke}/></g>\n',
        "head": f'  <path d="{head}" fill="{fill}" {stroke}/>\n',
    }


def rig():
    path = os.path.join(ART, "nika", "rig.yaml")
    if not os.path.exists(path):
        return RIG
    import yaml
    with open(path) as f:
        rows = yaml.safe_load(f)["pieces"]
    return [(r["name"], r.get("parent"), tuple(r["pivot"]) if "pivot" in r else None) for r in rows]


def compose(bare, layers, turns=None):
    """The pieces drawn as the rig draws them; `turns` are degrees
    counter-clockwise on screen, each relative to its parent."""
    turns = turns or {}
    table = rig()
    children = {name: [] for name, _, _ in table}
    pivots = {name: pivot for name, _, pivot in table}
    roots = []
    for name, parent, _ in table:
        (children[parent] if parent else roots).append(name)

    def draw(name):
        text = bare.get(name, "") + layers.get(name, "") + "".join(draw(c) for c in children[name])
        angle = turns.get(name, 0)
        if angle and pivots[name]:
            x, y = pivots[name]
            text = f'  <g transform="rotate({-angle} {x} {y})">\n{text}  </g>\n'
        return text

    return "".join(draw(r) for r in roots)


def dressed(cid, colours, bare, turns=None):
    """One SVG body: `bare` holds the figure under the costume by piece name,
    and "hair_back", "head" (face) and "head_top" (the fringe)."""
    layers = costume_layers(cid, colours)
    # the back of a garment (the inside of a hood) is behind her hair
    back = layers.pop("Back", "")
    text = bare.get("Back", "") + back + bare.get("hair_back", "") + compose(dict(bare, Back=""), layers, turns)
    text += bare.get("head", "")
    if cid not in HEAD_COVERING:
        text += bare.get("head_top", "")
    return text + layers.get("Head", "")


def square(body, x, y, side, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="{x} {y} {side} {side}">\n  <!-- {comment} -->\n{body}</svg>\n')


def backdrop(x, y, side, ring="#f0dcc6", plate="#fff6ec"):
    """A soft round plate behind a preview, so white pieces read on the shop."""
    cx, cy, r = x + side / 2, y + side / 2, side * 0.47
    return (f'  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="{ring}"/>\n'
            f'  <circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r * 0.86:.0f}" fill="{plate}"/>\n')


# the catalogue's costumes and hair are white by default: a cool plate shows them
COOL = ("#c9c6dc", "#e4e2ef")


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def costume_preview(cid, colours):
    # the figure from the hat to the knees fills the square
    x, y, side = -160, -20, 1220
    body = backdrop(x, y, side, *COOL) + dressed(cid, colours, mannequin())
    return square(body, x, y, side, f"Shop preview: costume {cid}. Made by make_previews.py")


def hair_preview(hid, colour):
    folder = os.path.join(ART, "nika", "hair", hid)
    back, front = (os.path.join(folder, n) for n in ("back.main.svg", "front.main.svg"))
    if not (os.path.exists(back) and os.path.exists(front)):
        return None
    figure = mannequin()
    x, y, side = 130, -30, 640
    body = (backdrop(x, y, side, *COOL) + tinted(inner(read(back)), colour) + figure["Body"] + figure["head"] +
            tinted(inner(read(front)), colour))
    return square(body, x, y, side, f"Shop preview: hair {hid}. Made by make_previews.py")


def accessory_preview(aid):
    text = read(os.path.join(HERE, "accessories", f"{aid}.svg"))
    box = {"glasses": (300, 90, 300), "hairclip": (270, 40, 240), "choker": (330, 250, 240),
           "headphones": (250, 20, 400), "cat_ears": (260, -20, 380), "scarf": (260, 230, 380)}[aid]
    figure = mannequin("#ece7df", "#d9d4cc")
    under = figure["head"] if aid not in ("choker", "scarf") else figure["Body"] + figure["head"]
    return square(backdrop(*box) + under + inner(text), *box, f"Shop preview: accessory {aid}. Made by "
                  "make_previews.py")


def background_path(bid):
    # the room is the live room of room/, which follows the time of day
    if bid == "room":
        return os.path.join(ART, "room", "room_day.svg")
    return os.path.join(HERE, "background", f"{bid}.svg")


def background_preview(bid):
    text = read(background_path(bid))
    body = inner(text)
    # her spot: the middle of the picture, as tall as the frame
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="420 0 1080 1080">\n'
            f'  <!-- Shop preview: background {bid}. Made by make_previews.py -->\n{body}</svg>\n')


def eye_preview(colour):
    iris = multiply("#FFFFFF", colour[:7])
    dark = multiply("#9a9a9a", colour[:7])
    body = (backdrop(0, 0, 256) +
            '  <path d="M40 132 C70 72 186 72 216 128 C186 186 70 190 40 132 Z" fill="#ffffff" '
            f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="128" cy="130" rx="44" ry="50" fill="{iris}" stroke="{dark}" stroke-width="5"/>\n'
            f'  <path d="M88 118 C92 82 164 82 170 118 C150 104 108 104 88 118 Z" fill="{dark}"/>\n'
            '  <ellipse cx="128" cy="134" rx="18" ry="26" fill="#1c2b22"/>\n'
            '  <ellipse cx="144" cy="112" rx="10" ry="12" fill="#ffffff"/>\n'
            f'  <path d="M30 118 C64 52 190 50 226 116 L238 104 C196 34 58 36 18 108 Z" fill="{INK}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')
    return square(body, 0, 0, 256, "Shop preview: eye colour. Made by make_previews.py")


def main():
    data = catalogue()
    defaults = {s["id"]: s.get("default_color", "#FFFFFFFF") for s in data["slots"]}
    skipped = []
    for item in data["items"]:
        slot, iid = item["slot"], item["id"]
        rel = item["preview"]
        text = None
        if slot == "Costume":
            folder = os.path.join(HERE, "costume", iid)
            if os.path.isdir(folder) and os.listdir(folder):
                c = defaults[slot][:7]
                text = costume_preview(iid, (c, c))
        elif slot == "Hair":
            text = hair_preview(iid, defaults[slot])
        elif slot == "Accessories":
            if os.path.exists(os.path.join(HERE, "accessories", f"{iid}.svg")):
                text = accessory_preview(iid)
        elif slot == "Background":
            if os.path.exists(background_path(iid)):
                text = background_preview(iid)
        elif slot == "Eyes":
            text = eye_preview(defaults[slot])
        if text is None:
            skipped.append(f"{slot}/{iid}")
            continue
        write(os.path.splitext(rel)[0] + ".svg", text)
    if skipped:
        print("skipped (no source yet):", ", ".join(skipped))


if __name__ == "__main__":
    main()
