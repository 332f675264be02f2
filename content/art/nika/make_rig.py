#!/usr/bin/env python3
"""Draws Nika's cut-out puppet: the twelve body pieces, the hair styles, the
tinted iris, and the default costume `tshirt` (sweater and pleated skirt).

Every file is on the shared 900 x 1800 canvas in the rest pose (arms straight
down). Arms are rigid segments between the joints of rig.yaml, drawn as
capsules round each joint, so a segment turned about its joint keeps its
outline closed. Tinted layers (costume `main`/`trim`, hair, iris) are drawn
in white and light greys with ink outlines: the game multiplies them by the
channel colour. Run it from anywhere; it rewrites its outputs:
    content/art/nika/make_rig.py
"""
import math
import os

INK = "#3b2624"
SKIN, SKIN_SHADE = "#f7d9c4", "#eab7a0"
CAMI, CAMI_SHADE = "#e6ddd2", "#cfc3b5"
WHITE, GREY, DEEP = "#FFFFFF", "#D8D8D8", "#C2C2C2"
STROKE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
THIN = 'stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)

# Rest-pose joints (rig.yaml holds the same numbers for the game).
L_SH, L_EL, L_WR = (342, 404), (330, 640), (322, 872)
R_SH, R_EL, R_WR = (558, 404), (570, 640), (578, 872)


def svg(what, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1800" viewBox="0 0 900 1800">\n'
            f'  <!-- {what}. Made by nika/make_rig.py. Canvas 900x1800, shared by every puppet part. -->\n'
            f'{body}</svg>\n')


def write(rel, what, body):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg(what, body))
    return body


