#!/usr/bin/env python3
"""Draws the shop's backdrops, background/<id>.svg: 1920 x 1080, opaque, framed
like the room (content/art/room/): her feet on the floor around y 1000, the
point of each picture in the middle strip x 656..1264 that a portrait screen
keeps, 3 px outlines, flat fills, gradients only for skies and glows.
`room` is no file here: it is the room of content/art/room/, which follows
the time of day. Run it from anywhere:
    content/art/wardrobe/make_backgrounds.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#3b2624"
ST = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, rx=0, outline=True):
    s = f' {ST}' if outline else ""
    r = f' rx="{rx}"' if rx else ""
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{s}/>\n'


def path(d, fill="none", outline=True, color=INK, width=3):
    s = (f' stroke="{color}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
         if outline else "")
    return f'  <path d="{d}" fill="{fill}"{s}/>\n'


def circle(cx, cy, r, fill, outline=True):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{" " + ST if outline else ""}/>\n'


def sky(gid, y0, y1, top, bottom):
    return (f'    <linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')


def glow(gid, cx, cy, r, colour, alpha):
    return (f'    <radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{alpha}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>\n')


def doc(comment, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">\n'
            f'  <!-- {comment} Made by make_backgrounds.py. -->\n'
            + (f"  <defs>\n{defs}  </defs>\n" if defs else "") + body + "</svg>\n")


def cloud(x, y, s=1.0):
    return path(f"M{x} {y} Q{x + 10 * s:.0f} {y - 40 * s:.0f} {x + 60 * s:.0f} {y - 30 * s:.0f} "
                f"Q{x + 90 * s:.0f} {y - 70 * s:.0f} {x + 140 * s:.0f} {y - 36 * s:.0f} "
                f"Q{x + 190 * s:.0f} {y - 40 * s:.0f} {x + 190 * s:.0f} {y} Z", "#ffffff", False)


def deck(fill, seam, step, slant, rows):
    """Floor boards from y 880 down, seen from above and a little aside."""
    b = rect(0, 880, 1920, 200, fill, outline=False)
    for x in range(0, 1920, step):
        b += path(f"M{x} 880 L{x - slant} 1080", "none", True, seam, 3)
    return b + path(" ".join(f"M0 {y} L1920 {y}" for y in rows), "none", True, seam, 3)


def railing(top, bottom, rail, first, gap, bar, colour):
    """A balcony railing across the picture: two rails and the bars between."""
    b = rect(-10, top, 1940, rail, colour, rail // 3) + rect(-10, bottom, 1940, rail, colour, rail // 3)
    for x in range(first, 1920, gap):
        b += rect(x, top + rail, bar, bottom - top - rail, colour, bar // 3)
    return b


def plant_pot(x, y, leaf="#6f9e5c", pot="#c97b54"):
    return (path(f"M{x} {y} C{x - 40} {y - 60} {x - 60} {y - 120} {x - 30} {y - 160} C{x - 10} {y - 110} {x} {y - 60} {x} {y} Z",
                 leaf) +
            path(f"M{x} {y} C{x + 40} {y - 70} {x + 70} {y - 110} {x + 40} {y - 170} C{x + 14} {y - 120} {x + 4} {y - 60} {x} {y} Z",
                 leaf) +
            path(f"M{x} {y} C{x - 4} {y - 80} {x} {y - 150} {x + 6} {y - 200} C{x + 20} {y - 140} {x + 16} {y - 70} {x} {y} Z",
                 "#5d8a4c") +
            path(f"M{x - 44} {y - 6} L{x + 44} {y - 6} L{x + 34} {y + 70} L{x - 34} {y + 70} Z", pot) +
            rect(x - 50, y - 14, 100, 18, "#b5673f", 4))


def kitchen():
    defs = sky("sky", 160, 560, "#6fb4e6", "#d6ecf8")
    b = rect(0, 0, 1920, 1080, "#f6ecd8", outline=False)
    # upper cabinets either side of the window
    for x in (120, 380, 1240, 1500):
        b += rect(x, 120, 240, 260, "#e9d3b4", 8) + rect(x + 20, 140, 200, 220, "#f2e0c6", 6)
        b += rect(x + 110, 320, 20, 10, "#a8734a", 4)
    # window with a sill plant
    b += rect(740, 140, 440, 420, "#fbf4ea", 10) + f'  <rect x="770" y="170" width="380" height="360" fill="url(#sky)"/>\n'
    b += cloud(800, 280, 0.8) + cloud(1000, 230, 0.6)
    b += path("M770 470 Q880 420 960 450 Q1060 410 1150 460 L1150 530 L770 530 Z", "#9fc48a", False)
    b += path("M960 170 L960 530 M770 350 L1150 350", "none", True, "#fbf4ea", 14)
    b += rect(770, 170, 380, 360, "none")
    # tiled splash band
    b += rect(0, 560, 1920, 140, "#dfeee9", outline=False)
    for x in range(0, 1920, 70):
        b += path(f"M{x} 560 L{x} 700", "none", True, "#c5dcd5", 3)
    b += path("M0 630 L1920 630", "none", True, "#c5dcd5", 3)
    b += rect(700, 540, 520, 26, "#fbf4ea", 6)
    b += plant_pot(860, 500, "#6f9e5c", "#d9503f").replace("y - 200", "y - 120")
    # counters
    b += rect(-10, 690, 1940, 34, "#d9c7ad", 6)
    b += rect(-10, 724, 1940, 170, "#c9905f", 0)
    for x in range(0, 1920, 240):
        b += rect(x + 14, 740, 212, 136, "#d8a270", 8) + rect(x + 110, 760, 20, 10, "#6b4a33", 4)
    # kettle and jars
    b += path("M420 690 L420 630 Q460 590 500 630 L500 690 Z", "#e8566c") + path("M500 650 Q530 640 536 620", "none")
    b += rect(1400, 620, 60, 70, "#f2b84b", 10) + rect(1480, 640, 50, 50, "#8bcb5a", 10)
    b += rect(1396, 610, 68, 16, "#a8734a", 4) + rect(1476, 630, 58, 16, "#a8734a", 4)
    # hanging pans
    b += path("M1280 400 L1640 400", "none", True, "#7a8799", 6)
    for x, r in ((1330, 34), (1430, 42), (1540, 30)):
        b += path(f"M{x} 400 L{x} {430}", "none") + circle(x, 430 + r, r, "#7a8799")
    # floor tiles
    b += rect(0, 894, 1920, 186, "#eadfcd", outline=False)
    for k, y in enumerate(range(894, 1080, 62)):
        for x in range(-62 if k % 2 else 0, 1920, 124):
            b += rect(x, y, 62, 62, "#d6c3a8", outline=False)
    b += path("M0 894 L1920 894", "none")
    b += path("M760 1000 Q960 960 1160 1000 Q960 1040 760 1000 Z", "#d9503f", True) + \
         path("M800 1000 Q960 972 1120 1000", "none", True, "#f29bb8", 4)
    return doc("Kitchen by day: window, counters and a tiled floor.", defs, b)


def balcony():
    defs = sky("sky", 0, 760, "#f6a27a", "#fde3c4") + glow("sun", 1180, 520, 420, "#fff1cc", 0.8)
    b = rect(0, 0, 1920, 1080, "url(#sky)", outline=False) + rect(0, 0, 1920, 1080, "url(#sun)", outline=False)
    b += circle(1180, 520, 70, "#fff1cc", False)
    random.seed(4)
    x = 0
    while x < 1920:
        w, h = random.randint(70, 150), random.randint(120, 330)
        b += rect(x, 760 - h, w, h + 20, random.choice(["#c98f8a", "#b77f82", "#d4a191"]), 0, False)
        x += w + random.randint(0, 20)
    b += cloud(200, 220, 1.2) + cloud(1500, 160, 0.9)
    # floor and the railing
    b += deck("#c8a98e", "#b08f75", 160, 60, (940, 1010))
    b += railing(650, 860, 22, 30, 60, 12, "#fbf4ea")
    # string lights
    b += path("M0 90 Q480 190 960 110 Q1440 190 1920 90", "none", True, INK, 3)
    for k in range(1, 24):
        t = k / 24
        xx = 1920 * t
        yy = 90 + 100 * (1 - abs((t % 0.5) - 0.25) * 4) * 0.8 if True else 0
        b += circle(round(xx), round(yy + 14), 10, "#ffe08a")
    # plants and a chair
    b += plant_pot(220, 820, "#6f9e5c", "#c97b54") + plant_pot(1700, 820, "#7aa86a", "#8d6ec0")
    b += rect(380, 760, 150, 20, "#a8734a", 6) + path("M390 780 L380 900 M520 780 L530 900 M400 760 L390 620 L520 620 L512 760",
                                                     "none", True, "#7a4a33", 8)
    b += rect(1460, 800, 110, 16, "#a8734a", 6) + path("M1480 816 L1470 900 M1550 816 L1560 900", "none", True, "#7a4a33", 8)
    b += path("M1490 800 L1490 770 Q1515 756 1540 770 L1540 800 Z", "#fbf7f0")
    return doc("Balcony at sunset: railing, plants and the roofs of the town.", defs, b)


def cafe():
    defs = sky("street", 160, 620, "#9fd0f0", "#e8f4fb") + glow("lamp", 960, 200, 520, "#ffd89a", 0.5)
    b = rect(0, 0, 1920, 1080, "#e9c9a6", outline=False)
    b += rect(0, 560, 1920, 340, "#b86b4b", outline=False)
    for y in range(560, 900, 34):
        off = 0 if (y // 34) % 2 else 50
        for x in range(-off, 1920, 100):
            b += rect(x, y, 100, 34, "none", 0, False).replace('fill="none"', 'fill="none" stroke="#9e5a3e" stroke-width="3"')
    # the big window onto the street
    b += rect(650, 140, 620, 480, "#4e3a30", 12) + f'  <rect x="674" y="164" width="572" height="432" fill="url(#street)"/>\n'
    b += rect(674, 440, 572, 156, "#cbb9a8", 0, False) + rect(720, 380, 160, 216, "#e2b48a", 0, False)
    b += rect(1040, 330, 180, 266, "#c9d7e2", 0, False)
    b += path("M674 164 L1246 164 L1246 230 Q1210 260 1174 230 Q1138 260 1102 230 Q1066 260 1030 230 Q994 260 958 230 "
              "Q922 260 886 230 Q850 260 814 230 Q778 260 742 230 Q706 260 674 230 Z", "#d9503f")
    b += path("M960 164 L960 596", "none", True, "#4e3a30", 14)
    # chalk menu and shelf
    b += rect(170, 150, 360, 300, "#2f3a36", 14) + path("M210 210 L400 210 M210 260 L460 260 M210 310 L360 310 "
                                                     "M210 360 L440 360", "none", True, "#e6efe9", 6)
    b += circle(470, 210, 16, "#e6efe9", False)
    b += rect(1400, 190, 360, 20, "#7a4a33", 4) + rect(1400, 330, 360, 20, "#7a4a33", 4)
    for k, x in enumerate(range(1420, 1740, 52)):
        b += rect(x, 140, 36, 50, ["#f2b84b", "#8bcb5a", "#e8566c", "#4a90d9", "#c061cb", "#f28c38"][k % 6], 8)
        b += path(f"M{x + 4} {300} L{x + 32} {300} L{x + 28} {330} L{x + 8} {330} Z", "#fbf4ea")
    # pendant lamps
    b += f'  <rect x="0" y="0" width="1920" height="1080" fill="url(#lamp)"/>\n'
    for x in (520, 960, 1400):
        b += path(f"M{x} 0 L{x} 70", "none") + path(f"M{x - 50} 110 Q{x} 40 {x + 50} 110 Z", "#2b2b33") + \
             circle(x, 116, 12, "#ffe08a")
    # counter left, table right
    b += rect(40, 640, 520, 30, "#6b4a33", 6) + rect(60, 670, 480, 240, "#8a5a3c", 0)
    b += rect(120, 560, 120, 80, "#7a8799", 10) + rect(150, 600, 40, 40, "#fbf7f0", 6)
    b += rect(300, 600, 80, 40, "#f2b84b", 12)
    b += path("M1380 740 L1720 740 M1550 740 L1550 900 M1490 900 L1610 900", "none", True, "#4e3a30", 10)
    b += path("M1380 740 L1720 740", "none", True, INK, 3)
    b += path("M1500 740 L1500 716 Q1520 704 1540 716 L1540 740 Z", "#fbf7f0") + \
         path("M1540 722 Q1556 724 1550 734", "none")
    b += rect(0, 894, 1920, 186, "#a8734a", outline=False)
    for y in (940, 1000, 1060):
        b += path(f"M0 {y} L1920 {y}", "none", True, "#8d5f3c", 3)
    b += path("M0 894 L1920 894", "none")
    return doc("Cafe: the street window, the menu board and warm lamps.", defs, b)


def tree(x, y, r, leaf="#6f9e5c", dark="#5d8a4c"):
    return (rect(x - 18, y - 20, 36, 200, "#8d5f3c", 8) +
            path(f"M{x - r} {y} C{x - r - 30} {y - r} {x - r // 2} {y - 2 * r} {x} {y - 2 * r} "
                 f"C{x + r // 2} {y - 2 * r - 20} {x + r + 40} {y - r} {x + r} {y} Q{x} {y + 40} {x - r} {y} Z", leaf) +
            path(f"M{x + r // 3} {y - 10} C{x + r} {y - 20} {x + r + 20} {y - r} {x + r // 2} {y - 2 * r + 30} "
                 f"C{x + r + 50} {y - r} {x + r + 10} {y + 10} {x + r // 3} {y - 10} Z", dark, False))


def park():
    defs = sky("sky", 0, 700, "#5ea9e6", "#d2ebf9")
    b = rect(0, 0, 1920, 1080, "url(#sky)", outline=False)
    b += cloud(260, 200, 1.3) + cloud(1380, 150, 1.0) + cloud(880, 110, 0.7)
    b += path("M0 640 Q300 520 640 600 Q960 520 1300 590 Q1620 520 1920 610 L1920 1080 L0 1080 Z", "#9fc48a")
    b += path("M0 760 Q480 680 960 740 Q1440 690 1920 760 L1920 1080 L0 1080 Z", "#86b56f")
    b += tree(200, 720, 140) + tree(1720, 700, 150, "#7aa86a", "#689459") + tree(560, 640, 80, "#8bb97a", "#78a567")
    b += tree(1380, 640, 90, "#8bb97a", "#78a567")
    # the path into the distance, under her feet
    b += path("M860 700 Q960 690 1060 700 L1400 1080 L520 1080 Z", "#e8d7b9")
    b += path("M900 760 L880 800 M1020 760 L1040 800 M860 880 L830 930 M1060 880 L1090 930", "none", True, "#d4c09d", 4)
    # bench and lamp post
    b += rect(1420, 820, 300, 24, "#a8734a", 6) + rect(1420, 770, 300, 22, "#a8734a", 6)
    b += path("M1440 844 L1440 920 M1700 844 L1700 920", "none", True, "#4e3a30", 10)
    b += path("M300 960 L300 560", "none", True, "#2b2b33", 12) + path("M270 560 L330 560 L316 510 L284 510 Z", "#2b2b33") + \
         circle(300, 540, 14, "#ffe08a")
    random.seed(7)
    for _ in range(40):
        x, y = random.randint(0, 1920), random.randint(800, 1070)
        if 560 < x < 1360 and y > 780:
            continue
        b += circle(x, y, 9, random.choice(["#f29bb8", "#f7d046", "#ffffff", "#e8566c"]), False) + \
            circle(x, y, 3, "#f2b84b", False)
    return doc("Park on a clear day: a path between the trees, a bench and a lamp.", defs, b)


def beach():
    defs = sky("sky", 0, 620, "#4aa3e0", "#cfeefa") + sky("sea", 560, 820, "#3a9cc4", "#7fd0dc")
    b = rect(0, 0, 1920, 1080, "url(#sky)", outline=False)
    b += circle(1500, 200, 80, "#fff3c4", False) + cloud(300, 210, 1.2) + cloud(900, 140, 0.8)
    b += rect(0, 580, 1920, 260, "url(#sea)", outline=False)
    b += path("M0 580 L1920 580", "none", True, "#2f7fa3", 3)
    for y, off in ((640, 0), (700, 80), (760, 30)):
        d = " ".join(f"M{x + off} {y} Q{x + off + 30} {y - 14} {x + off + 60} {y}" for x in range(0, 1920, 180))
        b += path(d, "none", True, "#e6f7fb", 5)
    b += path("M0 820 Q240 790 480 820 Q720 850 960 816 Q1200 786 1440 818 Q1680 846 1920 814 L1920 1080 L0 1080 Z",
              "#f3dcae")
    b += path("M0 820 Q240 790 480 820 Q720 850 960 816 Q1200 786 1440 818 Q1680 846 1920 814", "none", True,
              "#ffffff", 8)
    # palm on the left, a parasol and towel on the right
    b += path("M280 960 C300 800 320 640 380 470 L404 476 C352 640 334 800 320 960 Z", "#a8734a")
    for d in ("M390 470 C320 420 230 440 170 500 C250 470 320 470 390 480 Z",
              "M392 470 C440 400 540 390 610 430 C520 430 460 450 396 482 Z",
              "M390 466 C360 380 290 340 220 340 C300 380 350 420 386 480 Z",
              "M394 468 C460 440 560 470 600 540 C520 500 460 490 398 484 Z"):
        b += path(d, "#6f9e5c")
    b += circle(378, 492, 16, "#7a4a33") + circle(404, 494, 14, "#7a4a33")
    b += path("M1560 980 L1600 560", "none", True, "#fbf7f0", 10) + path("M1600 560 L1600 560", "none")
    b += path("M1380 640 Q1600 460 1820 640 Q1760 610 1710 640 Q1655 606 1600 640 Q1545 606 1490 640 Q1435 610 1380 640 Z",
              "#e8434f")
    b += path("M1490 640 Q1545 530 1600 500 Q1655 530 1710 640 Q1655 606 1600 640 Q1545 606 1490 640 Z", "#fbf7f0", False)
    b += path("M1380 640 Q1600 460 1820 640", "none")
    b += path("M1360 960 L1640 930 L1700 1000 L1410 1040 Z", "#4a90d9") + path("M1380 982 L1660 952 M1396 1010 L1680 976",
                                                                                "none", True, "#f7d046", 8)
    b += path("M600 990 Q620 960 640 990 Z", "#f29bb8") + path("M1200 1040 Q1214 1016 1230 1040 Z", "#fbf4ea")
    b += circle(200, 1030, 10, "#fbf4ea")
    return doc("Beach at noon: the sea, a palm and a striped parasol.", defs, b)


def night_city():
    defs = sky("sky", 0, 760, "#141a3a", "#3b3f6e") + glow("moon", 1400, 180, 260, "#fff6dc", 0.35)
    b = rect(0, 0, 1920, 1080, "url(#sky)", outline=False) + rect(0, 0, 1920, 1080, "url(#moon)", outline=False)
    random.seed(11)
    for _ in range(90):
        b += circle(random.randint(0, 1920), random.randint(0, 480), random.choice([2, 2, 3, 4]), "#fdf6e0", False)
    b += circle(1400, 180, 60, "#fdf3cf", False) + circle(1424, 166, 52, "#262b55", False)
    # two rows of towers with lit windows
    for row, (base, colour, lit) in enumerate(((760, "#2a2e52", "#f7d98a"), (820, "#1c1f3c", "#ffc870"))):
        x = -20 + row * 40
        while x < 1920:
            w, h = random.randint(90, 170), random.randint(200, 460 - row * 120)
            b += rect(x, base - h, w, h + 300, colour, 0, False)
            for wy in range(base - h + 24, base, 40):
                for wx in range(x + 14, x + w - 20, 30):
                    if random.random() < 0.35:
                        b += rect(wx, wy, 14, 20, lit, 2, False)
            x += w + random.randint(6, 30)
    # a rooftop with a railing and fairy lights
    b += deck("#4b4a63", "#3e3d55", 200, 80, (960,))
    b += railing(720, 866, 18, 40, 80, 10, "#8a8aa8")
    b += path("M0 700 Q480 760 960 700 Q1440 760 1920 700", "none", True, "#8a8aa8", 3)
    for k in range(1, 32):
        t = k / 32
        y = 700 + 60 * 4 * ((t * 2) % 1) * (1 - (t * 2) % 1)
        b += circle(round(1920 * t), round(y + 8), 8, ["#ffe08a", "#f29bb8", "#9fd0f0"][k % 3])
    b += plant_pot(180, 840, "#5d7f5a", "#6c5bd4") + plant_pot(1740, 840, "#5d7f5a", "#6c5bd4")
    return doc("Night city from a rooftop: lit windows, the moon and fairy lights.", defs, b)


BACKGROUNDS = {"kitchen": kitchen, "balcony": balcony, "cafe": cafe, "park": park, "beach": beach,
               "night_city": night_city}


def main():
    folder = os.path.join(HERE, "background")
    os.makedirs(folder, exist_ok=True)
    for bid, make in BACKGROUNDS.items():
        with open(os.path.join(folder, bid + ".svg"), "w") as f:
            f.write(make())


if __name__ == "__main__":
    main()
