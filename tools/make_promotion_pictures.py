# Makes the scenario catalogue's promotion pictures (tests/scenarios/catalogue/): a friendly slime on a
# pastel card. Run: python3 tools/make_promotion_pictures.py tests/scenarios/catalogue
import math, struct, zlib, sys

def png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x, y))
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(data)

def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))

def picture(path, w, h, top, bottom, slime, accent):
    cx, cy = w * 0.5, h * 0.58
    rx, ry = w * 0.34, h * 0.26 if h < w else h * 0.2
    def inside_blob(x, y):
        dx, dy = (x - cx) / rx, (y - cy) / ry
        # a dome: flat-ish bottom, round top
        if dy > 0:
            dy *= 1.6
        return dx * dx + dy * dy
    stars = [(w * 0.16, h * 0.18), (w * 0.84, h * 0.2), (w * 0.12, h * 0.78), (w * 0.88, h * 0.8)]
    def pix(x, y):
        c = mix(top, bottom, y / h)
        # rounded card edge
        r = min(w, h) * 0.08
        ex = max(r - x, 0, x - (w - 1 - r)); ey = max(r - y, 0, y - (h - 1 - r))
        if ex * ex + ey * ey > r * r:
            return (0, 0, 0, 0)
        for sx, sy in stars:
            d = math.hypot(x - sx, y - sy)
            a = math.atan2(y - sy, x - sx)
            if d < min(w, h) * 0.06 * (0.55 + 0.45 * math.cos(5 * a)):
                return accent + (255,)
        # soft shadow
        sd = ((x - cx) / (rx * 1.05)) ** 2 + ((y - (cy + ry * 0.62)) / (ry * 0.22)) ** 2
        b = inside_blob(x, y)
        if b <= 1.0:
            col = slime
            # highlight
            hd = ((x - (cx - rx * 0.4)) / (rx * 0.22)) ** 2 + ((y - (cy - ry * 0.45)) / (ry * 0.16)) ** 2
            if hd < 1:
                col = mix(col, (255, 255, 255), 0.7 * (1 - hd))
            col = mix(col, (255, 255, 255), 0.15 * b)
            # eyes
            for ex_ in (cx - rx * 0.3, cx + rx * 0.3):
                ed = math.hypot(x - ex_, y - (cy - ry * 0.05))
                if ed < rx * 0.12:
                    col = (60, 30, 80) if ed > rx * 0.04 or y > cy - ry * 0.08 else (255, 255, 255)
            # smile
            sm = math.hypot(x - cx, y - (cy + ry * 0.05))
            if rx * 0.18 < sm < rx * 0.24 and y > cy + ry * 0.12:
                col = (60, 30, 80)
            return col + (255,)
        if sd < 1:
            return mix(c, (120, 80, 120), 0.25 * (1 - sd)) + (255,)
        return c + (255,)
    png(path, w, h, pix)

out = sys.argv[1]
pink = ((255, 214, 236), (255, 180, 220)); sky = ((200, 236, 255), (150, 210, 250)); mint = ((214, 250, 225), (255, 240, 170))
picture(out + "/splash-unicorn.png", 360, 250, *pink, (235, 120, 210), (255, 210, 70))
picture(out + "/splash-mermaid.png", 360, 250, *sky, (60, 190, 210), (255, 255, 255))
picture(out + "/splash-butterfly.png", 360, 250, *mint, (150, 220, 80), (255, 150, 60))
picture(out + "/interstitial-unicorn.png", 480, 600, *pink, (235, 120, 210), (255, 210, 70))
picture(out + "/interstitial-butterfly.png", 480, 600, *mint, (150, 220, 80), (255, 150, 60))
picture(out + "/banner-unicorn.png", 480, 75, *pink, (235, 120, 210), (255, 210, 70))
