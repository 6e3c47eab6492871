#!/usr/bin/python3
"""The graph pass's figure drawn with matplotlib (Agg), for comparison.

Draws the benchmark's problem (ten inequality constraints, 3 x1 + 2 x2 -> max)
as the program draws it at 684 x 595 pixels: dotted blue grid with tick labels,
axes with arrowheads and names, the ten constraint lines with their intercept
rings and labels, the shaded feasible region, the hatch strokes on the allowed
side of every line, the direction arrow, the level line and the optimum.
Everything that does not depend on the renderer (the scale, the feasible
polygon, the hatch strokes) is computed once, before the timing; each frame is
one full Agg render of the figure. Antialiasing is switched off, as in the
program, which also spares matplotlib some work.

Prints the mean milliseconds per frame on stdout ("ms/frame: 12.3").
"""
import argparse
import math
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.collections import LineCollection  # noqa: E402
from matplotlib.patches import Polygon  # noqa: E402

ROWS = [  # a1, a2, sign (+1 for >=, -1 for <=), b
    (1, 1, -1, 10), (1, 0, -1, 8), (0, 1, -1, 8), (2, 1, -1, 18), (1, 2, -1, 18),
    (1, -1, -1, 6), (-1, 1, -1, 6), (1, 1, 1, 2), (3, 1, 1, 3), (1, 3, 1, 3),
]
C = (3, 2)
OPTIMUM = (8.0, 2.0)
MONEY_GREEN = "#c0dcc0"