def capsule(a, b, width, fill, shade=None, extend=0):
    """A segment from joint a to joint b, round at both ends, outlined."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    b = (b[0] + ux * extend, b[1] + uy * extend)
    line = f'M{a[0]:.0f} {a[1]:.0f} L{b[0]:.0f} {b[1]:.0f}'
    out = (f'  <path d="{line}" fill="none" stroke="{INK}" stroke-width="{width + 8}" stroke-linecap="round"/>\n'
           f'  <path d="{line}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round"/>\n')
    if shade:
        # One shadow strip along the inner side, inside the outline.
        off = width * 0.24
        nx, ny = -uy, ux
        side = 1 if a[0] < 450 else -1
        sa = (a[0] - nx * off * side, a[1] - ny * off * side)
        sb = (b[0] - nx * off * side, b[1] - ny * off * side)
        out += (f'  <path d="M{sa[0]:.0f} {sa[1]:.0f} L{sb[0]:.0f} {sb[1]:.0f}" fill="none" stroke="{shade}" '
                f'stroke-width="{width * 0.4:.0f}" stroke-linecap="round"/>\n')
    return out


def hand(wrist, toward, mirror):
    """The hand below the wrist, pointing away from `toward` (the elbow)."""
    dx, dy = wrist[0] - toward[0], wrist[1] - toward[1]
    n = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx)) - 90
    length, width = 96, 46
    cx, cy = wrist[0] + dx / n * (length / 2 - 4), wrist[1] + dy / n * (length / 2 - 4)
    s = -1 if mirror else 1
    return (f'  <g transform="translate({cx:.0f} {cy:.0f}) rotate({angle:.1f}) scale({s} 1)">\n'
            f'    <ellipse cx="0" cy="0" rx="{width / 2}" ry="{length / 2}" fill="{SKIN}" {STROKE}/>\n'
            f'    <path d="M{width / 2 - 6} {-length / 2 + 12} Q{width / 2} 0 {width / 2 - 8} {length / 2 - 10}" '
            f'fill="none" stroke="{SKIN_SHADE}" stroke-width="6" stroke-linecap="round"/>\n'
            f'    <path d="M{-width / 2 + 4} -10 Q{-width / 2 - 9} 4 {-width / 2 + 2} 16" fill="{SKIN}" {STROKE}/>\n'
            f'    <path d="M-6 {length / 2 - 26} L-6 {length / 2 - 8} M6 {length / 2 - 26} L6 {length / 2 - 8}" '
            f'fill="none" stroke="{SKIN_SHADE}" {THIN}/>\n'
            f'  </g>\n')


def mirror(body):
    return f'  <g transform="matrix(-1 0 0 1 900 0)">\n{body}  </g>\n'


LEG = ("M370 990 L450 990 C452 1110 448 1210 445 1290 C450 1370 447 1450 437 1545 L433 1652 L403 1652 "
       "L399 1545 C385 1450 382 1370 391 1290 C382 1200 372 1100 370 990 Z")
LEG_SHADE = ("M430 1300 C440 1380 440 1460 432 1545 L433 1645 L422 1645 L424 1545 C432 1460 432 1380 424 1300 Z")
SHOE = ("M402 1648 L434 1648 C438 1676 446 1700 450 1722 C454 1748 440 1762 418 1762 L390 1762 "
        "C374 1762 368 1748 376 1730 C388 1706 398 1678 402 1648 Z")
SHOE_SHADE = "M436 1700 C446 1716 448 1740 436 1754 L418 1756 C432 1742 436 1722 436 1700 Z"


def bare_leg():
    return (f'  <path d="{LEG}" fill="{SKIN}" {STROKE}/>\n'
            f'  <path d="{LEG_SHADE}" fill="{SKIN_SHADE}"/>\n'
            f'  <path d="M398 1282 Q418 1294 440 1284" fill="none" stroke="{SKIN_SHADE}" {THIN}/>\n'
            f'  <path d="{SHOE}" fill="#c9b8a6" {STROKE}/>\n'
            f'  <path d="{SHOE_SHADE}" fill="#a8947f"/>\n')


def tights_leg():
    return (f'  <path d="{LEG}" fill="#4b3f55" {STROKE}/>\n'
            f'  <path d="{LEG_SHADE}" fill="#3a3044"/>\n'
            f'  <path d="M398 1282 Q418 1296 440 1284" fill="none" stroke="#3a3044" {THIN}/>\n'
            f'  <path d="{SHOE}" fill="#7a4a33" {STROKE}/>\n'
            f'  <path d="{SHOE_SHADE}" fill="#5a3424"/>\n'
            f'  <path d="M388 1712 Q414 1700 442 1712" fill="none" stroke="{INK}" {THIN}/>\n')


# ---- the bare body: skin, a neutral camisole and shorts ----
NECK = (f'  <path d="M428 290 L428 376 L472 376 L472 290 Z" fill="{SKIN}" {STROKE}/>\n'
        f'  <path d="M428 300 L472 300 L472 344 Q450 356 428 344 Z" fill="{SKIN_SHADE}"/>\n')
BREAST = (
    # shoulders and chest, open at the bottom where the waist piece goes on
    f'  <path d="M416 366 Q372 370 350 398 L368 624 L532 624 L550 398 Q528 370 484 366 Q450 386 416 366 Z" '
    f'fill="{SKIN}"/>\n'
    f'  <path d="M368 624 L350 398 Q372 370 416 366 Q450 386 484 366 Q528 370 550 398 L532 624" fill="none" {STROKE}/>\n'
    f'  <path d="M392 372 L392 474 M508 372 L508 474" fill="none" stroke="{CAMI_SHADE}" stroke-width="9" '
    f'stroke-linecap="round"/>\n'
    f'  <path d="M364 484 Q450 456 536 484 L531 624 L369 624 Z" fill="{CAMI}"/>\n'
    f'  <path d="M504 478 Q524 480 536 484 L531 624 L508 624 Z" fill="{CAMI_SHADE}"/>\n'
    f'  <path d="M369 624 L364 484 Q450 456 536 484 L531 624" fill="none" {STROKE}/>\n'
    f'  <path d="M404 566 Q450 588 496 566" fill="none" stroke="{CAMI_SHADE}" {THIN}/>\n')
BODY = (
    f'  <path d="M370 592 L530 592 L518 776 L382 776 Z" fill="{CAMI}" {STROKE}/>\n'
    f'  <path d="M506 592 L530 592 L518 776 L498 776 Z" fill="{CAMI_SHADE}"/>\n'
    f'  <path d="M366 756 L534 756 L558 1030 Q506 1044 458 1032 L450 990 L442 1032 Q394 1044 342 1030 Z" '
    f'fill="#9a8f86" {STROKE}/>\n'
    f'  <path d="M366 756 L534 756 L536 784 L364 784 Z" fill="#857a72" {STROKE}/>\n')


def arm_pieces(sh, el, wr, right):
    upper = capsule(sh, el, 50, SKIN, SKIN_SHADE)
    fore = capsule(el, wr, 44, SKIN, SKIN_SHADE)
    return upper, fore, hand(wr, el, right)


# ---- the default costume `tshirt`: a sweater (main), a pleated skirt (trim), the collar (fixed) ----
SWEATER = ("M416 366 Q364 370 336 398 C330 470 346 560 372 650 C380 690 378 740 358 832 Q450 846 542 832 "
           "C522 740 520 690 528 650 C550 560 570 470 564 398 Q536 370 484 366 Q450 392 416 366 Z")
SWEATER_SHADE = ("M528 650 C554 560 570 470 564 398 Q548 384 530 376 C540 460 520 560 500 660 C496 720 500 780 "
                 "510 838 Q530 836 542 832 C522 740 520 690 528 650 Z")
TSHIRT_BREAST_MAIN = (
    f'  <path d="{SWEATER}" fill="{WHITE}" {STROKE}/>\n'
    f'  <path d="{SWEATER_SHADE}" fill="{GREY}"/>\n'
    f'  <path d="M360 800 Q450 812 540 800" fill="none" stroke="{INK}" {THIN}/>\n'
    f'  <path d="M380 812 L378 834 M410 816 L409 840 M440 818 L440 842 M470 818 L470 842 M500 816 L501 840 '
    f'M528 812 L530 834" fill="none" stroke="{DEEP}" {THIN}/>\n'
    f'  <path d="M404 560 Q450 586 496 560" fill="none" stroke="{DEEP}" {THIN}/>\n')
TSHIRT_BREAST_FIXED = (
    f'  <path d="M416 366 Q450 392 484 366 L490 380 L462 402 L450 392 L438 402 L410 380 Z" fill="#fbf7f0" {STROKE}/>\n'
    f'  <path d="M450 392 L462 402 L490 380 L484 366 Q470 380 450 392 Z" fill="#e0d6c8"/>\n')
TSHIRT_BODY_TRIM = (
    f'  <path d="M364 796 L536 796 L586 1190 Q450 1212 314 1190 Z" fill="{WHITE}" {STROKE}/>\n'
    f'  <path d="M450 800 L450 1204 L490 1202 Z" fill="{GREY}"/>\n'
    f'  <path d="M536 796 L586 1190 Q568 1194 548 1197 L512 800 Z" fill="{GREY}"/>\n'
    f'  <path d="M400 800 L372 1198 M450 800 L450 1204 M500 800 L528 1198" fill="none" stroke="{INK}" {THIN}/>\n')


def sleeve_pieces(sh, el, wr):
    """The sleeve split at the elbow and the wrist, 8 px past each joint."""
    upper = capsule(sh, el, 62, WHITE, GREY, extend=8)
    dx, dy = wr[0] - el[0], wr[1] - el[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    cuff_from = (wr[0] - ux * 26, wr[1] - uy * 26)
    fore = capsule(el, cuff_from, 56, WHITE, GREY)
    # a ribbed cuff, square across the wrist
    nx, ny = -uy, ux
    h = 31
    a = (cuff_from[0] + nx * h, cuff_from[1] + ny * h)
    b = (cuff_from[0] - nx * h, cuff_from[1] - ny * h)
    c = (wr[0] - nx * h + ux * 10, wr[1] - ny * h + uy * 10)
    d = (wr[0] + nx * h + ux * 10, wr[1] + ny * h + uy * 10)
    ribs = " ".join(f"M{a[0] + (b[0] - a[0]) * t:.0f} {a[1] + (b[1] - a[1]) * t:.0f} "
                    f"L{d[0] + (c[0] - d[0]) * t:.0f} {d[1] + (c[1] - d[1]) * t:.0f}" for t in (0.25, 0.5, 0.75))
    fore += (f'  <path d="M{a[0]:.0f} {a[1]:.0f} L{b[0]:.0f} {b[1]:.0f} L{c[0]:.0f} {c[1]:.0f} L{d[0]:.0f} {d[1]:.0f} Z" '
             f'fill="{WHITE}" {STROKE}/>\n'
             f'  <path d="{ribs}" fill="none" stroke="{DEEP}" {THIN}/>\n')
    return upper, fore


# ---- hair: one colour channel; fills in light greys ----
FRINGE = ("M352 364 Q330 300 334 220 C330 124 390 62 450 62 C510 62 570 124 566 220 Q570 300 548 364 Q528 300 532 228 "
          "Q530 180 524 192 Q520 184 512 170 Q510 184 494 196 Q490 182 478 168 Q476 182 460 194 Q456 186 446 172 "
          "Q444 185 426 197 Q422 186 414 172 Q412 180 396 192 Q392 190 384 176 Q374 206 370 228 Q372 300 352 364 Z")
FRINGE_BIND = ("M352 364 Q330 300 334 220 C330 124 390 62 450 62 C510 62 570 124 566 220 Q570 300 548 364 "
               "Q528 300 532 228 Q534 182 522 152 Q482 140 452 166 Q426 190 390 204 Q398 190 402 178 Q386 194 370 228 "
               "Q372 300 352 364 Z")
HAIR_MAIN, HAIR_SHADE, HAIR_LIGHT = "#E4E4E4", "#B4B4B4", WHITE
SIDE_SHADES = (f'  <path d="M352 364 Q338 300 342 226 Q352 250 362 262 Q366 310 352 364 Z" fill="{HAIR_SHADE}"/>\n'
               f'  <path d="M548 364 Q562 300 558 226 Q548 250 538 262 Q534 310 548 364 Z" fill="{HAIR_SHADE}"/>\n'
               f'  <path d="M386 118 Q450 88 514 118 L508 128 Q450 102 392 128 Z" fill="{HAIR_LIGHT}"/>\n')
CURL = f'  <path d="M446 58 C446 40 462 28 482 32 C468 38 462 48 462 66" fill="{HAIR_MAIN}" {STROKE}/>\n'
FRONT = (CURL + f'  <path d="{FRINGE}" fill="{HAIR_MAIN}" {STROKE}/>\n' + SIDE_SHADES +
         f'  <path d="M478 168 Q488 152 512 170 Q500 178 494 196 Q488 178 478 168 Z" fill="{HAIR_SHADE}"/>\n'
         f'  <path d="M414 172 Q426 156 446 172 Q432 182 426 197 Q422 180 414 172 Z" fill="{HAIR_SHADE}"/>\n')
FRONT_BIND = (CURL + f'  <path d="{FRINGE_BIND}" fill="{HAIR_MAIN}" {STROKE}/>\n' + SIDE_SHADES +
              f'  <path d="M522 152 Q482 146 456 170 Q486 156 518 164 Z" fill="{HAIR_SHADE}"/>\n'
              f'  <path d="M430 176 Q414 190 396 196" fill="none" stroke="{HAIR_SHADE}" stroke-width="4" '
              f'stroke-linecap="round"/>\n')

SHORT_BACK = ("M450 58 C552 58 592 128 592 230 C594 290 590 330 578 366 L556 352 L540 372 L450 350 L360 372 "
              "L344 352 L322 366 C310 330 306 290 308 230 C308 128 348 58 450 58 Z")


def tail(points, width):
    """A lock of hair along a centre line, narrowing to a point."""
    left, right = [], []
    for i, p in enumerate(points):
        q = points[min(i + 1, len(points) - 1)] if i < len(points) - 1 else p
        r = points[i - 1] if i > 0 else p
        dx, dy = q[0] - r[0], q[1] - r[1]
        n = math.hypot(dx, dy) or 1
        w = width * (1 - 0.8 * i / (len(points) - 1)) / 2
        left.append((p[0] - dy / n * w, p[1] + dx / n * w))
        right.append((p[0] + dy / n * w, p[1] - dx / n * w))
    pts = left + right[::-1]
    d = f"M{pts[0][0]:.0f} {pts[0][1]:.0f} " + " ".join(f"L{x:.0f} {y:.0f}" for x, y in pts[1:]) + " Z"
    mid = " ".join(f"L{x:.0f} {y:.0f}" for x, y in points[1:-1])
    return (f'  <path d="{d}" fill="{HAIR_MAIN}" {STROKE}/>\n'
            f'  <path d="M{points[0][0]:.0f} {points[0][1]:.0f} {mid}" fill="none" stroke="{HAIR_SHADE}" '
            f'stroke-width="{width * 0.22:.0f}" stroke-linecap="round" stroke-linejoin="round"/>\n')


def tie(x, y):
    return f'  <ellipse cx="{x}" cy="{y}" rx="20" ry="13" fill="{HAIR_SHADE}" {STROKE}/>\n'


SHORT = f'  <path d="{SHORT_BACK}" fill="{HAIR_MAIN}" {STROKE}/>\n' + \
        f'  <path d="M384 286 Q450 330 516 286 L520 350 Q450 336 380 350 Z" fill="{HAIR_SHADE}"/>\n'
LONG = ("M450 58 C552 58 592 128 592 230 C592 330 600 440 616 560 L594 548 L584 578 L560 556 L546 590 L520 560 "
        "L450 580 L380 560 L354 590 L340 556 L316 578 L306 548 L284 560 C300 440 308 330 308 230 C308 128 348 58 450 58 Z")
HAIR = {
    # id: (what, back drawing, bind: 0 the fringe, 1 the fringe swept aside)
    "long": ("long hair down the back", f'  <path d="{LONG}" fill="{HAIR_MAIN}" {STROKE}/>\n'
             f'  <path d="M384 286 Q450 336 516 286 L522 400 Q450 380 378 400 Z" fill="{HAIR_SHADE}"/>\n', 0),
    "bob": ("a chin-length bob", SHORT, 0),
    "twin_tails": ("two tails tied high at the sides",
                   tail([(340, 170), (292, 260), (272, 400), (286, 540), (270, 650)], 84) +
                   tail([(560, 170), (608, 260), (628, 400), (614, 540), (630, 650)], 84) + SHORT +
                   tie(332, 168) + tie(568, 168), 0),
    "ponytail": ("a ponytail tied at the back", tail([(540, 120), (612, 200), (634, 340), (618, 480), (636, 600)], 96)
                 + SHORT + tie(548, 126), 1),
    "bun": ("a bun on top", f'  <circle cx="450" cy="62" r="56" fill="{HAIR_MAIN}" {STROKE}/>\n'
            f'  <path d="M410 50 Q450 20 490 50" fill="none" stroke="{HAIR_SHADE}" stroke-width="8" '
            f'stroke-linecap="round"/>\n' + SHORT, 1),
}

IRIS = "".join(
    f'  <g transform="translate({x} 232) scale({s} 1.1)">\n'
    f'    <ellipse cx="1" cy="4" rx="15" ry="19" fill="{GREY}" stroke="{INK}" stroke-width="2"/>\n'
    f'    <path d="M-14 -2 C-12 -17 14 -17 16 -2 C8 -7 -6 -7 -14 -2 Z" fill="#8a8a8a"/>\n'
    f'  </g>\n' for x, s in ((404, 1.1), (496, -1.1)))
PUPILS = "".join(
    f'  <g transform="translate({x} 232) scale({s} 1.1)">\n'
    f'    <ellipse cx="1" cy="5" rx="6" ry="9" fill="#1c2b22"/>\n'
    f'    <path d="M26 -4 C19 -20 -14 -25 -28 -12 L-35 -16 L-31 -6 C-17 -17 16 -15 24 1 Z" fill="{INK}" stroke="{INK}" '
    f'stroke-width="2" stroke-linejoin="round" stroke-linecap="round"/>\n'
    f'  </g>\n' for x, s in ((404, 1.1), (496, -1.1))) + \
    "".join(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"/>\n'
            for x, y, r in ((399, 231, 6), (412, 249, 3), (489, 231, 6), (502, 249, 3)))
WHITES = "".join(
    f'  <g transform="translate({x} 232) scale({s} 1.1)">\n'
    f'    <path d="M-25 -8 C-18 -19 16 -20 25 -6 L23 15 C13 24 -13 24 -22 15 Z" fill="#ffffff"/>\n'
    f'    <path d="M-22 16 Q-8 24 8 22" fill="none" stroke="{INK}" {THIN}/>\n'
    f'  </g>\n' for x, s in ((404, 1.1), (496, -1.1)))
MOUTH_SURPRISED = (f'  <ellipse cx="450" cy="286" rx="11" ry="14" fill="#8c3b3b" {STROKE}/>\n'
                   f'  <ellipse cx="450" cy="292" rx="6" ry="5" fill="#d9736b"/>\n')


def main():
    lu, lf, lh = arm_pieces(L_SH, L_EL, L_WR, False)
    ru, rf, rh = arm_pieces(R_SH, R_EL, R_WR, True)
    bare = {
        "Left_leg": bare_leg(), "Right_leg": mirror(bare_leg()), "Body": BODY, "Breast": BREAST, "Neck": NECK,
        "Right_shoulder": ru, "Right_arm": rf, "Right_hand": rh,
        "Left_shoulder": lu, "Left_arm": lf, "Left_hand": lh,
    }
    for piece, body in bare.items():
        write(f"nika/body/{piece}.svg", f"Nika: bare body piece {piece} (skin, camisole, shorts)", body)

    lsu, lsf = sleeve_pieces(L_SH, L_EL, L_WR)
    rsu, rsf = sleeve_pieces(R_SH, R_EL, R_WR)
    tshirt = {
        "Breast.main": TSHIRT_BREAST_MAIN, "Breast.fixed": TSHIRT_BREAST_FIXED, "Body.trim": TSHIRT_BODY_TRIM,
        "Left_leg.fixed": tights_leg(), "Right_leg.fixed": mirror(tights_leg()),
        "Left_shoulder.main": lsu, "Left_arm.main": lsf, "Right_shoulder.main": rsu, "Right_arm.main": rsf,
    }
    for name, body in tshirt.items():
        write(f"wardrobe/costume/tshirt/{name}.svg", f"Costume tshirt: {name} (sweater and pleated skirt)", body)

    for hid, (what, back, bind) in HAIR.items():
        write(f"nika/hair/{hid}/back.main.svg", f"Hair {hid}: {what}, behind the body", back)
        write(f"nika/hair/{hid}/front.main.svg", f"Hair {hid}: the fringe it is worn with",
              FRONT_BIND if bind else FRONT)

    write("nika/eyes_open.svg", "Nika: eyes open, the whites (the iris and pupils go on top)", WHITES)
    write("nika/eyes_iris.main.svg", "Nika: the irises, tinted by the eye colour", IRIS)
    write("nika/eyes_pupils.svg", "Nika: pupils, lashes and highlights over the irises", PUPILS)
    write("nika/mouth_surprised.svg", "Nika: mouth, surprised (a small round O)", MOUTH_SURPRISED)

    # The whole default figure, every layer in drawing order, for the README
    # and the art test's canvas check (untinted: white clothes, grey hair).
    def read(rel):
        text = open(os.path.join(ART, rel)).read()
        return text[text.index("-->") + 4:text.rindex("</svg>")]
    order = (["nika/hair/long/back.main.svg", "nika/body/Left_leg.svg", "wardrobe/costume/tshirt/Left_leg.fixed.svg",
              "nika/body/Right_leg.svg", "wardrobe/costume/tshirt/Right_leg.fixed.svg", "nika/body/Body.svg",
              "wardrobe/costume/tshirt/Body.trim.svg", "nika/body/Breast.svg",
              "wardrobe/costume/tshirt/Breast.main.svg", "wardrobe/costume/tshirt/Breast.fixed.svg",
              "nika/body/Neck.svg"] +
             [f for side in ("Right", "Left") for f in (
                 f"nika/body/{side}_shoulder.svg", f"wardrobe/costume/tshirt/{side}_shoulder.main.svg",
                 f"nika/body/{side}_arm.svg", f"wardrobe/costume/tshirt/{side}_arm.main.svg",
                 f"nika/body/{side}_hand.svg")] +
             ["nika/head.svg", "nika/eyes_open.svg", "nika/eyes_iris.main.svg", "nika/eyes_pupils.svg",
              "nika/brows_neutral.svg", "nika/mouth_closed.svg", "nika/hair/long/front.main.svg"])
    write("nika/nika_preview.svg", "Nika: the whole default figure, every part stacked in drawing order",
          "".join(read(f) for f in order))


if __name__ == "__main__":
    main()
