#!/usr/bin/env python3
"""Draws the shop's costumes on Nika's puppet canvas, one file per body piece
and colour layer: costume/<id>/<Piece>.<layer>.svg.

A costume is a list of shapes in rest-pose canvas pixels, each tagged with a
region: "torso" (cut at the bust line into Breast above and Body below, with
an overlap band drawn the same in both, so the seam is invisible whichever
piece is drawn on top), "upper"/"fore"/"hand" (the left arm's shoulder..elbow,
elbow..wrist and hand; the right arm is the same file mirrored), "leg" (the
left leg, mirrored for the right), and "Head", "Neck", "Back" as they are.

Tinted layers (main, trim) use only white and light greys with ink outlines:
the shop multiplies them by the chosen colour. `fixed` keeps its colours.
Run it from anywhere; it rewrites costume/ beside it except tshirt/:
    content/art/wardrobe/make_costumes.py
"""
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from puppet_geometry import (INK, LIT, LIT2, SHADE, SHADE2, SKIN, SKIN_SHADE, Shape, clip_ring, document, line,
                             poly_d, sym, x_at)

# Breast above the bust line, Body below; the band between is drawn by both
# (it reaches past the bare chest piece's lower edge, y 624)
SPLIT, OVERLAP = 612, 20
ELBOW, WRIST = (330, 640), (322, 872)
SHOULDER = (342, 404)

# Outlines taken from the default figure, so costumes sit where the body is.
LEG = ("M370 990 L450 990 C452 1110 448 1210 445 1290 C450 1370 447 1450 437 1545 L433 1652 L403 1652 "
       "L399 1545 C385 1450 382 1370 391 1290 C382 1200 372 1100 370 990 Z")
SHOE = ("M402 1648 L434 1648 C438 1676 446 1700 450 1722 C454 1748 440 1762 418 1762 L390 1762 "
        "C374 1762 368 1748 376 1730 C388 1706 398 1678 402 1648 Z")
HAND = "M306 892 C298 928 298 962 308 982 C316 998 338 998 344 982 C350 960 350 926 342 892 Z"
# Top: neckline, shoulder, waist, hip; the hem height is filled in.
TOP = "M450 379 Q433 379 416 366 Q364 370 336 398 C330 470 346 560 372 650 C380 690 378 740 {hx} {hy} Q{qx} {qy} 450 {qy}"
TOP_SHADE = ("M528 650 C554 560 570 470 564 398 Q548 384 530 376 C540 460 520 560 500 660 C496 720 500 780 510 {h} "
             "Q530 {h} 542 {h2} C522 740 520 690 528 650 Z")


def top(hem=832, flare=0):
    if hem <= 700:  # a bodice ending at the waist
        return sym(f"M450 379 Q433 379 416 366 Q364 370 336 398 C330 470 346 560 372 650 L373 {hem} "
                   f"Q412 {hem + 6} 450 {hem + 6}")
    hx = 358 - flare
    return sym(TOP.format(hx=hx, hy=hem, qx=(hx + 450) / 2, qy=hem + 7))


def top_shade(hem=832, flare=0):
    return TOP_SHADE.format(h=hem + 6, h2=hem) if not flare else (
        f"M528 650 C554 560 570 470 564 398 Q548 384 530 376 C540 460 520 560 500 660 C496 720 504 780 516 {hem + 6} "
        f"Q{530 + flare} {hem + 4} {542 + flare} {hem} C522 740 520 690 528 650 Z")


def skirt(top_y, hem, wt, wh, bulge=8):
    """A flared skirt, waist half-width wt at top_y, hem half-width wh."""
    return (f"M{450 - wt} {top_y} L{450 + wt} {top_y} Q{450 + wt + (wh - wt) * 0.55 + bulge} {(top_y + hem) / 2} "
            f"{450 + wh} {hem} Q450 {hem + 22} {450 - wh} {hem} Q{450 - wt - (wh - wt) * 0.55 - bulge} "
            f"{(top_y + hem) / 2} {450 - wt} {top_y} Z")


def skirt_shade(top_y, hem, wt, wh):
    return (f"M{450 + wt - 22} {top_y + 4} L{450 + wt} {top_y} Q{450 + wt + (wh - wt) * 0.55 + 8} {(top_y + hem) / 2} "
            f"{450 + wh} {hem} Q{450 + wh - 20} {hem + 3} {450 + wh - 40} {hem + 6} Z")


def pleats(top_y, hem, wt, wh, n, color=SHADE, layer="main"):
    out = []
    for k in range(1, n):
        f = k / n
        x0, x1 = 450 - wt + 2 * wt * f, 450 - wh + 2 * wh * f
        out.append(line(f"M{x0:.0f} {top_y + 4} L{x1:.0f} {hem + 44 * f * (1 - f) - 4:.0f}", color, 3, layer))
    return out


# ------------------------------------------------------------------ arms
def _normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1
    return -dy / n, dx / n


def _edges(centre, half):
    outer, inner = [], []
    for i, p in enumerate(centre):
        a, b = (centre[max(0, i - 1)], centre[min(len(centre) - 1, i + 1)])
        nx, ny = _normal(a, b)
        outer.append((p[0] + nx * half[i], p[1] + ny * half[i]))
        inner.append((p[0] - nx * half[i], p[1] - ny * half[i]))
    return outer, inner


def _smooth(points, closed=True):
    pts = points + ([points[0]] if closed else [])
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        d += f" Q{pts[i][0]:.1f} {pts[i][1]:.1f} {mx:.1f} {my:.1f}"
    return d + f" L{pts[-1][0]:.1f} {pts[-1][1]:.1f}" + (" Z" if closed else "")


