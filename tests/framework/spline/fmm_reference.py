#!/usr/bin/env python3
"""Reference values for the spline tests, computed independently of the
program's elimination: the second derivatives M of the spline are solved
from the full linear system in exact rational arithmetic, with the end
conditions stated directly (the third derivative in each end interval equals
that of the cubic through the four end points, 6 times their third divided
difference; zero with three points). Prints the resampled points."""
from fractions import Fraction as F
import sys


def divided(xs, ys):
    """Highest divided difference of the points."""
    t = list(ys)
    n = len(xs)
    for level in range(1, n):
        t = [(t[i + 1] - t[i]) / (xs[i + level] - xs[i]) for i in range(n - level)]
    return t[0]


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for col in range(n):
        piv = next(r for r in range(col, n) if m[r][col] != 0)
        m[col], m[piv] = m[piv], m[col]
        for r in range(n):
            if r != col and m[r][col] != 0:
                f = m[r][col] / m[col][col]
                m[r] = [m[r][k] - f * m[col][k] for k in range(n + 1)]
    return [m[i][n] / m[i][i] for i in range(n)]


def spline(xs, ys):
    n = len(xs)
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    delta = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    a = [[F(0)] * n for _ in range(n)]
    b = [F(0)] * n
    for i in range(1, n - 1):
        a[i][i - 1] = h[i - 1]
        a[i][i] = 2 * (h[i - 1] + h[i])
        a[i][i + 1] = h[i]
        b[i] = 6 * (delta[i] - delta[i - 1])
    # (M2 - M1) / h1 = S''' in the first interval, likewise at the end.
    first = 6 * divided(xs[:4], ys[:4]) if n > 3 else F(0)
    last = 6 * divided(xs[-4:], ys[-4:]) if n > 3 else F(0)
    a[0][0], a[0][1], b[0] = F(-1), F(1), first * h[0]
    a[n - 1][n - 2], a[n - 1][n - 1], b[n - 1] = F(-1), F(1), last * h[n - 2]
    M = solve(a, b)

    def value(u):
        i = max(k for k in range(n - 1) if xs[k] <= u) if u >= xs[0] else 0
        i = min(i, n - 2)
        t0, t1 = u - xs[i], xs[i + 1] - u
        return (M[i] * t1 ** 3 + M[i + 1] * t0 ** 3) / (6 * h[i]) \
            + (ys[i] / h[i] - M[i] * h[i] / 6) * t1 + (ys[i + 1] / h[i] - M[i + 1] * h[i] / 6) * t0
    return value


def resample(points, m):
    points = sorted(points, key=lambda p: p[0])
    xs = [F(p[0]) for p in points]
    ys = [F(p[1]) for p in points]
    s = spline(xs, ys)
    step = (xs[-1] - xs[0]) / (m - 1)
    return [(xs[0] + i * step, s(xs[0] + i * step)) for i in range(m)]


CASES = {
    "irregular": ([("0", "0"), ("1", "2"), ("2.5", "1"), ("3", "3.5"), ("4.5", "2"), ("6", "0")], 11),
    "fan": ([("31", "655"), ("85", "658"), ("138", "653"), ("192", "641"), ("245", "621"),
             ("299", "593"), ("352", "558"), ("406", "515"), ("459", "464"), ("513", "406"),
             ("566", "340"), ("620", "266"), ("673", "185"), ("727", "96"), ("780", "0")], 7),
    "three": ([("0", "1"), ("2", "3"), ("5", "2")], 6),
}

if __name__ == "__main__":
    for name in sys.argv[1:] or CASES:
        pts, m = CASES[name]
        print(name)
        for x, y in resample([(F(a), F(b)) for a, b in pts], m):
            print(f"  {{{float(x)!r}, {float(y)!r}}},")
