#!/usr/bin/env python3
"""Draws the desktop's icons for Quenvar: the program and its three file types.

Run from the repository root (or pass the output folder):

    python3 tools/make_desktop_icons.py [OUT_DIR]

Writes OUT_DIR/hicolor/<N>x<N>/apps/org.quenvar.Quenvar.png and
OUT_DIR/hicolor/<N>x<N>/mimetypes/application-x-quenvar-{project,categories,design}.png
for the usual sizes, with the shapes and colours of tools/make_icons.py: the
program shows the menu's own disc icon, each file type a page with its emblem.
OUT_DIR defaults to packaging/linux/icons. Python 3 standard library only;
the output is the same on every run.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons as mi  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
APP_ID = "org.quenvar.Quenvar"


def page(c):
    """A white page with a folded corner and a grey edge."""
    edge = mi.rgb("8893a0")
    c.fill(mi.Polygon([(8, 2), (31, 2), (42, 13), (42, 46), (8, 46)]), edge)
    c.fill(mi.Polygon([(9.2, 3.2), (30.5, 3.2), (40.8, 13.5), (40.8, 44.8), (9.2, 44.8)]),
           mi.vgradient(mi.rgb("ffffff"), mi.rgb("e4e9ef"), 3, 45))
    c.fill(mi.Polygon([(30.5, 3.2), (30.5, 13.5), (40.8, 13.5)]), mi.rgb("c3ccd6"))


def file_icon(emblem):
    def draw(c):
        page(c)
        scale = 0.5
        c.transform(scale, 12.5, 17.5)
        c.begin()
        emblem(c)
        c.end()
        c.transform(1.0, 0.0, 0.0)
    return draw


def project_emblem(c):
    mi.rnv_icon(c)


def categories_emblem(c):
    mi.GLYPHS["tiles4"](c, None, None)


def design_emblem(c):
    blue = mi.col("blue")
    mi.GLYPHS["picture"](c, blue, mi.mix(blue, mi.WHITE, 0.45))
    c.fill(mi.Circle(32, 17, 4), mi.col("gold"))


ICONS = [
    ("apps", APP_ID, mi.rnv_icon),
    ("mimetypes", "application-x-quenvar-project", file_icon(project_emblem)),
    ("mimetypes", "application-x-quenvar-categories", file_icon(categories_emblem)),
    ("mimetypes", "application-x-quenvar-design", file_icon(design_emblem)),
]


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = argv[0] if argv else os.path.join(root, "packaging", "linux", "icons")
    for context, name, draw in ICONS:
        canvas = mi.Canvas()
        draw(canvas)
        for size in SIZES:
            # Large sizes need fewer samples per pixel for smooth edges.
            mi.SUB = 4 if size <= 64 else 2
            rgba = mi.to_rgba_bytes(mi.rasterise(canvas, size), size)
            path = os.path.join(out, "hicolor", "%dx%d" % (size, size), context, name + ".png")
            mi.write(path, mi.png_bytes(size, size, rgba))
    print("wrote %d icons below %s" % (len(ICONS) * len(SIZES), out))


if __name__ == "__main__":
    main(sys.argv[1:])