def _arc(c, r, a0, a1, n=10):
    return [(c[0] + r * math.cos(a0 + (a1 - a0) * k / n), c[1] + r * math.sin(a0 + (a1 - a0) * k / n))
            for k in range(n + 1)]


def _lerp_centre(y, pts):
    for a, b in zip(pts, pts[1:]):
        if a[1] <= y <= b[1]:
            t = (y - a[1]) / (b[1] - a[1])
            return (a[0] + (b[0] - a[0]) * t, y)
    return pts[-1]


UPPER_C = [SHOULDER, (336, 480), (333, 560), ELBOW]
FORE_C = [ELBOW, (324, 720), (322, 800), WRIST, (321, 896)]


def upper_sleeve(layer="main", puff=0, end=None, hem_layer=None, fill=LIT, shade=SHADE):
    """Shoulder to elbow (rounded round the elbow so a bent arm shows no gap),
    or a short sleeve ending at height `end`."""
    half = [33 + puff, 29 + puff * 0.8, 27.5 + puff * 0.5, 27]
    centre = UPPER_C
    if end:
        centre = [p for p in UPPER_C if p[1] < end] + [_lerp_centre(end, UPPER_C)]
        half = half[:len(centre) - 1] + [27 + puff * 0.7]
    outer, inner = _edges(centre, half)
    # round about the shoulder joint, so a raised arm keeps its shoulder
    top_cap = _arc(SHOULDER, half[0], math.pi * 1.05, math.pi * 1.95, 8)
    if end:  # a hem across the arm
        bottom = [(inner[-1][0] - 2, inner[-1][1] + 6), (centre[-1][0], centre[-1][1] + 10),
                  (outer[-1][0] + 2, outer[-1][1] + 6)]
    else:  # round about the elbow
        bottom = _arc(ELBOW, 27, 0, math.pi)[1:-1]
    ring = top_cap + inner[1:] + bottom + outer[::-1][:-1]
    out = [Shape(_smooth(ring), fill, layer)]
    # shade along the inner side, a third of the sleeve wide
    _, mid = _edges(centre, [h * 0.35 for h in half])
    shade_ring = mid + inner[::-1]
    out.append(Shape(_smooth(shade_ring), shade, layer, outline=False))
    out.append(Shape(_smooth(ring), None, layer))
    if end:
        y = centre[-1][1]
        out.append(line(f"M{outer[-1][0] + 4:.0f} {y - 8:.0f} Q{centre[-1][0]:.0f} {y:.0f} {inner[-1][0] - 4:.0f} "
                        f"{y - 8:.0f}", shade, 3, layer))
        if hem_layer:
            out += cuff_band(centre[-2], centre[-1], half[-1] + 2, 16, hem_layer)
    return [(s, "upper") for s in out]


def forearm_sleeve(layer="main", loose=0, end=WRIST[1] + 24):
    half = [27, 27 + loose * 0.5, 26.5 + loose, 24.5 + loose, 25 + loose]
    centre = [p for p in FORE_C if p[1] < end] + [_lerp_centre(end, FORE_C)]
    half = half[:len(centre)]
    outer, inner = _edges(centre, half)
    # over the top of the elbow: it covers the bare forearm's round end, which
    # is drawn over the upper sleeve
    cap = _arc(ELBOW, 29, 0, -math.pi, 14)
    ring = cap + outer[1:] + inner[::-1][:-1]
    fill = Shape(_smooth(ring), LIT, layer, outline=False)
    _, mid = _edges(centre, [h * 0.35 for h in half])
    rim = [p for p in cap if p[0] >= mid[0][0]]
    shade = Shape(_smooth(mid + inner[::-1] + rim), SHADE, layer, outline=False)
    sides = (_smooth(_arc(ELBOW, 29, -math.pi * 0.8, -math.pi, 3) + outer[1:], False) + " " +
             _smooth(_arc(ELBOW, 29, -math.pi * 0.2, 0, 3) + inner[1:], False))
    edges = Shape(sides, None, layer, width=4)
    hem = line(_smooth([outer[-1], (centre[-1][0], centre[-1][1] + 3), inner[-1]], False), INK, 4, layer)
    return [(s, "fore") for s in (fill, shade, edges, hem)]


