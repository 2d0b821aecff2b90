#!/usr/bin/env python3
"""Measures how long Tessel takes from launch to a painted main window.

Run it under an X server of its own, with a home that has been started in
before (its settings, database folder and observer), for example:

    xvfb-run -a -s '-screen 0 1600x1200x24' python3 tools/startup_time.py \\
        --home /tmp/tessel-home --runs 5 ./build/tessel

For each run it prints three times, in seconds after launch:
  shown    the main window is mapped (viewable) on the screen;
  painted  the main window shows more than its background (menu, toolbar);
  ready    the program has gone idle (no CPU time used for --idle seconds),
           that is, it waits in its event loop for the user.
The program is closed (SIGTERM) after each run. HOME, XDG_CONFIG_HOME and
XDG_DATA_HOME point into --home (config/ and data/ below it).
"""
import argparse
import ctypes
import ctypes.util
import os
import signal
import statistics
import subprocess
import sys
import time

X = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
X.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


X.XGetImage.restype = ctypes.POINTER(XImage)
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
X.XFree.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X.XCloseDisplay.argtypes = [ctypes.c_void_p]
ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
X.XSetErrorHandler.argtypes = [ERROR_HANDLER_TYPE]
X.XSetErrorHandler.restype = ctypes.c_void_p
ZPixmap = 2
IsViewable = 2

# Windows that vanish between two calls raise X errors; they are ignored.
ERROR_HANDLER = ERROR_HANDLER_TYPE(lambda d, e: 0)


def children(display, window):
    root = ctypes.c_ulong()
    parent = ctypes.c_ulong()
    kids = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_uint()
    if not X.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids),
                        ctypes.byref(count)):
        return []
    result = [kids[i] for i in range(count.value)]
    if kids:
        X.XFree(kids)
    return result


def name_of(display, window):
    name = ctypes.c_char_p()
    if X.XFetchName(display, window, ctypes.byref(name)) and name.value:
        text = name.value.decode("utf-8", "replace")
        return text
    return ""


def find_main_window(display, root, title):
    """The viewable window whose name holds `title` (searched two levels deep), or None."""
    for top in children(display, root):
        for window in [top] + children(display, top):
            if title in name_of(display, window):
                attributes = XWindowAttributes()
                if X.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and \
                        attributes.map_state == IsViewable:
                    return window, attributes
    return None


def painted(display, window, attributes):
    """True when the window holds more than a few colours along a few rows (text, icons)."""
    width = min(attributes.width, 400)
    height = min(attributes.height, 120)
    if width <= 0 or height <= 0:
        return False
    image = X.XGetImage(display, window, 0, 0, width, height, 0xFFFFFFFF, ZPixmap)
    if not image:
        return False
    pixels = image.contents
    step = max(1, pixels.bits_per_pixel // 8)
    data = ctypes.string_at(pixels.data, pixels.bytes_per_line * pixels.height)
    colours = {data[i:i + step] for i in range(0, len(data) - step + 1, step * 3)}
    X.XDestroyImage(image)
    return len(colours) > 8


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return None


def measure(program, env, title, idle, timeout):
    display = X.XOpenDisplay(None)
    if not display:
        sys.exit("startup_time: no X display (run it under xvfb-run)")
    X.XSetErrorHandler(ERROR_HANDLER)
    root = X.XDefaultRootWindow(display)
    if find_main_window(display, root, title):
        sys.exit("startup_time: a window titled like the program is already on this display")
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = drawn = None
    last_cpu = None
    last_change = start
    try:
        while time.monotonic() - start < timeout:
            now = time.monotonic()
            if process.poll() is not None:
                sys.exit(f"startup_time: the program ended at once (status {process.returncode})")
            if drawn is None:
                found = find_main_window(display, root, title)
                if found:
                    if shown is None:
                        shown = now - start
                    if painted(display, found[0], found[1]):
                        drawn = time.monotonic() - start
            cpu = cpu_seconds(process.pid)
            if cpu != last_cpu:
                last_cpu = cpu
                last_change = now
            elif drawn is not None and now - last_change >= idle:
                return shown, drawn, max(drawn, last_change - start)
            time.sleep(0.002)
        sys.exit("startup_time: no painted, idle main window within the time allowed")
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        X.XCloseDisplay(display)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--home", required=True, help="the home folder to start in (config/ and data/ below it)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--title", default="Tessel", help="text in the main window's title")
    parser.add_argument("--idle", type=float, default=0.3, help="seconds without CPU use that count as idle")
    parser.add_argument("--timeout", type=float, default=30)
    args = parser.parse_args()

    env = dict(os.environ)
    home = os.path.abspath(args.home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"))
    env.pop("TESSEL_CONFIG", None)
    results = []
    for run in range(args.runs):
        shown, drawn, ready = measure(args.program, env, args.title, args.idle, args.timeout)
        results.append((shown, drawn, ready))
        print(f"run {run + 1}: shown {shown:.3f} s, painted {drawn:.3f} s, ready {ready:.3f} s", flush=True)
        time.sleep(0.5)
    if len(results) > 1:
        for i, what in enumerate(("shown", "painted", "ready")):
            values = [r[i] for r in results]
            print(f"{what}: median {statistics.median(values):.3f} s, best {min(values):.3f} s, "
                  f"worst {max(values):.3f} s")


if __name__ == "__main__":
    main()
