#!/usr/bin/env python3
"""Draws Nika's posed arms (sweater sleeves and hands) on the puppet canvas.

Each arm is a centre line from the shoulder through the elbow to the wrist
with a sleeve width, drawn in the puppet's flat style: a sweater fill with
the outline, one shadow strip along the sleeve, a ribbed cuff and a hand.
Run it from anywhere; it rewrites the pose files beside it:
    content/art/nika/make_poses.py
"""
import math
import os

INK, SWEATER, SWEATER_SHADE = "#3b2624", "#7fae8e", "#64927a"
SKIN, SKIN_SHADE = "#f7d9c4", "#eab7a0"
HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1800" viewBox="0 0 900 1800">\n'
        '  <!-- Nika: {what}. Made by make_poses.py. Canvas 900x1800, shared by every puppet part. -->\n')
STROKE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1
    return -dy / n, dx / n


def offset_line(points, half):
    """Both edges of a thick line, with mitred joints."""
    left, right = [], []
    for i, p in enumerate(points):
        if i == 0:
            nx, ny = normal(points[0], points[1])
        elif i == len(points) - 1:
            nx, ny = normal(points[-2], points[-1])
        else:
            # the mean of the two segments' normals, lengthened to a mitre
            # (capped, so a sharp elbow stays round)
            n1, n2 = normal(points[i - 1], p), normal(p, points[i + 1])
            nx, ny = n1[0] + n2[0], n1[1] + n2[1]
            k = math.hypot(nx, ny) or 1
            nx, ny = nx / k, ny / k
            mitre = min(1.6, 1 / max(0.2, nx * n1[0] + ny * n1[1]))
            nx, ny = nx * mitre, ny * mitre
        left.append((p[0] + nx * half[i], p[1] + ny * half[i]))
        right.append((p[0] - nx * half[i], p[1] - ny * half[i]))
    return left, right


def smooth_path(points, closed=True):
    """A path through the points with quadratic curves between midpoints."""
    pts = points + ([points[0]] if closed else [])
    d = f"M{pts[0][0]:.0f} {pts[0][1]:.0f}"
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        d += f" Q{pts[i][0]:.0f} {pts[i][1]:.0f} {mx:.0f} {my:.0f}"
    d += f" L{pts[-1][0]:.0f} {pts[-1][1]:.0f}"
    return d + (" Z" if closed else "")


def sleeve(points, widths):
    half = [w / 2 for w in widths]
    left, right = offset_line(points, half)
    # the shoulder end is rounded into the body; the cuff end is cut square
    outline = left + right[::-1]
    # the shadow: a strip along one side, a third of the sleeve wide
    _, inner = offset_line(points, [h * 0.35 for h in half])
    shade_poly = right + inner[::-1]
    return (f'  <path d="{smooth_path(outline)}" fill="{SWEATER}" {STROKE}/>\n'
            f'  <path d="{smooth_path(shade_poly)}" fill="{SWEATER_SHADE}"/>\n'
            f'  <path d="{smooth_path(outline)}" fill="none" {STROKE}/>\n')


def cuff(wrist, toward, width):
    nx, ny = normal(toward, wrist)
    dx, dy = wrist[0] - toward[0], wrist[1] - toward[1]
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    h = width / 2 + 3
    a = (wrist[0] + nx * h - dx * 18, wrist[1] + ny * h - dy * 18)
    b = (wrist[0] - nx * h - dx * 18, wrist[1] - ny * h - dy * 18)
    c = (wrist[0] - nx * h + dx * 14, wrist[1] - ny * h + dy * 14)
    e = (wrist[0] + nx * h + dx * 14, wrist[1] + ny * h + dy * 14)
    ribs = " ".join(
        f"M{a[0] + (b[0] - a[0]) * t:.0f} {a[1] + (b[1] - a[1]) * t:.0f} L{e[0] + (c[0] - e[0]) * t:.0f} {e[1] + (c[1] - e[1]) * t:.0f}"
        for t in (0.25, 0.5, 0.75))
    return (f'  <path d="M{a[0]:.0f} {a[1]:.0f} L{b[0]:.0f} {b[1]:.0f} L{c[0]:.0f} {c[1]:.0f} L{e[0]:.0f} {e[1]:.0f} Z" '
            f'fill="{SWEATER}" {STROKE}/>\n'
            f'  <path d="{ribs}" fill="none" stroke="{SWEATER_SHADE}" stroke-width="3" stroke-linecap="round"/>\n')


def hand(wrist, toward, length=88, width=46, open_fingers=False):
    dx, dy = wrist[0] - toward[0], wrist[1] - toward[1]
    angle = math.degrees(math.atan2(dy, dx)) - 90
    cx, cy = wrist[0] + dx / math.hypot(dx, dy) * (length / 2 + 10), wrist[1] + dy / math.hypot(dx, dy) * (length / 2 + 10)
    fingers = ""
    if open_fingers:
        fingers = "".join(
            f'    <path d="M{x} {length / 2 - 30} L{x} {length / 2 - 10}" fill="none" stroke="{SKIN_SHADE}" '
            f'stroke-width="3" stroke-linecap="round"/>\n'
            for x in (-10, 0, 10))
    return (f'  <g transform="translate({cx:.0f} {cy:.0f}) rotate({angle:.0f})">\n'
            f'    <ellipse cx="0" cy="0" rx="{width / 2}" ry="{length / 2}" fill="{SKIN}" {STROKE}/>\n'
            f'    <path d="M{width / 2 - 6} {-length / 2 + 10} Q{width / 2} 0 {width / 2 - 8} {length / 2 - 8}" fill="none" '
            f'stroke="{SKIN_SHADE}" stroke-width="6" stroke-linecap="round"/>\n'
            f'    <path d="M{-width / 2 + 4} {-6} Q{-width / 2 - 8} {8} {-width / 2 + 2} {18}" fill="{SKIN}" {STROKE}/>\n'
            f'{fingers}'
            f'  </g>\n')


def arm(points, widths, open_hand=False):
    wrist, before = points[-1], points[-2]
    return sleeve(points, widths) + cuff(wrist, before, widths[-1]) + hand(wrist, before, open_fingers=open_hand)


POSES = {
    # A hand on her hip: the elbow out to the side, the fist at the waist.
    "arm_left_hip.svg": ("left arm with a hand on the hip; pivot at the shoulder (342, 404)",
                         [arm([(344, 410), (318, 520), (262, 618), (318, 716), (362, 770)], [62, 58, 56, 52, 50])]),
    # One hand raised in a wave, beside her head.
    "arm_right_wave.svg": ("right arm raised in a wave; pivot at the shoulder (558, 404)",
                           [arm([(556, 410), (614, 380), (662, 300), (668, 220), (664, 160)], [62, 58, 56, 52, 50],
                                open_hand=True)]),
    # Arms crossed over the chest: the right forearm behind, the left in front.
    "arms_crossed.svg": ("both arms crossed over the chest (it replaces arm_left and arm_right)",
                         [arm([(558, 410), (580, 520), (568, 640), (470, 628), (392, 598)], [62, 58, 56, 52, 50]),
                          arm([(342, 410), (318, 520), (330, 650), (430, 650), (512, 616)], [62, 58, 56, 52, 50])]),
}

here = os.path.dirname(os.path.abspath(__file__))
for name, (what, parts) in POSES.items():
    with open(os.path.join(here, name), "w") as f:
        f.write(HEAD.format(what=what) + "".join(parts) + "</svg>\n")