def cuff_band(a, b, half, height, layer, ribs=False):
    """A band across the sleeve ending at b (the sleeve's end), `height` long."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    nx, ny = -dy, dx
    top = (b[0] - dx * height, b[1] - dy * height)
    p = [(top[0] + nx * half, top[1] + ny * half), (b[0] + nx * half, b[1] + ny * half + 2),
         (b[0], b[1] + 5), (b[0] - nx * half, b[1] - ny * half + 2), (top[0] - nx * half, top[1] - ny * half)]
    d = f"M{p[0][0]:.1f} {p[0][1]:.1f} L{p[1][0]:.1f} {p[1][1]:.1f} Q{p[2][0]:.1f} {p[2][1]:.1f} {p[3][0]:.1f} {p[3][1]:.1f} L{p[4][0]:.1f} {p[4][1]:.1f} Z"
    out = [Shape(d, LIT2, layer)]
    if ribs:
        for f in (0.25, 0.5, 0.75):
            x0 = p[0][0] + (p[4][0] - p[0][0]) * f
            out.append(line(f"M{x0:.0f} {top[1] + 4:.0f} L{x0:.0f} {b[1]:.0f}", SHADE2, 3, layer))
    return out


def cuff(layer="trim", height=26, ribs=False):
    return ([(s, "fore") for s in cuff_band(FORE_C[-2], FORE_C[-1], 27, height, layer, ribs)] +
            cuff_lip(layer, ribs, FORE_C[-1][1] - height))


def cuff_lip(layer, ribs, top):
    """The hand is drawn after its forearm's sleeve, so the cuff's end over the
    root of the hand rides on the hand: in the rest pose it is the cuff itself,
    and when the hand turns, the hand still comes out of the sleeve."""
    cx, cy, rx, ry = 320, 916, 30, 53
    bottom = FORE_C[-1][1] + 2
    t0 = math.asin((bottom - cy) / ry)
    dome = [(cx + rx * math.cos(t), cy + ry * math.sin(t))
            for t in (-math.pi - t0 + (math.pi + 2 * t0) * k / 16 for k in range(17))]
    a, b = dome[0], dome[-1]
    # above the cuff, the hand's top is covered by the sleeve's own cloth
    sleeve = clip_ring(dome, 0, top)
    band = clip_ring(dome + [(cx + 1, bottom + 3)], top, bottom + 5)
    edge = f"M{sleeve[0][0]:.1f} {top:.1f} L{sleeve[-1][0]:.1f} {top:.1f}"
    out = [(Shape(poly_d(sleeve), LIT, "main", outline=False), "hand"),
           (Shape(poly_d(band), LIT2, layer, outline=False), "hand"), (line(edge, INK, 4, layer), "hand"),
           (line(f"M{a[0]:.1f} {a[1]:.1f} Q{cx + 1:.1f} {bottom + 5:.1f} {b[0]:.1f} {b[1]:.1f}", INK, 4, layer), "hand")]
    if ribs:
        x0, x1 = 294, 348
        d = " ".join(f"M{x0 + (x1 - x0) * f:.0f} {bottom - 20:.0f} L{x0 + (x1 - x0) * f:.0f} {bottom:.0f}"
                     for f in (0.25, 0.5, 0.75))
        out.append((line(d, SHADE2, 3, layer), "hand"))
    return out


def glove(layer="trim"):
    """A glove over the hand, a little larger than it."""
    d = "M303 888 C294 928 294 964 305 985 C314 1002 340 1002 347 985 C354 962 354 926 345 888 Z"
    return [(Shape(d, LIT, layer), "hand"),
            (Shape("M345 896 C353 928 353 960 347 983 C342 993 336 997 330 998 C340 972 342 932 336 896 Z", SHADE,
                   layer, outline=False), "hand"),
            (line("M316 962 L316 988 M329 964 L330 992", SHADE, 3, layer), "hand"),
            (Shape(d, None, layer), "hand")]


# ------------------------------------------------------------------ legs
def leg_band(y0, y1, grow=2, hips=0):
    """The leg between two heights, as a closed path a little wider than it;
    `hips` widens the outer side at the top (trousers over the bare hips)."""
    pts_l, pts_r = [], []
    for k in range(25):
        y = y0 + (y1 - y0) * k / 24
        a, b = x_at(LEG, y)
        wide = hips * max(0.0, 1 - (y - y0) / 200) ** 2
        pts_l.append((a - grow - wide, y))
        pts_r.append((b + grow, y))
    ring = pts_l + pts_r[::-1]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in ring) + " Z"


def shoes(fill="#7a4a33", shade="#5a3424"):
    return [(Shape(SHOE, fill, "fixed"), "leg"),
            (Shape("M436 1700 C446 1716 448 1740 436 1754 L418 1756 C432 1742 436 1722 436 1700 Z", shade, "fixed",
                   outline=False), "leg"),
            (line("M388 1712 Q414 1700 442 1712", INK, 3, "fixed"), "leg")]


def bare_foot(layer="fixed"):
    d = ("M404 1640 L432 1640 C436 1672 444 1700 448 1722 C452 1746 440 1758 420 1758 L394 1758 "
         "C378 1758 372 1746 378 1730 C390 1704 400 1676 404 1640 Z")
    return [(Shape(d, SKIN, layer), "leg"),
            (Shape("M432 1690 C444 1712 446 1738 436 1750 L424 1752 C434 1736 436 1712 432 1690 Z", SKIN_SHADE, layer,
                   outline=False), "leg")]


def tights(fill="#4b3f55", shade="#3a3044", y0=990):
    return [(Shape(leg_band(y0, 1652, 1), fill, "fixed"), "leg"),
            (Shape("M430 1300 C440 1380 440 1460 432 1545 L433 1645 L422 1645 L424 1545 C432 1460 432 1380 424 1300 Z",
                   shade, "fixed", outline=False), "leg")]


# ------------------------------------------------------------------ costumes
def torso(*shapes):
    return [(s, "torso") for s in shapes]


def school():
    hem = 812
    blouse = top(hem)
    collar_half = "M450 379 Q433 379 416 366 Q384 366 364 382 L366 426 L450 508"
    v_hole = "M428 371 L472 371 L450 462 Z"
    knot = "M436 462 L464 462 L470 486 L450 494 L430 486 Z"
    tails = "M436 484 L412 566 L432 574 L450 494 L468 574 L488 566 L464 484 Z"
    out = torso(
        Shape(blouse, LIT), Shape(top_shade(hem), SHADE, outline=False),
        line("M404 560 Q450 586 496 560", SHADE), line("M450 508 L450 820", SHADE, 3),
        Shape(blouse, None),
        Shape(sym(collar_half), LIT2, "trim", holes=[v_hole]),
        Shape("M482 372 Q516 366 536 382 L534 426 L470 494 Z", SHADE2, "trim", outline=False),
        Shape(sym(collar_half), None, "trim"),
        line("M372 398 L374 420 L450 492 M528 398 L526 420 L450 492", "#ffffff", 4, "fixed"),
        Shape(tails, LIT2, "trim"), Shape(knot, LIT2, "trim"),
        line("M444 470 L450 486 L456 470", SHADE2, 3, "trim"),
    )
    # the pleated skirt in the trim colour, like the collar
    sk = (788, 1112, 88, 132)
    out = torso(Shape(skirt(*sk), LIT2, "trim"), Shape(skirt_shade(*sk), SHADE2, "trim", outline=False),
                *pleats(*sk, 7, SHADE2, "trim"), Shape(skirt(*sk), None, "trim"),
                Shape(sym("M450 788 L362 788 L362 806 L450 810"), LIT2, "trim", width=3)) + out
    out += upper_sleeve() + forearm_sleeve() + cuff("trim", 22)
    socks = leg_band(1330, 1652, 2)
    out += [(Shape(socks, "#f4f1ec", "fixed"), "leg"),
            (Shape(leg_band(1330, 1352, 3), "#e2ddd4", "fixed"), "leg"),
            (line("M424 1380 C432 1460 430 1540 426 1640", "#d6d0c6", 6, "fixed"), "leg")] + shoes("#5b3a2c", "#41281e")
    return out


def apron():
    hem = 1170
    bodice = top(660)
    bib = "M404 470 Q450 462 496 470 L504 648 L396 648 Z"
    front = "M380 646 L520 646 Q548 840 556 1088 Q450 1108 344 1088 Q352 840 380 646 Z"
    whole = sym("M450 462 Q427 462 404 470 L398 636 L366 636 L364 664 L380 664 Q352 846 344 1088 Q397 1098 450 1098")
    straps = ["M398 466 L410 466 L398 382 L386 384 Z", "M502 466 L490 466 L502 382 L514 384 Z"]
    bow = ("M540 644 C562 626 582 638 576 652 C570 666 552 662 540 656 Z "
           "M544 664 L556 704 L570 700 L553 662 Z")
    dress_sk = (640, hem, 82, 150)
    out = torso(
        Shape(bodice, LIT2, "trim", holes=[whole] + straps),
        Shape("M528 650 C554 560 570 470 564 398 Q548 384 530 376 C538 440 530 520 516 600 L504 648 L506 664 "
              "L527 662 Z", SHADE2, "trim", outline=False),
        Shape(bodice, None, "trim"), 
        Shape(skirt(*dress_sk), LIT2, "trim", holes=[whole, bow]),
        Shape(skirt_shade(*dress_sk), SHADE2, "trim", outline=False),
        Shape(skirt(*dress_sk), None, "trim"), 
        line("M382 1000 Q372 1090 368 1150 M518 1000 Q528 1090 532 1150", SHADE2, 3, "trim"),
        # the apron
        Shape(bib, LIT), *[Shape(st, LIT) for st in straps],
        Shape(front, LIT), Shape("M496 650 L520 646 Q548 840 556 1088 Q540 1092 520 1094 Q510 860 496 650 Z", SHADE,
                                  outline=False),
        line("M392 1060 Q410 1078 428 1064 Q446 1082 464 1066 Q482 1082 500 1064 Q518 1078 536 1062", SHADE, 3),
        Shape(front, None), Shape(bib, None),
        Shape("M412 760 L488 760 L484 836 Q450 846 416 836 Z", LIT), line("M416 774 L484 774", SHADE, 3),
        Shape("M450 798 C442 786 428 792 432 804 C436 814 450 822 450 822 C450 822 464 814 468 804 C472 792 458 786 "
              "450 798 Z", "#e8566c", "fixed", width=3),
        Shape("M366 636 L534 636 L536 664 L364 664 Z", LIT),
        line("M372 650 L528 650", SHADE, 3),
        Shape(bow, LIT),
    )
    out += upper_sleeve("trim", puff=9, end=520, hem_layer="trim")
    out += tights("#5d4d49", "#4a3d3a") + shoes("#3e3436", "#2b2426")
    return out


def pyjamas():
    hem = 872
    shirt = top(hem, flare=14)
    dots = " ".join(f"M{x - 8} {y} Q{x - 8} {y - 8} {x} {y - 8} Q{x + 8} {y - 8} {x + 8} {y} Q{x + 8} {y + 8} {x} {y + 8} Q{x - 8} {y + 8} {x - 8} {y} Z"
                    for x, y in [(386, 440), (428, 520), (380, 600), (470, 620), (410, 690), (500, 720),
                                 (392, 800), (470, 812), (520, 520), (500, 440)])
    collar = "M416 366 L396 392 L426 440 L450 420 L474 440 L504 392 L484 366 Q450 392 416 366 Z"
    out = torso(
        # the trousers' hips, open at the bottom where the legs go on
        Shape(sym("M450 850 L362 850 Q340 940 336 1000 Q336 1040 354 1066 L450 1066"), LIT, outline=False),
        line("M362 850 Q340 940 336 1000 Q336 1040 354 1066 M538 850 Q560 940 564 1000 Q564 1040 546 1066", INK, 4),
        line("M450 900 L450 1052", SHADE, 3),
        Shape(shirt, LIT), Shape(top_shade(hem, 14), SHADE, outline=False),
        Shape(dots, SHADE2, "trim", outline=False),
        line("M450 420 L450 884", INK, 3), line("M458 426 L458 878", LIT2, 6, "trim"),
        Shape("M372 520 L420 520 L418 566 Q396 572 374 566 Z", LIT2, "trim", width=3),
        line("M404 560 Q450 586 496 560", SHADE),
        Shape(shirt, None),
        Shape(collar, LIT2, "trim"),
        Shape(" ".join(f"M{452 + 9} {y} Q{452 + 9} {y - 7} {452 + 2} {y - 7} Q{452 - 5} {y - 7} {452 - 5} {y} "
                       f"Q{452 - 5} {y + 7} {452 + 2} {y + 7} Q{452 + 9} {y + 7} {452 + 9} {y} Z"
                       for y in (470, 560, 650, 740, 830)), "#f2d27a", "fixed", width=3),
    )
    pants = leg_band(990, 1640, 10, hips=24)
    out += [(Shape(pants, LIT), "leg"), (line("M432 1100 C438 1300 436 1480 428 1630", SHADE, 6), "leg"),
            (Shape(" ".join(f"M{x - 8} {y} Q{x - 8} {y - 8} {x} {y - 8} Q{x + 8} {y - 8} {x + 8} {y} Q{x + 8} {y + 8} {x} {y + 8} Q{x - 8} {y + 8} {x - 8} {y} Z"
                            for x, y in [(396, 1080), (430, 1180), (398, 1300), (428, 1420), (404, 1540)]),
                   SHADE2, "trim", outline=False), "leg"),
            (Shape(pants, None), "leg"),
            (Shape(leg_band(1612, 1644, 12), LIT2, "trim"), "leg"),
            (Shape("M398 1648 L438 1648 C442 1676 452 1700 456 1722 C460 1752 444 1768 418 1768 L388 1768 "
                   "C368 1768 362 1750 370 1730 C384 1704 394 1678 398 1648 Z", "#d98c8c", "fixed"), "leg"),
            (Shape("M388 1704 Q420 1684 452 1706 L454 1724 Q420 1708 386 1722 Z", "#f2c4c4", "fixed", width=3), "leg")]
    out += upper_sleeve(puff=3) + forearm_sleeve(loose=3) + cuff("trim", 22)
    return out


def hood():
    outer = ("M340 372 C300 330 292 240 300 180 C310 90 370 34 450 34 C530 34 590 90 600 180 "
             "C608 240 600 330 560 372 L506 384 Q450 400 394 384 Z")
    opening = ("M384 346 C360 320 346 270 346 220 C346 164 386 132 450 132 C514 132 554 164 554 220 "
               "C554 270 540 320 516 346 Q450 370 384 346 Z")
    rim = ("M378 352 C348 322 332 270 334 216 C336 150 384 118 450 118 C516 118 564 150 566 216 C568 270 552 322 "
           "522 352")
    return [(Shape(outer, LIT, holes=[opening]), "Head"),
            (Shape("M600 180 C608 240 600 330 560 372 L530 378 C566 330 576 260 566 200 C556 130 520 84 470 70 "
                   "C540 74 594 120 600 180 Z", SHADE, outline=False), "Head"),
            (line("M450 34 Q446 80 450 118", SHADE, 3), "Head"),
            (Shape(outer, None, holes=[opening]), "Head"),
            (line(rim, INK, 3), "Head"),
            (Shape(sym("M450 132 C386 132 346 164 346 220 C346 270 360 320 384 346 L378 352 "
                       "C348 322 332 270 334 216 C336 150 384 118 450 118"), LIT2, "trim"), "Head"),
            # the inside of the hood behind her neck
            (Shape("M372 300 Q450 270 528 300 L540 396 Q450 420 360 396 Z", SHADE2, "trim"), "Back")]


def hoodie():
    hem = 880
    body = top(hem, flare=8)
    out = hood() + torso(
        Shape(body, LIT), Shape(top_shade(hem, 8), SHADE, outline=False),
        line("M404 560 Q450 586 496 560", SHADE),
        Shape("M378 700 L522 700 L540 812 L360 812 Z", LIT),
        Shape("M500 700 L522 700 L540 812 L514 812 Z", SHADE, outline=False),
        Shape("M378 700 L522 700 L540 812 L360 812 Z", None),
        line("M396 712 L378 800 M504 712 L522 800", SHADE, 3),
        Shape(body, None),
        Shape(sym("M450 846 L358 846 Q354 868 350 886 Q400 896 450 896"), LIT2, "trim"),
        line("M380 852 L380 890 M410 854 L410 894 M440 856 L440 896 M460 856 L460 896 M490 854 L490 894 "
             "M520 852 L520 890", SHADE2, 3, "trim"),
        line("M432 384 Q428 450 430 520 M468 384 Q472 450 470 520", "#f4f1ec", 5, "fixed"),
        Shape("M424 518 L436 518 L436 540 L424 540 Z M464 518 L476 518 L476 540 L464 540 Z", "#b9b2a8", "fixed",
              width=3),
        # a cat's face printed on the chest
        Shape("M420 586 L418 548 L436 562 Q450 558 464 562 L482 548 L480 586 Q482 612 450 614 Q418 612 420 586 Z",
              "#fff6ec", "fixed", width=3),
        Shape("M434 580 Q438 574 442 580 M458 580 Q462 574 466 580 M446 592 L454 592 L450 597 Z", None, "fixed",
              width=3),
        line("M414 594 L398 590 M414 600 L398 604 M486 594 L502 590 M486 600 L502 604", INK, 2, "fixed"),
        Shape(sym("M450 870 L362 870 Q340 950 338 1000 Q338 1040 357 1066 L450 1066"), "#5b78a8", "fixed",
              outline=False),
        line("M362 870 Q340 950 338 1000 Q338 1040 357 1066 M538 870 Q560 950 562 1000 Q562 1040 543 1066", INK, 4,
             "fixed"),
        line("M450 900 L450 1052", "#4a6490", 3, "fixed"),
    )
    jeans = leg_band(990, 1652, 6, hips=26)
    out += [(Shape(jeans, "#5b78a8", "fixed"), "leg"),
            (Shape("M432 1040 C442 1240 440 1460 430 1650 L420 1650 C428 1460 430 1240 424 1040 Z", "#4a6490", "fixed",
                   outline=False), "leg"),
            (line("M396 1290 Q418 1300 442 1290", "#4a6490", 3, "fixed"), "leg")]
    out += shoes("#f4f1ec", "#d6d0c6") + [(Shape("M374 1740 Q414 1750 452 1738 L452 1748 C446 1760 430 1764 418 1764 "
                                                   "L390 1764 C376 1764 368 1754 374 1740 Z", "#d9503f", "fixed",
                                                   width=3), "leg")]
    out += upper_sleeve(puff=5) + forearm_sleeve(loose=4) + cuff("trim", 24, ribs=True)
    return out


def flowers(spots):
    """Little five-petal flowers printed on the cloth (they keep their colours)."""
    petals, hearts = [], []
    for x, y in spots:
        for k in range(5):
            a = math.radians(72 * k - 90)
            cx, cy = x + 8 * math.cos(a), y + 8 * math.sin(a)
            petals.append(f"M{cx - 6:.1f} {cy:.1f} Q{cx - 6:.1f} {cy - 6:.1f} {cx:.1f} {cy - 6:.1f} Q{cx + 6:.1f} "
                          f"{cy - 6:.1f} {cx + 6:.1f} {cy:.1f} Q{cx + 6:.1f} {cy + 6:.1f} {cx:.1f} {cy + 6:.1f} "
                          f"Q{cx - 6:.1f} {cy + 6:.1f} {cx - 6:.1f} {cy:.1f} Z")
        hearts.append(f"M{x - 4} {y} Q{x - 4} {y - 4} {x} {y - 4} Q{x + 4} {y - 4} {x + 4} {y} Q{x + 4} {y + 4} "
                      f"{x} {y + 4} Q{x - 4} {y + 4} {x - 4} {y} Z")
    return [Shape(" ".join(petals), "#fff6ec", "fixed", width=2), Shape(" ".join(hearts), "#f2b84b", "fixed",
                                                                          outline=False)]


def sparkles(spots):
    """Four-point glints sewn on the cloth (they keep their colour)."""
    d = " ".join(f"M{x} {y - 12} Q{x + 2} {y - 2} {x + 12} {y} Q{x + 2} {y + 2} {x} {y + 12} Q{x - 2} {y + 2} "
                 f"{x - 12} {y} Q{x - 2} {y - 2} {x} {y - 12} Z" for x, y in spots)
    return [Shape(d, "#fbe2a0", "fixed", width=2)]


def sundress():
    hem = 1150
    bodice = ("M450 440 L400 440 L400 404 L366 404 Q356 440 352 500 C348 560 360 610 372 650 "
              "Q410 660 450 660")
    sk = (640, hem, 80, 168)
    out = torso(
        Shape(skirt(*sk), LIT), Shape(skirt_shade(*sk), SHADE, outline=False),
        line("M420 660 Q404 900 378 1150 M470 664 Q488 900 512 1152 M400 680 Q380 860 340 1090", SHADE, 3),
        Shape(skirt(*sk), None),
        Shape(sym(bodice), LIT),
        Shape("M500 440 L534 404 Q544 440 548 500 C552 560 540 610 528 650 L506 654 C520 600 526 520 500 440 Z",
              SHADE, outline=False),
        Shape(sym(bodice), None),
        line("M404 450 Q450 460 496 450", SHADE, 3),
        Shape(sym("M450 628 L372 628 L370 664 L450 668"), LIT2, "trim"),
        # a bow at the front of the sash
        Shape("M444 646 C420 622 396 628 398 646 C400 664 424 666 444 650 Z", LIT2, "trim", width=3),
        Shape("M456 646 C480 622 504 628 502 646 C500 664 476 666 456 650 Z", LIT2, "trim", width=3),
        Shape("M444 652 L430 700 L442 698 L448 708 L452 654 Z M456 652 L470 700 L458 698 L452 708 L448 654 Z",
              LIT2, "trim", width=3),
        Shape("M440 638 L460 638 L462 658 L438 658 Z", SHADE2, "trim", width=3),
        Shape(sym("M450 1161 Q366 1161 282 1150 L284 1126 Q366 1137 450 1137"), LIT2, "trim"),
        line("M392 404 L396 374 M508 404 L504 374", INK, 22), line("M392 404 L396 374 M508 404 L504 374", LIT, 14),
        *flowers([(380, 760), (470, 830), (410, 950), (520, 970), (350, 1060), (456, 1070), (506, 720),
                  (420, 520), (480, 590)]),
    )
    out += bare_foot() + [(line("M384 1744 L452 1740", "#a8734a", 6, "fixed"), "leg"),
                          (line("M396 1712 Q420 1700 446 1712 M408 1690 L436 1690", "#a8734a", 7, "fixed"), "leg"),
                          (Shape("M372 1750 Q414 1762 456 1746 L456 1756 Q414 1772 372 1760 Z", "#7a4a33", "fixed",
                                 width=3), "leg")]
    return out


def towel():
    wrap = "M450 420 L362 420 Q350 600 354 800 Q340 960 334 1130 Q450 1142 450 1142"
    turban = ("M318 190 C306 120 364 54 450 52 C536 54 594 120 582 190 C576 214 560 222 548 214 "
              "C520 178 380 178 352 214 C340 222 324 214 318 190 Z")
    out = torso(
        Shape(sym(wrap), LIT),
        Shape("M514 422 L538 420 Q550 600 546 800 Q560 960 566 1130 L540 1134 Q534 960 524 800 Q530 600 514 422 Z",
              SHADE, outline=False),
        line("M392 470 Q388 700 396 960 M474 520 Q478 760 470 1100 M420 700 Q416 860 424 1080", SHADE, 3),
        Shape(sym(wrap), None),
        Shape("M362 420 L538 420 L538 446 L362 446 Z", LIT2, "trim"),
        Shape("M336 1090 L564 1090 L565 1108 L335 1108 Z", LIT2, "trim", width=3),
        # the tucked corner
        # the corner tucked in under her arm
        Shape("M470 446 L536 446 Q528 492 498 528 Q492 484 470 446 Z", LIT),
        Shape("M508 446 L536 446 Q528 492 498 528 Q510 490 508 446 Z", SHADE, outline=False),
        line("M470 446 Q492 484 498 528", INK, 4),
    )
    out += [(Shape(turban, LIT), "Head"),
            (Shape("M548 214 C560 222 576 214 582 190 C590 140 560 90 510 66 C548 110 560 160 548 214 Z", SHADE,
                   outline=False), "Head"),
            (line("M352 214 C380 150 500 100 560 130 M360 140 C420 100 480 90 520 84", SHADE, 3), "Head"),
            (Shape(turban, None), "Head"),
            (line("M338 206 C360 186 400 176 450 176 C500 176 540 186 562 206", LIT2, 8, "trim"), "Head"),
            (Shape("M360 176 C400 120 470 98 520 110 C556 118 574 150 566 176 C540 150 480 140 420 164 "
                   "C396 174 376 186 360 176 Z", LIT), "Head"),
            (line("M420 164 C470 140 530 140 566 176", SHADE, 3), "Head")]
    out += bare_foot() + [(Shape("M374 1734 Q414 1716 454 1732 L456 1756 Q414 1768 372 1756 Z", "#8fc2c0", "fixed",
                                 width=3), "leg"),
                          (Shape("M382 1718 Q414 1702 448 1718 L450 1732 Q414 1720 380 1732 Z", "#bfe0df", "fixed",
                                 width=3), "leg")]
    return out


def winter_hat():
    hem = 1150
    coat = top(hem, flare=34)
    hat = ("M326 182 C322 98 380 40 450 40 C520 40 578 98 574 182 Z")
    brim = "M318 168 Q450 140 582 168 L586 212 Q450 188 314 212 Z"
    out = [(Shape(hat, LIT2, "trim"), "Head"),
           (line("M382 170 L388 80 M418 166 L420 48 M450 166 L450 42 M482 166 L480 48 M518 170 L512 80 M552 176 "
                 "L540 100", SHADE2, 3, "trim"), "Head"),
           (Shape(hat, None, "trim"), "Head"),
           (Shape(brim, LIT2, "trim"), "Head"),
           (line("M340 176 L338 206 M370 170 L370 200 M400 166 L400 196 M430 164 L430 194 M470 164 L470 194 "
                 "M500 166 L500 196 M530 170 L530 200 M560 176 L562 206", SHADE2, 3, "trim"), "Head"),
           (Shape("M450 2 C478 2 488 20 486 36 C484 56 466 64 450 64 C434 64 416 56 414 36 C412 20 422 2 450 2 Z",
                  "#fbf7f0", "fixed"), "Head"),
           (Shape(sym("M450 318 L424 318 Q416 350 412 392 Q450 402 450 402"), LIT2, "trim"), "Neck"),
           (Shape("M470 320 L476 318 Q484 350 488 392 Q480 395 472 397 Q474 356 470 320 Z", SHADE2, "trim",
                  outline=False), "Neck"),
           (line("M432 326 L426 394 M450 324 L450 400 M468 326 L474 394", SHADE2, 3, "trim"), "Neck")]
    lapel = "M416 366 L388 430 L450 560 L512 430 L484 366 Q450 392 416 366 Z"
    out += torso(
        Shape(coat, LIT), Shape(top_shade(hem, 34), SHADE, outline=False),
        line("M418 680 L428 1140 M392 900 Q380 1050 360 1136", SHADE, 3),
        Shape(coat, None),
        Shape(lapel, LIT), Shape("M450 560 L512 430 L484 366 L470 378 L496 432 Z", SHADE, outline=False),
        Shape(lapel, None),
        Shape(sym("M450 622 L372 622 L374 660 L450 664"), LIT2, "trim"),
        Shape("M360 760 L404 760 L406 800 L358 800 Z M496 760 L540 760 L542 800 L494 800 Z", LIT, width=3),
        Shape(" ".join(f"M{x - 14} {y - 5} L{x + 14} {y - 5} Q{x + 18} {y} {x + 14} {y + 5} L{x - 14} {y + 5} "
                       f"Q{x - 18} {y} {x - 14} {y - 5} Z" for x, y in [(466, 700), (466, 820), (466, 940)]),
              "#a8734a", "fixed", width=3),
        line("M450 560 L450 1154", INK, 3),
    )
    out += upper_sleeve(puff=7) + forearm_sleeve(loose=5) + cuff("trim", 26, ribs=True)
    out += tights("#6b4d4d", "#553c3c")
    boot = ("M396 1440 L440 1440 C442 1520 440 1600 440 1652 C446 1690 456 1720 456 1740 C456 1758 442 1764 420 "
            "1764 L388 1764 C372 1764 366 1750 372 1734 C382 1700 392 1670 394 1640 Z")
    out += [(Shape(boot, "#7a4a33", "fixed"), "leg"),
            (Shape("M430 1470 L440 1470 C442 1540 440 1600 440 1652 C446 1690 454 1718 452 1738 L440 1746 C444 1712 "
                   "430 1690 430 1652 Z", "#5a3424", "fixed", outline=False), "leg"),
            (Shape("M390 1420 L446 1420 Q450 1446 446 1462 L390 1462 Q386 1446 390 1420 Z", "#fbf7f0", "fixed"),
             "leg"),
            (line("M372 1738 Q414 1748 456 1736", INK, 3, "fixed"), "leg")]
    return out


def evening():
    bodice = ("M450 392 Q422 390 406 370 Q372 372 348 400 C346 470 352 560 372 650 Q410 660 450 660")
    sk = (640, 1720, 80, 214)
    out = torso(
        Shape(skirt(*sk, bulge=24), LIT), Shape(skirt_shade(*sk), SHADE, outline=False),
        line("M430 664 Q420 1100 388 1720 M476 666 Q494 1100 540 1722 M404 680 Q370 1100 300 1700", SHADE, 3),
        Shape(skirt(*sk, bulge=24), None),
        Shape(sym(bodice), LIT),
        Shape("M512 380 Q532 384 552 400 C554 470 548 560 528 650 L506 654 C524 580 530 480 512 380 Z", SHADE,
              outline=False),
        line("M404 560 Q450 586 496 560", SHADE), Shape(sym(bodice), None),
        Shape(sym("M450 626 L372 626 L372 664 L450 670"), LIT2, "trim"),
        Shape("M450 632 L464 646 L450 660 L436 646 Z", "#f2b84b", "fixed", width=3),
        Shape("M450 652 L458 700 L450 712 L442 700 Z", "#f2b84b", "fixed", width=3),
        *sparkles([(400, 760), (500, 820), (430, 960), (560, 1100), (360, 1180), (470, 1260), (330, 1420),
                   (540, 1440), (420, 1560), (600, 1620), (300, 1640), (480, 480), (410, 540)]),
    )
    out += upper_sleeve(puff=4, end=470, fill=LIT)
    glove_top = 560
    out += [(s, r) for s, r in upper_sleeve_part(glove_top)] + forearm_sleeve("trim") + glove()
    out += [(Shape("M380 1712 Q420 1700 456 1714 L458 1748 C452 1760 436 1764 420 1764 L392 1764 C378 1764 370 1754 "
                   "376 1740 Z", "#2b2b33", "fixed", width=3), "leg")]
    return out


def upper_sleeve_part(y0, layer="trim"):
    """A long glove's upper end: from height y0 down round the elbow."""
    centre = [_lerp_centre(y0, UPPER_C)] + [p for p in UPPER_C if p[1] > y0]
    half = [27.5, 27][-len(centre):] if len(centre) <= 2 else [27.5] * (len(centre) - 1) + [27]
    outer, inner = _edges(centre, half)
    ring = outer + _arc(ELBOW, 27, math.pi, 0)[1:-1] + inner[::-1]
    return [(Shape(_smooth(ring), LIT, layer), "upper"),
            (line(_smooth([(outer[0][0] + 3, y0 + 8), (centre[0][0], y0 + 14), (inner[0][0] - 3, y0 + 8)], False),
                  SHADE, 3, layer), "upper")]


