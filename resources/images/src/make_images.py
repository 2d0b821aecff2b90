#!/usr/bin/env python3
"""Regenerates Tessel's pictures (resources/images/*.png).

The build embeds the PNG files; this script is only needed to change them. It draws
Tessel's own pictures from the SVG below and takes the rest from the Tango icon
library (Debian package tango-icon-theme), with rsvg-convert (librsvg2-bin) and
ImageMagick. See ../README for the origin of every picture.

    python3 resources/images/src/make_images.py [output folder]
"""
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TANGO = "/usr/share/icons/Tango"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.dirname(HERE)
WORK = None  # temporary folder of the intermediate files, set while the script runs
CONVERT = "/usr/bin/convert"  # ImageMagick itself, never a wrapper earlier on PATH

# Tango palette
BUTTER = ("#fce94f", "#edd400", "#c4a000")
ORANGE = ("#fcaf3e", "#f57900", "#ce5c00")
CHOC = ("#e9b96e", "#c17d11", "#8f5902")
SKY = ("#729fcf", "#3465a4", "#204a87")
SCARLET = ("#ef2929", "#cc0000", "#a40000")
ALU = ("#eeeeec", "#d3d7cf", "#babdb6", "#888a85", "#555753", "#2e3436")


def run(*args):
    subprocess.run(args, check=True)


def tango(size, name):
    """Path of a Tango icon: size "32x32" etc. or "scalable"; name "actions/exit"."""
    ext = "svg" if size == "scalable" else "png"
    path = os.path.join(TANGO, size, f"{name}.{ext}")
    if not os.path.exists(path):
        sys.exit(f"missing {path}: install tango-icon-theme")
    return path


def work(name):
    return os.path.join(WORK, name)


def svg(width, height, body, view=None):
    view = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="{view}">{body}</svg>')


