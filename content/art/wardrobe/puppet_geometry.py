"""Shared drawing helpers for the wardrobe scripts (costumes, accessories,
backgrounds, shop previews): path flattening, mirroring about the puppet's
centre line, cutting shapes at a height and writing the SVG text.

Everything is on the puppet canvas (900 x 1800, x = 450 is her centre line)
unless a caller says otherwise. Paths use absolute M, L, Q, C and Z only.
"""
import math
import re

INK = "#3b2624"
LIT, SHADE = "#FFFFFF", "#D8D8D8"      # tinted cloth: multiplied by the shop colour
LIT2, SHADE2 = "#EEEEEE", "#C9C9C9"    # a second tinted cloth a step darker (trims)
SKIN, SKIN_SHADE = "#f7d9c4", "#eab7a0"
CANVAS = '<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1800" viewBox="0 0 900 1800">\n'


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pt(p):
    return f"{fmt(p[0])} {fmt(p[1])}"


# ---------------------------------------------------------------- parsing
def segments(d):
    """[(cmd, [points])] of an absolute path; the first entry is ('M', [p])."""
    toks = re.findall(r"[MLQCZ]|-?\d+(?:\.\d+)?", d)
    out, i, cmd = [], 0, None
    need = {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}
    while i < len(toks):
        if toks[i] in need:
            cmd = toks[i]
            i += 1
            if cmd == "Z":
                out.append(("Z", []))
                continue
        n = need[cmd]
        pts = [(float(toks[i + 2 * k]), float(toks[i + 2 * k + 1])) for k in range(n)]
        i += 2 * n
        out.append((cmd, pts))
        if cmd == "M":
            cmd = "L"
    return out


def flatten(d, step=7.0):
    """Point rings of a path (one list per subpath) and whether each is closed."""
    rings, cur, closed = [], [], []
    for cmd, ps in segments(d):
        if cmd == "M":
            if cur:
                rings.append(cur)
                closed.append(False)
            cur = [ps[0]]
        elif cmd == "L":
            cur.append(ps[0])
        elif cmd == "Z":
            rings.append(cur)
            closed.append(True)
            cur = []
        else:
            p0 = cur[-1]
            ctrl = [p0] + ps
            length = sum(math.dist(ctrl[k], ctrl[k + 1]) for k in range(len(ctrl) - 1))
            n = max(2, int(length / step))
            for k in range(1, n + 1):
                t = k / n
                if cmd == "Q":
                    a, b, c = ctrl
                    x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0]
                    y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1]
                else:
                    a, b, c, e = ctrl
                    x = (1 - t) ** 3 * a[0] + 3 * (1 - t) ** 2 * t * b[0] + 3 * (1 - t) * t * t * c[0] + t ** 3 * e[0]
                    y = (1 - t) ** 3 * a[1] + 3 * (1 - t) ** 2 * t * b[1] + 3 * (1 - t) * t * t * c[1] + t ** 3 * e[1]
                cur.append((x, y))
    if cur:
        rings.append(cur)
        closed.append(False)
    return rings, closed


def mirror_pt(p, axis=450):
    return (2 * axis - p[0], p[1])


def sym(half):
    """A closed path from the left half of a symmetric outline: `half` starts
    and ends on the centre line (or the start's mirror is joined by Z) and the
    right half is the same curve mirrored and walked back."""
    segs = segments(half)
    pts = [segs[0][1][0]]
    for cmd, ps in segs[1:]:
        pts.append(ps[-1])
    d = half
    for i in range(len(segs) - 1, 0, -1):
        cmd, ps = segs[i]
        prev = pts[i - 1]
        ctrl = ps[:-1][::-1]
        d += f" {cmd}" + " ".join(pt(mirror_pt(p)) for p in ctrl + [prev])
    return d + " Z"


def mirror_path(d, axis=450):
    out = []
    for cmd, ps in segments(d):
        out.append(cmd + " ".join(pt(mirror_pt(p, axis)) for p in ps))
    return " ".join(out)


def x_at(d, y):
    """The leftmost and rightmost x where the outline crosses height y."""
    rings, closed = flatten(d, 2.0)
    xs = []
    for r, c in zip(rings, closed):
        pts = r + ([r[0]] if c else [])
        for a, b in zip(pts, pts[1:]):
            if (a[1] - y) * (b[1] - y) <= 0 and a[1] != b[1]:
                xs.append(a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]))
    return (min(xs), max(xs)) if xs else None