COSTUMES = {"school": school, "apron": apron, "pyjamas": pyjamas, "hoodie": hoodie, "sundress": sundress,
            "towel": towel, "winter_hat": winter_hat, "evening": evening}
LAYERS = ("main", "trim", "fixed")
WHAT = {"main": "tinted by colour channel 0", "trim": "tinted by colour channel 1", "fixed": "never tinted"}
MIRROR = '  <g transform="matrix(-1 0 0 1 900 0)">\n{}  </g>\n'


def pieces(shapes):
    """{(piece, layer): svg body} from the region-tagged shapes."""
    out = {}

    def add(piece, layer, text):
        if text:
            out[(piece, layer)] = out.get((piece, layer), "") + text

    for shape, region in shapes:
        if region == "torso":
            add("Breast", shape.layer, shape.svg((0, SPLIT + OVERLAP)))
            add("Body", shape.layer, shape.svg((SPLIT - OVERLAP, 1800)))
        else:
            text = shape.svg()
            names = {"upper": ("Left_shoulder", "Right_shoulder"), "fore": ("Left_arm", "Right_arm"),
                     "hand": ("Left_hand", "Right_hand"), "leg": ("Left_leg", "Right_leg")}
            if region in names:
                left, right = names[region]
                add(left, shape.layer, text)
                add(right, shape.layer, text)  # wrapped in the mirror below
            else:
                add(region, shape.layer, text)
    for (piece, layer), body in list(out.items()):
        if piece.startswith("Right_"):
            out[(piece, layer)] = MIRROR.format(body)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "costume")
    for cid, make in COSTUMES.items():
        folder = os.path.join(root, cid)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
        for (piece, layer), body in sorted(pieces(make()).items()):
            comment = f"Costume {cid}: {piece}, {layer} layer ({WHAT[layer]}). Made by make_costumes.py. Canvas 900x1800"
            with open(os.path.join(folder, f"{piece}.{layer}.svg"), "w") as f:
                f.write(document(comment, body))


if __name__ == "__main__":
    main()