def render(svg_text_or_path, width, height, out):
    """Renders an SVG text or file to a PNG of exactly width x height."""
    path = svg_text_or_path
    if svg_text_or_path.lstrip().startswith("<"):
        path = out + ".svg"
        with open(path, "w") as f:
            f.write(svg_text_or_path)
    run("rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, path)
    return out


def tango_variant(name, out_name, drop_labels=(), view_box=None):
    """Writes a copy of a Tango SVG without the layers/groups labelled drop_labels."""
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    for prefix, uri in (("xlink", "http://www.w3.org/1999/xlink"),
                        ("sodipodi", "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"),
                        ("inkscape", "http://www.inkscape.org/namespaces/inkscape"),
                        ("rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"),
                        ("cc", "http://creativecommons.org/ns#"),
                        ("dc", "http://purl.org/dc/elements/1.1/")):
        ET.register_namespace(prefix, uri)
    tree = ET.parse(tango("scalable", name))
    root = tree.getroot()
    label = "{http://www.inkscape.org/namespaces/inkscape}label"
    for parent in list(root.iter()):
        for child in list(parent):
            if child.get(label) in drop_labels:
                parent.remove(child)
    if view_box:
        root.set("viewBox", view_box)
        root.set("width", view_box.split()[2])
        root.set("height", view_box.split()[3])
    path = work(out_name + ".svg")
    tree.write(path)
    return path


def content_box(svg_path):
    """The drawn area of an SVG in its own units, as (x, y, w, h), measured on a large render."""
    big = render(svg_path, 960, 960, work("measure.png"))
    geometry = subprocess.run([CONVERT, big, "-format", "%@", "info:"], check=True,
                              capture_output=True, text=True).stdout
    w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", geometry).groups())
    scale = 48 / 960  # every Tango drawing is 48 units wide
    return x * scale, y * scale, w * scale, h * scale


def compose(out, width, height, *layers):
    """Stacks (png, x, y) layers on a transparent canvas."""
    args = [CONVERT, "-size", f"{width}x{height}", "xc:none"]
    for png, x, y in layers:
        args += [png, "-geometry", f"+{x}+{y}", "-composite"]
    run(*args, out)
    return out


def finish(png, name):
    """Writes the final picture as a plain 32-bit PNG without time stamps."""
    run(CONVERT, png, "-strip", "-define", "png:exclude-chunks=date,time", f"PNG32:{os.path.join(OUT, name)}")


# ---------------------------------------------------------------- shared drawings

def star_points(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(out)


def gradient(gid, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
            f'gradientUnits="{units}">{s}</linearGradient>')


def shadow(cx, cy, rx, ry, gid="shadow"):
    return (f'<radialGradient id="{gid}"><stop offset="0" stop-color="#000" stop-opacity="0.35"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>')


def gold_star(cx, cy, outer, gid, stroke_width=1.0):
    """Tango-style yellow star with a dark rim and an inner highlight."""
    inner = outer * 0.45
    hl = outer - 1.6 * stroke_width
    return (gradient(gid, [(0, "#fffbd0", 1), (0.45, BUTTER[0], 1), (1, BUTTER[1], 1)]) +
            f'<polygon points="{star_points(cx, cy, outer, inner)}" fill="url(#{gid})" '
            f'stroke="{BUTTER[2]}" stroke-width="{stroke_width}" stroke-linejoin="round"/>' +
            f'<polygon points="{star_points(cx, cy, hl, hl * 0.42)}" fill="none" stroke="#fff" '
            f'stroke-opacity="0.55" stroke-width="{stroke_width * 0.8}" stroke-linejoin="round"/>')


# The program's emblem: a star above the light curve it draws, in a night-sky tile
# (application icon and logo).
def emblem(size_units=32):
    s = size_units / 32
    curve = [(4, 20.5), (7, 21.5), (10, 24), (13, 26.5), (16, 27), (19, 25.5), (22, 22), (25, 20.5), (28, 20)]
    dots = "".join(f'<circle cx="{x * s}" cy="{y * s}" r="{1.35 * s}" fill="{ORANGE[0]}" '
                   f'stroke="{ORANGE[2]}" stroke-width="{0.6 * s}"/>' for x, y in curve)
    path = "M" + " ".join(f"{x * s},{y * s}" for x, y in curve)
    faint = "".join(f'<circle cx="{x * s}" cy="{y * s}" r="{r * s}" fill="#fff" fill-opacity="{o}"/>'
                    for x, y, r, o in ((25, 6, 0.8, 0.9), (6, 13, 0.6, 0.7), (27, 13, 0.5, 0.6), (21, 10, 0.5, 0.5)))
    return (gradient("sky", [(0, "#0b1a36", 1), (0.6, SKY[2], 1), (1, SKY[1], 1)]) +
            f'<rect x="{1.5 * s}" y="{1.5 * s}" width="{29 * s}" height="{29 * s}" rx="{4 * s}" '
            f'fill="url(#sky)" stroke="#0b1a36" stroke-width="{s}"/>' +
            f'<rect x="{2.5 * s}" y="{2.5 * s}" width="{27 * s}" height="{27 * s}" rx="{3 * s}" '
            f'fill="none" stroke="#fff" stroke-opacity="0.18" stroke-width="{s}"/>' + faint +
            f'<path d="{path}" fill="none" stroke="{ORANGE[0]}" stroke-opacity="0.45" stroke-width="{0.8 * s}"/>' +
            dots + gold_star(13 * s, 11 * s, 7.5 * s, "emblemstar", s))


# ---------------------------------------------------------------- Tessel's own drawings

def draw_app_icon():
    return render(svg(32, 32, emblem()), 32, 32, work("app_icon.png"))


def draw_logo():
    # 460 x 102: the emblem, the name and a light curve running under it, on a transparent
    # ground (the main window paints it on light grey).
    e = 96
    def brightness(phase):  # a pulsating star: quick rise, slow fall
        phase %= 1.0
        return phase / 0.2 if phase < 0.2 else 1 - (phase - 0.2) / 0.8

    scatter = (0.0, 1.2, -0.8, 0.5, -1.1, 0.9, -0.3, 0.7, -0.9, 0.2)
    curve = [(128 + i * 10.8, 97 - 22 * brightness(i / 13 + 0.5) + scatter[i % len(scatter)]) for i in range(31)]
    dots = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.4" fill="{ORANGE[0]}" stroke="{ORANGE[2]}"/>'
                   for x, y in curve)
    word = ('font-family="DejaVu Sans" font-weight="bold" font-size="66" letter-spacing="3"')
    body = (f'<g transform="translate(3,3)"><svg width="{e}" height="{e}" viewBox="0 0 {e} {e}">'
            f'{emblem(e)}</svg></g>' +
            gradient("word", [(0, SKY[1], 1), (1, "#0b1a36", 1)]) +
            f'<text x="124" y="60" {word} fill="#fff" fill-opacity="0.6" transform="translate(1.5,1.5)">Tessel</text>'
            f'<text x="124" y="60" {word} fill="url(#word)">Tessel</text>' + dots)
    return render(svg(460, 102, body), 460, 102, work("logo.png"))


def draw_star():
    body = shadow(16, 28.5, 12, 2.5) + gold_star(16, 15.5, 14.5, "star", 1.0)
    return render(svg(32, 32, body), 32, 32, work("star.png"))


def draw_charts():
    # A finder chart: black stars of several magnitudes, the variable ringed in red.
    stars = ((9, 8, 1.6), (21, 7, 1.1), (12, 21, 1.3), (22, 23, 1.9), (8, 15, 0.8), (24, 15, 0.9),
             (17, 26, 0.8), (10, 26, 1.0), (18, 9, 0.7))
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#000"/>' for x, y, r in stars)
    body = (gradient("paper", [(0, "#fff", 1), (1, ALU[1], 1)]) +
            shadow(16, 30, 13, 1.8) +
            '<rect x="3.5" y="1.5" width="25" height="28" fill="url(#paper)" stroke="' + ALU[3] + '"/>'
            '<rect x="4.5" y="2.5" width="23" height="26" fill="none" stroke="#fff"/>' + dots +
            f'<circle cx="16" cy="15.5" r="1.3" fill="#000"/>'
            f'<circle cx="16" cy="15.5" r="4" fill="none" stroke="{SCARLET[1]}" stroke-width="1.2"/>'
            f'<path d="M16,9.5v2.5M16,19v2.5M10,15.5h2.5M19.5,15.5h2.5" stroke="{SCARLET[1]}" stroke-width="1.2"/>')
    return render(svg(32, 32, body), 32, 32, work("charts.png"))


def draw_filter():
    body = (gradient("funnel", [(0, SKY[0], 1), (1, SKY[2], 1)], 0, 0, 1, 0) +
            gradient("rim", [(0, "#fff", 1), (1, SKY[0], 1)]) +
            shadow(16, 29, 8, 1.8) +
            f'<path d="M3.5,6.5 L28.5,6.5 L18.5,18.5 L18.5,28.5 L13.5,25.5 L13.5,18.5 Z" fill="url(#funnel)" '
            f'stroke="{SKY[2]}" stroke-linejoin="round"/>'
            f'<path d="M6.5,8.5 L25.5,8.5" stroke="#fff" stroke-opacity="0.5"/>'
            f'<path d="M14.5,19 L14.5,24.5" stroke="#fff" stroke-opacity="0.4"/>'
            f'<ellipse cx="16" cy="6.5" rx="12.5" ry="3" fill="url(#rim)" stroke="{SKY[2]}"/>' +
            gold_star(12, 4.5, 3.2, "s1", 0.6) + gold_star(20.5, 3.5, 2.6, "s2", 0.6))
    return render(svg(32, 32, body), 32, 32, work("filter.png"))


def draw_scope():
    # A white refractor on a wooden tripod, pointing up to the right.
    tube = (gradient("tube", [(0, "#fff", 1), (0.5, ALU[0], 1), (1, ALU[2], 1)]) +
            gradient("shield", [(0, ALU[4], 1), (1, ALU[5], 1)]) +
            f'<rect x="-9" y="-3" width="18" height="6" rx="1" fill="url(#tube)" stroke="{ALU[3]}"/>'
            f'<rect x="8" y="-3.8" width="6" height="7.6" rx="1" fill="url(#shield)" stroke="{ALU[5]}"/>'
            f'<rect x="-13" y="-1.6" width="4.5" height="3.2" fill="{ALU[4]}" stroke="{ALU[5]}" stroke-width="0.8"/>'
            f'<rect x="-8" y="-4" width="2.5" height="8" fill="{SKY[1]}" stroke="{SKY[2]}" stroke-width="0.8"/>'
            f'<path d="M-7,-1.8 H7" stroke="#fff" stroke-width="0.8" stroke-opacity="0.9"/>')
    legs = (f'<path d="M16,19 L7,30 M16,19 L16,30.5 M16,19 L25,30" stroke="{CHOC[2]}" stroke-width="2.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M16,19 L7,30 M16,19 L16,30.5 M16,19 L25,30" stroke="{CHOC[0]}" stroke-width="0.8" '
            f'stroke-linecap="round"/>')
    mount = f'<rect x="13.5" y="15.5" width="5" height="5" rx="1" fill="{ALU[4]}" stroke="{ALU[5]}"/>'
    body = (shadow(16, 30, 11, 1.6) + legs + mount +
            f'<g transform="translate(16.5,12.5) rotate(-32)">{tube}</g>')
    return render(svg(32, 32, body), 32, 32, work("scope.png"))


def draw_binoculars():
    body = (gradient("barrel", [(0, ALU[3], 1), (0.4, ALU[4], 1), (1, ALU[5], 1)], 0, 0, 1, 0) +
            f'<rect x="2.5" y="1.5" width="4" height="3" fill="{ALU[4]}" stroke="{ALU[5]}"/>'
            f'<rect x="9.5" y="1.5" width="4" height="3" fill="{ALU[4]}" stroke="{ALU[5]}"/>'
            f'<rect x="6.5" y="5.5" width="3" height="4" fill="{ALU[4]}" stroke="{ALU[5]}"/>'
            f'<rect x="0.5" y="4.5" width="7" height="11" rx="2" fill="url(#barrel)" stroke="{ALU[5]}"/>'
            f'<rect x="8.5" y="4.5" width="7" height="11" rx="2" fill="url(#barrel)" stroke="{ALU[5]}"/>'
            f'<rect x="1.5" y="12.5" width="5" height="2" fill="{SKY[0]}"/>'
            f'<rect x="9.5" y="12.5" width="5" height="2" fill="{SKY[0]}"/>'
            f'<path d="M2.5,6v5M10.5,6v5" stroke="#fff" stroke-opacity="0.45"/>')
    return render(svg(16, 16, body), 16, 16, work("bino.png"))


def draw_lcprops():
    # A small light-curve plot: axes and a curve of observations.
    pts = ((6, 8), (8, 7), (10, 8), (12, 11), (14, 15), (16, 16), (18, 13), (20, 9), (22, 7))
    dots = "".join(f'<rect x="{x - 1}" y="{y - 1}" width="2" height="2" fill="{SKY[1]}"/>' for x, y in pts)
    body = (gradient("plot", [(0, "#fff", 1), (1, ALU[0], 1)]) +
            f'<rect x="0.5" y="0.5" width="23" height="21" rx="1.5" fill="url(#plot)" stroke="{ALU[3]}"/>'
            f'<path d="M3.5,3 V18.5 H21" fill="none" stroke="{ALU[5]}"/>'
            f'<path d="M3,6.5h1M3,10.5h1M3,14.5h1M7.5,18v1M12.5,18v1M17.5,18v1" stroke="{ALU[5]}"/>' + dots)
    return render(svg(24, 22, body), 24, 22, work("lcprops.png"))


def draw_pencil():
    # Drawn along the x axis, then turned to point down to the left.
    pencil = (gradient("wood", [(0, CHOC[0], 1), (1, "#f3d6a8", 1)]) +
              gradient("body", [(0, BUTTER[0], 1), (0.5, ORANGE[0], 1), (1, ORANGE[1], 1)]) +
              f'<path d="M-11,0 L-6,-3.5 L-6,3.5 Z" fill="url(#wood)" stroke="{CHOC[2]}" stroke-width="0.9" '
              f'stroke-linejoin="round"/>'
              f'<path d="M-11,0 L-8.6,-1.7 L-8.6,1.7 Z" fill="{ALU[5]}"/>'
              f'<rect x="-6" y="-3.5" width="12" height="7" fill="url(#body)" stroke="{ORANGE[2]}" stroke-width="0.9"/>'
              f'<path d="M-6,0 H6" stroke="{ORANGE[2]}" stroke-width="0.6" stroke-opacity="0.6"/>'
              f'<rect x="6" y="-3.5" width="2.5" height="7" fill="{ALU[2]}" stroke="{ALU[4]}" stroke-width="0.9"/>'
              f'<rect x="8.5" y="-3.5" width="2.8" height="7" rx="1.2" fill="#f6a2a2" stroke="{SCARLET[2]}" '
              f'stroke-width="0.9"/>')
    body = shadow(12, 21.5, 8, 1.5) + f'<g transform="translate(12.5,11.5) rotate(-45)">{pencil}</g>'
    return render(svg(24, 24, body), 24, 24, work("pencil.png"))


# ---------------------------------------------------------------- pictures built from Tango

def single_user():
    """Tango's "system-users" without the person behind: one observer."""
    one = tango_variant("apps/system-users", "user", drop_labels=("cipek",))
    x, y, w, h = content_box(one)
    side = max(w, h) + 1
    return tango_variant("apps/system-users", "user", drop_labels=("cipek",),
                         view_box=f"{x + w / 2 - side / 2:.2f} {y + h - side + 0.5:.2f} {side:.2f} {side:.2f}")


def build_prop():
    person = render(single_user(), 28, 28, work("user28.png"))
    return compose(work("prop.png"), 32, 32, (person, 0, 1), (tango("16x16", "emblems/emblem-system"), 16, 16))


def build_user_glyph():
    return render(single_user(), 16, 16, work("user16.png"))


def build_new():
    star = render(svg(16, 16, gold_star(8, 8.5, 7.5, "newstar", 0.8)), 14, 14, work("newstar.png"))
    return compose(work("new.png"), 32, 32, (tango("32x32", "actions/document-new"), 0, 0), (star, 10, 12))


def draw_list():
    # A record list: blue header, rows alternating white and the lists' lavender.
    rows = "".join(f'<rect x="4" y="{9 + 4 * i}" width="24" height="4" fill="{"#ebedfe" if i % 2 else "#fff"}"/>'
                   f'<path d="M6,{11.5 + 4 * i}h5M13,{11.5 + 4 * i}h7M22,{11.5 + 4 * i}h4" stroke="{ALU[3]}"/>'
                   for i in range(5))
    body = (gradient("head", [(0, SKY[0], 1), (1, SKY[1], 1)]) +
            shadow(16, 30, 13, 1.8) +
            f'<rect x="3.5" y="3.5" width="25" height="26" fill="#fff" stroke="{ALU[3]}"/>' +
            f'<rect x="4" y="4" width="24" height="5" fill="url(#head)"/>' + rows +
            f'<path d="M4,9.5h24" stroke="{SKY[2]}" stroke-opacity="0.6"/>')
    return render(svg(32, 32, body), 32, 32, work("list.png"))


def build_browse():
    return compose(work("browse.png"), 32, 32, (draw_list(), 0, 0), (tango("22x22", "actions/system-search"), 11, 11))


def build_report():
    return compose(work("report.png"), 32, 32, (tango("32x32", "mimetypes/text-x-generic"), 0, 0),
                   (tango("22x22", "actions/mail-forward"), 10, 11))


def build_import():
    return compose(work("import.png"), 32, 32, (tango("32x32", "mimetypes/text-x-generic"), 5, 0),
                   (tango("22x22", "actions/go-next"), 0, 9))


def build_dslr():
    # The camera fills a 39 x 32 picture: crop Tango's drawing to the camera, keeping its proportions.
    camera = tango_variant("devices/camera-photo", "camera")
    x, y, w, h = content_box(camera)
    vw = max(w, h * 39 / 32)
    vh = vw * 32 / 39
    box = f"{x + w / 2 - vw / 2:.2f} {y + h / 2 - vh / 2:.2f} {vw:.2f} {vh:.2f}"
    return render(tango_variant("devices/camera-photo", "camera", view_box=box), 39, 32, work("dslr.png"))


def build_folder():
    return render(tango("scalable", "places/folder"), 21, 21, work("folder.png"))


def build_remarks_glyph():
    return compose(work("remarks16.png"), 18, 16, (tango("16x16", "apps/accessories-text-editor"), 1, 0))


PICTURES = [
    ("logo.png", draw_logo),
    ("app_icon.png", draw_app_icon),
    ("icon_exit.png", lambda: tango("32x32", "actions/system-log-out")),
    ("icon_prop.png", build_prop),
    ("icon_new.png", build_new),
    ("icon_browse.png", build_browse),
    ("icon_report.png", build_report),
    ("icon_update.png", lambda: tango("32x32", "apps/system-software-update")),
    ("icon_charts.png", draw_charts),
    ("icon_question.png", lambda: tango("32x32", "apps/help-browser")),
    ("icon_import.png", build_import),
    ("icon_language.png", lambda: tango("32x32", "apps/preferences-desktop-locale")),
    ("icon_users.png", lambda: tango("32x32", "apps/system-users")),
    ("icon_remarks.png", lambda: tango("32x32", "apps/accessories-text-editor")),
    ("icon_filter.png", draw_filter),
    ("icon_settings.png", lambda: tango("32x32", "categories/preferences-system")),
    ("icon_scope.png", draw_scope),
    ("icon_dslr.png", build_dslr),
    ("icon_star.png", draw_star),
    ("glyph_lcprops.png", draw_lcprops),
    ("glyph_folder.png", build_folder),
    ("glyph_file.png", lambda: tango("16x16", "mimetypes/text-x-generic")),
    ("glyph_bino.png", draw_binoculars),
    ("glyph_remarks.png", build_remarks_glyph),
    ("glyph_user.png", build_user_glyph),
    ("glyph_delete.png", lambda: tango("24x24", "places/user-trash")),
    ("glyph_edit.png", draw_pencil),
]

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tessel-images-") as WORK:
        for name, make in PICTURES:
            finish(make(), name)
            print(name)