def auto_scale(w2, h2):
    m1 = max((abs(b / a1) for a1, a2, s, b in ROWS if a1), default=0)
    m2 = max((abs(b / a2) for a1, a2, s, b in ROWS if a2), default=0)
    sx = (w2 // 2) / m1 if m1 else 1.7e308
    sy = (h2 // 2) / m2 if m2 else 1.7e308
    s = min(sx, sy)
    return (w2 // 2) / 3.0 if s >= 1000 else s


def border_points(a1, a2, b, xr, yr):
    pts = []
    if a2:
        for x in (xr, -xr):
            y = (b - a1 * x) / a2
            if abs(y) <= yr:
                pts.append((x, y))
    if a1:
        for y in (yr, -yr):
            x = (b - a2 * y) / a1
            if abs(x) <= xr:
                pts.append((x, y))
    out = []
    for p in pts:
        if p not in out:
            out.append(p)
    return out[:2]


def feasible_polygon(xr, yr):
    poly = [(0, 0), (xr, 0), (xr, yr), (0, yr)]  # x1, x2 >= 0 within the view
    for a1, a2, s, b in ROWS:
        inside = (lambda p: a1 * p[0] + a2 * p[1] >= b) if s > 0 else (
            lambda p: a1 * p[0] + a2 * p[1] <= b)
        out = []
        for i, p in enumerate(poly):
            q = poly[(i + 1) % len(poly)]
            if inside(p):
                out.append(p)
            if inside(p) != inside(q):
                t = (b - a1 * p[0] - a2 * p[1]) / (a1 * (q[0] - p[0]) + a2 * (q[1] - p[1]))
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
        poly = out
    return poly


def hatch_strokes(scale, xr, yr):
    strokes = []
    for a1, a2, s, b in ROWS:
        pts = border_points(a1, a2, b, xr, yr)
        if len(pts) < 2:
            continue
        p1, p2 = sorted(pts)
        nx, ny = a1, a2
        norm = math.hypot(nx, ny)
        side = s  # the allowed side lies along +normal for >=, -normal for <=
        length = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        step = 7 / scale
        t = 0.0
        while t <= length:
            wx = p1[0] + (p2[0] - p1[0]) * t / length
            wy = p1[1] + (p2[1] - p1[1]) * t / length
            qx = wx + side * 10 / scale * nx / norm
            qy = wy + side * 10 / scale * ny / norm
            strokes.append([(wx, wy), (qx, qy)])
            t += step
    return strokes


def build_figure(width, height):
    w2, h2 = width // 2, height // 2
    scale = auto_scale(w2, h2)
    xr, yr = w2 / scale, h2 / scale
    fig = plt.figure(figsize=(width / 100, height / 100), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(-xr, xr)
    ax.set_ylim(-yr, yr)
    ax.axis("off")
    step = next((k for k in range(1, 31) if scale * k >= 25), 30)
    count = round(max(w2, h2) / (scale * step))
    for j in range(1, count + 1):
        for v in (-j * step, j * step):
            ax.axhline(v, color="blue", linestyle=":", linewidth=1, antialiased=False)
            ax.axvline(v, color="blue", linestyle=":", linewidth=1, antialiased=False)
            ax.text(v, 0, str(v), fontsize=8, va="top", ha="left", backgroundcolor="white")
            ax.text(5 / scale, v, str(v), fontsize=8, va="top", ha="left",
                    backgroundcolor="white")
    ax.add_patch(Polygon(feasible_polygon(xr, yr), closed=True, facecolor=MONEY_GREEN,
                         edgecolor="none", antialiased=False))
    ax.add_collection(LineCollection(hatch_strokes(scale, xr, yr), colors="blue", linewidths=1,
                                     antialiased=False))
    ax.annotate("", xy=(xr, 0), xytext=(-xr, 0),
                arrowprops=dict(arrowstyle="-|>", color="black", lw=3))
    ax.annotate("", xy=(0, yr), xytext=(0, -yr),
                arrowprops=dict(arrowstyle="-|>", color="black", lw=3))
    ax.text(xr - 20 / scale, 25 / scale, "x1", fontweight="bold", va="bottom")
    ax.text(15 / scale, yr - 2 / scale, "x2", fontweight="bold", va="top")
    for i, (a1, a2, s, b) in enumerate(ROWS):
        pts = border_points(a1, a2, b, xr, yr)
        if len(pts) == 2:
            ax.plot([pts[0][0], pts[1][0]], [pts[0][1], pts[1][1]], color="black", lw=2,
                    antialiased=False)
        letter = chr(65 + i)
        if a2:
            ax.plot([0], [b / a2], marker="o", mfc="none", mec="black", ms=6, antialiased=False)
            ax.text(-20 / scale, b / a2, letter + "1", color="red", fontweight="bold",
                    fontsize=8, va="top")
        if a1:
            ax.plot([b / a1], [0], marker="o", mfc="none", mec="black", ms=6, antialiased=False)
            ax.text(b / a1 - 3 / scale, 20 / scale, letter + "2", color="red",
                    fontweight="bold", fontsize=8, va="top")
    n = math.hypot(*C)
    r = min(w2, h2) / scale
    ax.annotate("", xy=(C[0] / n * r, C[1] / n * r), xytext=(0, 0),
                arrowprops=dict(arrowstyle="-|>", color="red", lw=2, fill=False))
    xs = [-xr, xr]
    ax.plot(xs, [OPTIMUM[1] - (x - OPTIMUM[0]) * C[0] / C[1] for x in xs], color="red", lw=2,
            antialiased=False)
    ax.plot([OPTIMUM[0]], [OPTIMUM[1]], marker="o", color="green", ms=6, antialiased=False)
    return fig


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--frames", type=int, default=40)
    ap.add_argument("--size", default="684x595")
    ap.add_argument("--save", help="also write the last frame as a PNG file")
    args = ap.parse_args()
    width, height = (int(v) for v in args.size.lower().split("x"))
    plt.rcParams["text.antialiased"] = False
    fig = build_figure(width, height)
    fig.canvas.draw()  # the first render sets up fonts and caches
    t0 = time.process_time()
    for _ in range(args.frames):
        fig.canvas.draw()
        fig.canvas.buffer_rgba()
    ms = (time.process_time() - t0) * 1000 / args.frames
    if args.save:
        fig.savefig(args.save, dpi=100)
    print(f"ms/frame: {ms:.3f}")


if __name__ == "__main__":
    main()
