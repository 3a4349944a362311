"""A small RGBA pixel canvas with the drawing primitives every sprite family uses.

Colours are (r, g, b, a) tuples. Drawing with a colour whose alpha is below 255
blends over what is there; alpha 255 replaces. Coordinates are integers with
y growing downwards (image convention); anything off the canvas is clipped.
"""
import math

CLEAR = (0, 0, 0, 0)


def blend(dst, src):
    sa = src[3]
    if sa >= 255 or dst[3] == 0:
        return src
    if sa <= 0:
        return dst
    da = dst[3]
    out_a = sa + da * (255 - sa) // 255
    if out_a == 0:
        return CLEAR
    k = da * (255 - sa) // 255
    return (
        (src[0] * sa + dst[0] * k) // out_a,
        (src[1] * sa + dst[1] * k) // out_a,
        (src[2] * sa + dst[2] * k) // out_a,
        out_a,
    )


class Canvas:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    # --- pixels -----------------------------------------------------------
    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = y * self.w + x
            self.px[i] = c if c[3] >= 255 else blend(self.px[i], c)

    def copy(self):
        out = Canvas(self.w, self.h)
        out.px = list(self.px)
        return out

    # --- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, c):
        x, y, w, h = int(x), int(y), int(w), int(h)
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.w, x + w), min(self.h, y + h)
        for yy in range(y0, y1):
            for xx in range(x0, x1):
                self.set(xx, yy, c)

    def erase(self, x, y, w, h):
        """Clears a rectangle back to transparent."""
        for yy in range(max(0, int(y)), min(self.h, int(y + h))):
            for xx in range(max(0, int(x)), min(self.w, int(x + w))):
                self.px[yy * self.w + xx] = CLEAR

    def box(self, x, y, w, h, c):
        """Rectangle border one pixel thick."""
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def round_rect(self, x, y, w, h, r, c):
        """Filled rectangle with corners cut to radius r."""
        x, y, w, h = int(x), int(y), int(w), int(h)
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                dx = max(x + r - xx - 0.5, 0, xx + 0.5 - (x + w - r))
                dy = max(y + r - yy - 0.5, 0, yy + 0.5 - (y + h - r))
                if dx * dx + dy * dy <= r * r + 0.25:
                    self.set(xx, yy, c)

    def ellipse(self, cx, cy, rx, ry, c):
        """Filled ellipse around a (possibly fractional) centre."""
        if rx <= 0 or ry <= 0:
            return
        for yy in range(int(math.floor(cy - ry)), int(math.ceil(cy + ry)) + 1):
            for xx in range(int(math.floor(cx - rx)), int(math.ceil(cx + rx)) + 1):
                dx, dy = (xx + 0.5 - cx) / rx, (yy + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.set(xx, yy, c)

    def disc(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def ring(self, cx, cy, r_out, r_in, c):
        for yy in range(int(cy - r_out) - 1, int(cy + r_out) + 2):
            for xx in range(int(cx - r_out) - 1, int(cx + r_out) + 2):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                if r_in <= d <= r_out:
                    self.set(xx, yy, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        """Line of square stamps; width > 1 gives chunky limbs."""
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        off = (width - 1) // 2
        for i in range(steps + 1):
            t = i / steps
            x = int(round(x0 + (x1 - x0) * t))
            y = int(round(y0 + (y1 - y0) * t))
            if width == 1:
                self.set(x, y, c)
            else:
                self.rect(x - off, y - off, width, width, c)

    def poly(self, pts, c):
        """Filled polygon by even-odd scanlines, sampled at pixel centres."""
        ys = [p[1] for p in pts]
        n = len(pts)
        for yy in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
            sy = yy + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                for xx in range(int(math.ceil(xs[k] - 0.5)), int(math.floor(xs[k + 1] - 0.5)) + 1):
                    self.set(xx, yy, c)

    # --- shaded shapes (light comes from the top left) --------------------
    def ball(self, cx, cy, rx, ry, ramp, spot=True):
        """Ellipse in three tones of a ramp (dark, base, light): shadow crescent
        bottom right, highlight spot top left."""
        dark, base, light = ramp[0], ramp[1], ramp[2]
        self.ellipse(cx, cy, rx, ry, dark)
        self.ellipse(cx - rx * 0.12, cy - ry * 0.14, rx * 0.86, ry * 0.84, base)
        if spot and rx >= 3:
            self.ellipse(cx - rx * 0.38, cy - ry * 0.4, max(1.0, rx * 0.28), max(1.0, ry * 0.24), light)

    def slab(self, x, y, w, h, ramp, r=0):
        """Rectangle with light top edge and dark bottom/right edges."""
        dark, base, light = ramp[0], ramp[1], ramp[2]
        if r:
            self.round_rect(x, y, w, h, r, dark)
            self.round_rect(x, y, w - 1, h - 1, r, base)
            self.rect(x + r, y, max(0, w - 2 * r - 1), 1, light)
        else:
            self.rect(x, y, w, h, dark)
            self.rect(x, y, w - 1, h - 1, base)
            self.rect(x, y, w - 1, 1, light)

    # --- whole-canvas passes ------------------------------------------------
    def outline(self, c, diagonal=False):
        """Paints c on every clear pixel touching an opaque one: the dark rim
        that keeps sprites readable on any backdrop."""
        w, h, px = self.w, self.h, self.px
        solid = [p[3] > 40 for p in px]
        out = list(px)
        nbr = [(-1, 0), (1, 0), (0, -1), (0, 1)]
        if diagonal:
            nbr += [(-1, -1), (1, -1), (-1, 1), (1, 1)]
        for y in range(h):
            row = y * w
            for x in range(w):
                i = row + x
                if solid[i]:
                    continue
                for dx, dy in nbr:
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < w and 0 <= yy < h and solid[yy * w + xx]:
                        out[i] = c if px[i][3] == 0 else blend(px[i], c)
                        break
        self.px = out
        return self

    def blit(self, src, x, y, flip=False, alpha=1.0):
        for yy in range(src.h):
            for xx in range(src.w):
                p = src.px[yy * src.w + (src.w - 1 - xx if flip else xx)]
                if p[3]:
                    if alpha < 1.0:
                        p = (p[0], p[1], p[2], int(p[3] * alpha))
                    self.set(x + xx, y + yy, p)
        return self

    def flipped(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            out.px[y * self.w:(y + 1) * self.w] = row[::-1]
        return out

    def flipped_v(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            out.px[y * self.w:(y + 1) * self.w] = self.px[(self.h - 1 - y) * self.w:(self.h - y) * self.w]
        return out

    def map(self, fn):
        """Applies fn to every opaque pixel (tints, flashes, fades)."""
        self.px = [fn(p) if p[3] else p for p in self.px]
        return self

    def silhouette(self, c):
        return self.map(lambda p: (c[0], c[1], c[2], p[3] * c[3] // 255))

    def fade(self, k):
        return self.map(lambda p: (p[0], p[1], p[2], int(p[3] * k)))

    def shifted(self, dx, dy):
        out = Canvas(self.w, self.h)
        return out.blit(self, dx, dy)

    def rotated(self, deg):
        """Nearest-neighbour rotation about the centre (for spinning frames)."""
        out = Canvas(self.w, self.h)
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        cx, cy = self.w / 2, self.h / 2
        for y in range(self.h):
            for x in range(self.w):
                fx, fy = x + 0.5 - cx, y + 0.5 - cy
                sx = int(math.floor(ca * fx + sa * fy + cx))
                sy = int(math.floor(-sa * fx + ca * fy + cy))
                if 0 <= sx < self.w and 0 <= sy < self.h:
                    out.px[y * self.w + x] = self.px[sy * self.w + sx]
        return out

    def rows(self):
        out = []
        for y in range(self.h):
            row = bytearray()
            for p in self.px[y * self.w:(y + 1) * self.w]:
                row.extend(p if p[3] else CLEAR)
            out.append(bytes(row))
        return out