# ---------------------------------------------------------------- cutting
def clip_ring(ring, y0, y1):
    """Sutherland-Hodgman against the band y0 <= y <= y1."""
    def clip(poly, inside, cross):
        out = []
        for i, cur in enumerate(poly):
            prev = poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at(yc):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yc - a[1]) / (b[1] - a[1]), yc)

    poly = clip(ring, lambda p: p[1] >= y0, at(y0)) if ring else []
    return clip(poly, lambda p: p[1] <= y1, at(y1)) if poly else []


def clip_line(points, y0, y1):
    """The runs of an open polyline inside the band."""
    runs, cur = [], []
    for i, p in enumerate(points):
        inside = y0 <= p[1] <= y1
        if i and ((points[i - 1][1] < y0) != (p[1] < y0) or (points[i - 1][1] > y1) != (p[1] > y1)):
            a = points[i - 1]
            for yc in (y0, y1):
                if (a[1] - yc) * (p[1] - yc) < 0:
                    q = (a[0] + (p[0] - a[0]) * (yc - a[1]) / (p[1] - a[1]), yc)
                    if cur:
                        cur.append(q)
                        runs.append(cur)
                        cur = []
                    else:
                        cur = [q]
        if inside:
            cur.append(p)
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        runs.append(cur)
    return [r for r in runs if len(r) > 1]


def poly_d(points, close=True):
    d = "M" + " L".join(pt(p) for p in points)
    return d + (" Z" if close else "")


# ---------------------------------------------------------------- writing
class Shape:
    """A filled shape with its outline, or (fill=None) an ink or shade line."""

    def __init__(self, d, fill=None, layer="main", outline=True, width=4, color=INK, holes=()):
        self.d, self.fill, self.layer, self.outline = d, fill, layer, outline
        self.width, self.color, self.holes = width, color, list(holes)

    def svg(self, band=None):
        rings, closed = flatten(self.d)
        ys = [p[1] for r in rings for p in r]
        if band and ys and (max(ys) < band[0] or min(ys) > band[1]):
            return ""
        if not self.holes and (not band or (min(ys) >= band[0] and max(ys) <= band[1])):
            return self.whole()
        band = band or (-1e9, 1e9)
        # a hole reaching past the shape would be filled by the even-odd rule
        hole_rings = [clip_ring(r, min(ys), max(ys)) for h in self.holes for r in flatten(h)[0]]
        hole_rings = [r for r in hole_rings if len(r) > 2]
        out = []
        stroke = (f'fill="none" stroke="{self.color}" stroke-width="{self.width}" '
                  'stroke-linejoin="round" stroke-linecap="round"')
        if self.fill is not None:
            fill_rings = rings + hole_rings
            if band:
                fill_rings = [clip_ring(r, *band) for r in fill_rings]
            fill_rings = [r for r in fill_rings if len(r) > 2]
            if fill_rings:
                rule = ' fill-rule="evenodd"' if self.holes else ""
                d = " ".join(poly_d(r) for r in fill_rings)
                out.append(f'  <path d="{d}" fill="{self.fill}"{rule}/>\n')
        if self.outline:
            lines = []
            for r, c in list(zip(rings, closed)) + [(h, True) for h in hole_rings]:
                if self.fill is not None and not c:
                    c = True  # a filled shape is outlined all round
                pts = r + ([r[0]] if c else [])
                if band:
                    lines += [poly_d(run, False) for run in clip_line(pts, *band)]
                else:
                    lines.append(poly_d(r, c))
            if lines:
                out.append(f'  <path d="{" ".join(lines)}" {stroke}/>\n')
        return "".join(out)


    def whole(self):
        """The shape as drawn, when no cut goes through it."""
        d = " ".join([self.d] + self.holes)
        rule = ' fill-rule="evenodd"' if self.holes else ""
        stroke = (f' stroke="{self.color}" stroke-width="{self.width}" stroke-linejoin="round" '
                  'stroke-linecap="round"') if self.outline else ""
        if self.fill is None:
            return f'  <path d="{d}" fill="none"{stroke}/>\n'
        return f'  <path d="{d}" fill="{self.fill}"{rule}{stroke}/>\n'


def line(d, color=INK, width=3, layer="main"):
    return Shape(d, None, layer, True, width, color)


def document(comment, body, size=(900, 1800)):
    w, h = size
    head = (CANVAS if size == (900, 1800) else
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
    return head + f"  <!-- {comment} -->\n" + body + "</svg>\n"
