#!/usr/bin/python3
"""Walks the program as a screen-reader user would: the accessibility tree
read through AT-SPI, every step taken by key presses alone.

Started under its own session bus (dbus-run-session); starts Xvfb, the AT-SPI
bus and the program itself. Fails on a nameless control, a visible text the
tree does not hold, a label that claims focus Tab never gives it, a wrong
enabled state, or a text of a long page that a reader never meets: Qt 6.4
leaves items outside the window out of the tree, so what a sighted learner
scrolls to must be reached by Tab, which scrolls it into view. Long pages are
checked so at desktop and phone sizes.
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77

try:
    import pyatspi
    from gi.repository import Gio, GLib
except ImportError:
    print("SKIP: python3-pyatspi is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIP)

for tool in ("Xvfb", "xdotool"):
    if not shutil.which(tool):
        print(f"SKIP: {tool} is not installed (scripts/install-deps.sh installs it)")
        sys.exit(SKIP)
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
if not os.path.exists(BUS_LAUNCHER):
    print("SKIP: at-spi2-core is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIP)

# Roles a learner operates: each needs a name.
OPERABLE = {"push button", "link", "list item", "check box", "radio button", "toggle button", "menu item",
            "page tab", "scroll bar", "slider", "spin button", "combo box", "list", "dialog"}
TEXT_ROLES = {"label", "static", "text", "paragraph", "heading"}
# What a reader says aloud on a page: its texts, pictures and controls.
READ_ROLES = (TEXT_ROLES | OPERABLE | {"image"}) - {"scroll bar", "page tab", "dialog"}
# Window sizes a long page is read at (the design size and a phone held upright).
SIZES = {"desktop": (1280, 800), "phone": (390, 844), "small": (300, 300)}
RULE_SIZES = ("desktop", "phone")

failures = []
started = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - started:6.1f}s] {message}", flush=True)


def fail(message):
    log("FAIL: " + message)
    failures.append(message)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def grab_screen(display, path):
    """The whole X screen as a PNG, through libX11 alone (no image tools needed)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        raise OSError(f"cannot open display {display}")
    try:
        width, height = x11.XDisplayWidth(connection, 0), x11.XDisplayHeight(connection, 0)
        image = x11.XGetImage(connection, x11.XDefaultRootWindow(connection), 0, 0, width, height, 0xFFFFFFFF, 2)
        if not image or image.contents.bits_per_pixel != 32:
            raise OSError("unexpected screen format")
        info = image.contents
        raw = ctypes.string_at(info.data, info.bytes_per_line * height)
    finally:
        x11.XCloseDisplay(connection)
    rows = bytearray()
    for y in range(height):
        line = raw[y * info.bytes_per_line:y * info.bytes_per_line + 4 * width]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += b"\0" + rgb

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))


class Node:
    """One accessible object, read once."""

    def __init__(self, acc, depth):
        self.acc = acc
        self.depth = depth
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.showing = states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)
        self.enabled = states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SENSITIVE)
        self.focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        self.checked = states.contains(pyatspi.STATE_CHECKED)

    def __repr__(self):
        flags = ("" if self.enabled else " disabled") + (" focused" if self.focused else "")
        return f"{self.role} '{self.name}'{flags}"


class NotOnBus(Exception):
    pass


class Walk:
    def __init__(self, args):
        self.args = args
        self.tmp = tempfile.mkdtemp(prefix="kavrelin-a11y-")
        self.procs = []
        self.shots = args.screenshots
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)

    # --- set-up -------------------------------------------------------------
    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x860x24", "-nolisten", "tcp"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.procs.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        self.procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wait_for_registry()
        self.before_program()
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QUICK_BACKEND": "software",
            "HOME": self.tmp,
            "XDG_DATA_HOME": os.path.join(self.tmp, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "cache"),
        })
        self.program = subprocess.Popen([self.args.program], env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.tmp, "program.log"), "w"))
        self.procs.append(self.program)
        self.app = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and self.app is None:
            # The desktop's list of programs grows through bus signals, which
            # only arrive while the main loop turns.
            context = GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(i)
                try:
                    if candidate is not None and candidate.get_process_id() == self.program.pid:
                        self.app = candidate
                except Exception:
                    pass
            time.sleep(0.3)
        if self.app is None:
            raise NotOnBus()
        log(f"program on the bus, display {self.display}")

    # A listener that must be up before the program starts (a screen reader).
    def before_program(self):
        pass

    # Both this reader and the program must find the accessibility bus and
    # its registry up: one that looks too early falls back to the session
    # bus or misses the registry, and the two never meet.
    def wait_for_registry(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        deadline = time.monotonic() + 20
        while True:
            try:
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
                if reply.unpack()[0]:
                    pyatspi.Registry.getDesktop(0).childCount
                    return
            except GLib.Error:
                pass
            if time.monotonic() > deadline:
                raise NotOnBus()
            time.sleep(0.1)

    def stop(self):
        for proc in reversed(self.procs):
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- reading ------------------------------------------------------------
    def nodes(self):
        found = []

        def visit(acc, depth):
            try:
                node = Node(acc, depth)
            except Exception:
                return
            if not node.showing and depth > 1:
                return
            found.append(node)
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                if child is not None:
                    visit(child, depth + 1)

        visit(self.app, 0)
        return found

    def wait_for(self, predicate, what, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            nodes = self.nodes()
            if predicate(nodes):
                return nodes
            if time.monotonic() > deadline:
                fail(f"timed out waiting for {what}; tree: {nodes}")
                raise RuntimeError("walk stopped")
            time.sleep(0.2)

    @staticmethod
    def named(nodes, name, role=None):
        return [n for n in nodes if n.name == name and (role is None or n.role == role)]

    @staticmethod
    def focused(nodes):
        hits = [n for n in nodes if n.focused and n.role not in ("frame", "window", "filler", "page tab", "panel")]
        return hits[-1] if hits else None

    # The checks every screen passes.
    # `stops`: the page's texts are Tab stops while a reader listens; its
    # reach_rule checks that Tab really reaches each one.
    def check(self, screen, texts=(), title=None, stops=False):
        nodes = self.wait_for(lambda ns: all(any(t in n.name for n in ns) for t in texts)
                              and (title is None or self.named(ns, title)),
                              f"the texts of {screen}", timeout=15)
        for node in nodes:
            if node.role in OPERABLE and not node.name.strip():
                fail(f"{screen}: nameless {node.role} (description '{node.description}')")
            # Qt 6.4 calls every Label focusable; our texts to read are
            # paragraphs and headings, whose stops reach_rule checks.
            if node.role in ("label", "static") and node.focusable and not stops:
                fail(f"{screen}: the label '{node.name}' claims to be focusable")
        pages = [n for n in nodes if n.role == "page tab"]
        if title is not None and not any(p.name == title for p in pages):
            fail(f"{screen}: no page named '{title}' (pages: {pages})")
        self.shot(screen)
        log(f"{screen}: {len(nodes)} items checked")
        return nodes

    def expect_enabled(self, nodes, name, enabled, screen):
        hits = self.named(nodes, name)
        if not hits:
            fail(f"{screen}: no item '{name}'")
        elif hits[0].enabled != enabled:
            fail(f"{screen}: '{name}' reported {'enabled' if hits[0].enabled else 'disabled'}")

    # --- acting -------------------------------------------------------------
    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)

    def tab_to(self, predicate, what, limit=60, back=False):
        for _ in range(limit):
            node = self.focused(self.nodes())
            if os.environ.get("WALK_DEBUG"):
                log(f"focus: {node}")
            if node is not None and predicate(node):
                return node
            self.keys("shift+Tab" if back else "Tab")
        fail(f"Tab never reaches {what}")
        raise RuntimeError("walk stopped")

    def window(self):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)],
                             capture_output=True, text=True).stdout.split()
        if not ids:
            raise RuntimeError("the program's window is not found")
        return ids[0]

    def resize(self, size):
        width, height = SIZES[size]
        subprocess.run(["xdotool", "windowsize", self.window(), str(width), str(height)], check=True)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            frames = [n for n in self.nodes() if n.role == "frame"]
            if frames:
                extent = frames[0].acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if (extent.width, extent.height) == (width, height):
                    break
            time.sleep(0.2)
        else:
            fail(f"the window never took the {size} size {width}x{height}")
        self.size = size
        time.sleep(0.5)

    def frame_extents(self):
        frames = [n for n in self.nodes() if n.role == "frame"]
        return frames[0].acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    @staticmethod
    def read_texts(nodes):
        return {n.name.strip() for n in nodes if n.role in READ_ROLES and n.name.strip()}

    # The texts in the tree now, and the focused item (the last in reading
    # order, as focused() takes it): role, name and state alone, as a long
    # page is read many times over.
    def texts_now(self):
        found = set()
        hits = []

        def visit(acc, depth):
            try:
                states = acc.getState()
                if depth > 1 and not (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)):
                    return
                role = acc.getRoleName()
                if role in READ_ROLES:
                    name = (acc.name or "").strip()
                    if name:
                        found.add(name)
                if states.contains(pyatspi.STATE_FOCUSED) and role not in ("frame", "window", "filler", "page tab",
                                                                            "panel"):
                    hits.append((acc, depth))
                for i in range(acc.childCount):
                    child = acc.getChildAtIndex(i)
                    if child is not None:
                        visit(child, depth + 1)
            except Exception:
                return

        visit(self.app, 0)
        return found, (Node(*hits[-1]) if hits else None)

    def wheel(self, x, y, button, turns):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(turns), "--delay", "30",
                        str(button)], check=True)
        time.sleep(0.6)  # the flick that follows a wheel turn

    # Everything a sighted learner can scroll to: the page from top to
    # bottom, a few wheel turns at a time, at the point (fx, fy) of the window.
    def scroll_sweep(self, fx=0.3, fy=0.5):
        frame = self.frame_extents()
        x, y = frame.x + int(fx * frame.width), frame.y + int(fy * frame.height)
        self.wheel(x, y, 4, 60)
        seen = set()
        last = None
        still = 0
        for _ in range(80):
            texts = self.texts_now()[0]
            seen |= texts
            still = still + 1 if texts == last else 0
            if still >= 2:
                break
            last = texts
            self.wheel(x, y, 5, 4)
        self.wheel(x, y, 4, 60)
        return seen

    # Everything a reader meets by Tab alone, once round the page from the
    # control `anchor` names. Each focused item must be inside the window.
    def tab_sweep(self, screen, anchor, limit=250):
        self.tab_to(lambda n: n.name == anchor, f"'{anchor}'")
        frame = self.frame_extents()
        seen = set()
        focused = []
        for step in range(limit):
            self.keys("Tab")
            texts, focus = self.texts_now()
            seen |= texts
            if focus is not None:
                if focus.name == anchor:
                    break
                focused.append(focus)
                extent = focus.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if (extent.y + extent.height <= frame.y or extent.y >= frame.y + frame.height
                        or extent.height <= 0):
                    fail(f"{screen}: Tab leaves '{focus.name}' outside the window")
        else:
            fail(f"{screen}: Tab does not come round within {limit} steps")
        return seen, focused

    # The rule for long pages: at this size, every text the page holds at
    # some scroll position is met by Tab alone, every text that takes focus
    # is reached, and the texts the program itself says the page holds
    # (`expected`, its own model's lines) are all met.
    def reach_rule(self, screen, anchor, expected=(), fx=0.3):
        screen = f"{screen} ({self.size})"
        scrolled = self.scroll_sweep(fx)
        read, focused = self.tab_sweep(screen, anchor)
        self.shot(screen)
        for text in sorted(scrolled - read):
            fail(f"{screen}: '{text}' is on the page but never met by Tab")
        for text in expected:
            if not any(text in t for t in read):
                fail(f"{screen}: '{text}' is never met by Tab (seen by scrolling: {any(text in t for t in scrolled)})")
        reached = {(n.role, n.name) for n in focused}
        for node in self.nodes():
            if node.role in TEXT_ROLES and node.focusable and (node.role, node.name) not in reached:
                fail(f"{screen}: the text '{node.name}' claims focus Tab never gives it")
        log(f"{screen}: {len(scrolled)} texts by scrolling, {len(read)} met by Tab over {len(focused)} stops")
        return read

    # The rule at both sizes; the window ends at the desktop size again.
    def reach_rule_sizes(self, screen, anchor, expected=(), fx=0.3):
        read = set()
        for size in RULE_SIZES:
            self.resize(size)
            read |= self.reach_rule(screen, anchor, expected, fx)
        self.resize("desktop")
        return read

    # The smallest window still lays out: a picture of it, and no binding
    # loop in the program's log (checked at the end of the walk).
    def small_window(self, screen):
        self.resize("small")
        time.sleep(0.5)
        self.shot(f"{screen} 300x300")
        self.resize("desktop")

    def program_log(self):
        try:
            with open(os.path.join(self.tmp, "program.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def shot(self, screen):
        if not self.shots:
            return
        name = "".join(c if c.isalnum() else "-" for c in screen)
        path = os.path.join(self.shots, f"{len(os.listdir(self.shots)):02d}-{name}.png")
        try:
            grab_screen(self.display, path)
        except OSError as error:
            log(f"no screenshot of {screen}: {error}")

    # --- the walk -----------------------------------------------------------
    def run(self):
        # WALK_PARTS=overview,progress,quiz walks only those (and the way to them).
        parts = set(filter(None, os.environ.get("WALK_PARTS", "").split(","))) or {
            "card", "overview", "progress", "modes", "levels", "quiz", "puzzle"}
        self.welcome()
        if "card" in parts:
            self.card()
        self.overview(rule="overview" in parts)
        if "progress" in parts:
            self.progress()
        if "modes" in parts:
            self.modes()
        if "levels" in parts:
            for level in range(1, 5):
                self.level(level)
        if "quiz" in parts:
            self.quiz()
        if "puzzle" in parts:
            self.puzzle()

    def welcome(self):
        nodes = self.check("welcome", ["Buchstabenkarten"])
        texts = [n for n in nodes if n.role in TEXT_ROLES and n.name.strip()]
        if len(texts) < 3:
            fail(f"welcome: title, motto and introduction missing from the tree ({texts})")
        cards = [n for n in nodes if n.role == "push button" and n.name.startswith("Karte ")]
        if not cards:
            fail("welcome: no letter card in the tree")
        self.welcome_title = next((p.name for p in nodes if p.role == "page tab"), "")
        if not self.welcome_title:
            fail("welcome: the page has no name")

    def card(self):
        self.tab_to(lambda n: n.role == "list" and n.name == "Buchstabenkarten"
                    or n.role == "push button" and n.name.startswith("Karte "), "the card strip")
        self.keys("Right", "Return")
        nodes = self.wait_for(lambda ns: any(n.role == "page tab" and n.name.startswith("Karte ") for n in ns),
                              "the card detail")
        title = next(n.name for n in nodes if n.role == "page tab" and n.name.startswith("Karte "))
        self.check("card detail", [title], title=title)
        if not any(n.role == "image" and n.name == title for n in nodes):
            fail("card detail: the card picture is not named")
        self.keys("Escape")
        self.wait_for(lambda ns: not any(n.role == "page tab" and n.name.startswith("Karte ") for n in ns),
                      "the way back from the card")

    def overview(self, rule=True):
        self.tab_to(lambda n: n.role == "push button" and not n.name.startswith("Karte "), "the levels button")
        self.keys("Return")
        self.check("overview", ["Dieser Kurs umfasst aktuell vier Level", "In Level 1-3 sind die Abfragen",
                                "Level 1"], title="Training-Level", stops=True)
        # The links and the closing line sit below the fold of the window:
        # Tab to a link scrolls them into view.
        self.tab_to(lambda n: n.role == "link" and "Anleitung" in n.name, "the manual link")
        nodes = self.check("overview link focus", ["Bist Du bereit?"], title="Training-Level", stops=True)
        links = [n for n in nodes if n.role == "link"]
        if len(links) != 2:
            fail(f"overview: expected two document links, found {links}")
        if rule:
            self.reach_rule_sizes("overview", "hier: Anleitung zu dieser Lern-App", [
                "Dieser Kurs umfasst aktuell vier Level", "In Level 1-3 sind die Abfragen",
                "Zur Unterstützung findest Du hier eine Anleitung", "hier: Anleitung zu dieser Lern-App",
                "hier: Gesamtübersicht der hebr. Buchstaben", "Bist Du bereit? Los geht’s!"]
                + [f"Level {level}" for level in range(1, 5)])

    def progress(self):
        self.tab_to(lambda n: n.role == "push button" and n.name == "Lernstand", "the button 'Lernstand'")
        self.keys("Return")
        nodes = self.check("progress", ["Was Du schon kannst", "Aleph, Lat. Buchstabe: "], title="Lernstand", stops=True)
        names = [n.name for n in nodes]
        if any(names.count(name) > 1 and name.strip() for name in ("✓", "·", "Aleph")):
            fail("progress: a cell's drawing is read besides the cell's own name")
        # The card box's five bars and the exams list sit far below the fold.
        self.reach_rule_sizes("progress", "Fortschritt zurücksetzen", [f"Fach {box}: " for box in range(1, 6)] + ["Prüfung"])
        self.confirmation("Fortschritt zurücksetzen", "progress reset",
                          ["Fortschritt zurücksetzen?", "Alle Antworten, besten Ergebnisse"])
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview after the progress page")

    # A button that asks first: its dialog takes the keys, is read whole,
    # and Escape leaves it without doing anything.
    def confirmation(self, button, screen, texts):
        self.tab_to(lambda n: n.role == "push button" and n.name == button, f"the button '{button}'")
        self.keys("Return")
        self.check(f"{screen} dialog", texts, stops=True)
        # The keys move in once the dialog has opened (after its transition).
        deadline = time.monotonic() + 5
        while True:
            focus = self.focused(self.nodes())
            if focus is not None and focus.name in ("Abbrechen", "Zurücksetzen"):
                break
            if time.monotonic() > deadline:
                fail(f"{screen} dialog: the keys stay behind the dialog (focus on {focus})")
                break
            time.sleep(0.2)
        self.keys("Escape")
        self.wait_for(lambda ns: not any(texts[0] in n.name for n in ns if n.role in TEXT_ROLES | {"dialog", "alert"}),
                      f"the way out of the {screen} dialog")
        # The dialog fades out; the keys must be back on the page by the time
        # it is gone, however slowly the program runs. A reader notices only
        # focus that never comes back.
        deadline = time.monotonic() + 5
        focus = self.focused(self.nodes())
        while focus is None and time.monotonic() < deadline:
            time.sleep(0.2)
            focus = self.focused(self.nodes())
        if focus is None:
            fail(f"{screen} dialog: no focus once it is closed")
        elif focus.name != button:
            fail(f"{screen} dialog: the keys land on '{focus.name}', not on '{button}' that opened it")

    def modes(self):
        self.tab_to(lambda n: n.role == "push button" and n.name == "Training/Prüfung", "the button 'Training/Prüfung'")
        self.keys("Return")
        nodes = self.check("mode selection", ["Training", "Prüfung", "Start"], title="Training/Prüfung")
        self.expect_enabled(nodes, "Start", False, "mode selection")
        # Training opens its own choices: the kind and the aspects.
        self.tab_to(lambda n: n.role == "radio button" and n.name == "Training", "the choice 'Training'")
        self.keys("space")
        nodes = self.check("mode selection, training", ["3er Oktaven", "Zettelkasten"], title="Training/Prüfung")
        radios = [n.name for n in nodes if n.role == "radio button"]
        if not {"Training", "3er Oktaven", "Zettelkasten", "Prüfung"} <= set(radios):
            fail(f"mode selection: the choices are not radio buttons ({radios})")
        if not any(n.name == "Training" and n.checked for n in nodes if n.role == "radio button"):
            fail("mode selection: 'Training' is not reported chosen")
        self.tab_to(lambda n: n.role == "push button" and n.name == "Optionen", "the button 'Optionen'")
        self.keys("Return")
        self.check("options", ["Karten pro Sitzung", "Neue Karten pro Tag"], title="Optionen")
        # The aspects, the reset and "Über" with its fonts run below the fold.
        self.reach_rule_sizes("options", "Zettelkasten zurücksetzen", [
            "Zettelkasten", "Karten pro Sitzung", "Neue Karten pro Tag", "Weitere Aspekte im Zettelkasten",
            "Bedeutung und Wert wählst Du", "Über", "Schriften"])
        self.confirmation("Zettelkasten zurücksetzen", "card box reset",
                          ["Zettelkasten zurücksetzen?", "Alle Karten des Zettelkastens"])
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training/Prüfung", "page tab"), "the mode page after the options")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview after the mode page")

    def level(self, level):
        nodes = self.nodes()
        buttons = [n for n in nodes if n.role == "push button" and n.name.startswith(f"Level {level}")]
        if not buttons:
            fail(f"overview: no button for level {level} ({nodes})")
            return
        label = buttons[0].name
        self.tab_to(lambda n: n.name == label, f"the button '{label}'")
        self.shot(f"overview level {level} focus")
        self.keys("Return")
        if level == 4:
            self.check("letter grid", ["Puzzle-Spiel", "harmonikaler Oktavenstruktur", "Puzzle zum Buchstaben Aleph"],
                       title="Puzzle-Spiel")
            if any("Puzzle zum Buchstaben" in n.name and any("\u0590" <= c <= "\u05ff" for c in n.name)
                   for n in self.nodes()):
                fail("letter grid: Hebrew in a name instead of the letter's German name")
        else:
            nodes = self.check(f"level {level} menu", ["Training"])
            pages = [n.name for n in nodes if n.role == "page tab" and n.name]
            if not pages:
                fail(f"level {level} menu: the page has no name")
            self.tab_to(lambda n: n.role == "push button" and n.name != "Zurück", f"a sublevel of level {level}")
            self.shot(f"level {level} sublevel focus")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview again")

    def quiz(self):
        self.tab_to(lambda n: n.role == "push button" and n.name.startswith("Level 1"), "level 1")
        self.keys("Return")
        self.check("level 1 menu again", ["Training"])
        sublevel = self.tab_to(lambda n: n.role == "push button" and n.name != "Zurück", "the first sublevel")
        self.keys("Return")
        nodes = self.wait_for(lambda ns: self.named(ns, "Weiter"), "the first quiz unit", timeout=30)
        units = 0
        wrong = 0
        mistakes = set()
        while True:
            screen = f"quiz unit {units + 1}"
            first = units == 0
            if first:
                self.small_window("quiz unit")
                nodes = self.check(screen, ["Aufgabe: ", "Weiter"])
                if not any(n.name.startswith("Frage 1 von ") and "Aufgabe: " in n.name for n in nodes):
                    fail(f"{screen}: the question is not in the tree")
            # The question's stop says its number and the task.
            progress = [n.name for n in nodes if n.name.startswith("Frage ") and "Aufgabe: " in n.name]
            self.expect_enabled(nodes, "Weiter", False, screen)
            self.keys("1")
            nodes = self.wait_for(lambda ns: any(n.name.endswith("Weiter") and n.enabled for n in ns)
                                  or any(n.name.startswith("Zurück zur Übersicht") for n in ns),
                                  f"{screen}: Weiter enabled after an answer")
            chips = [n for n in nodes if n.role == "push button" and n.description.startswith("Taste ")]
            chosen = [n.name[:-len(", falsch")] for n in chips if n.name.endswith(", falsch")]
            right = [n.name[:-len(", richtige Antwort")] for n in chips if n.name.endswith(", richtige Antwort")]
            # "Frage 3 von 48. Aufgabe: Gimel." (a level 1 quiz has no further tasks)
            task = next((n.name.split("Aufgabe: ", 1)[1].removesuffix(".") for n in nodes
                         if n.name.startswith("Frage ") and "Aufgabe: " in n.name), "")
            if chosen:
                wrong += 1
                mistakes.add(f"Frage {task}, Deine Antwort {chosen[0]}, richtig {right[0] if right else ''}")
            if first:
                if not any(n.name.endswith((", richtig", ", falsch")) for n in chips):
                    fail(f"{screen}: the chosen chip does not say its verdict ({chips})")
                # The keys are on "Weiter" at once, which says the verdict first.
                focus = self.focused(self.nodes())
                if focus is None or not focus.name.endswith("Weiter") or not focus.name.startswith(("Richtig", "Falsch")):
                    fail(f"{screen}: after the answer the keys are on {focus}, not on 'Weiter' with the verdict")
                self.tab_to(lambda n: n.name.endswith("Weiter"), "Weiter")
                self.shot("quiz weiter focus")
            self.keys("Return")
            units += 1
            nodes = self.wait_for(lambda ns: any(n.name.startswith("Zurück zur Übersicht") for n in ns)
                                  or [n.name for n in ns if n.name.startswith("Frage ") and "Aufgabe: " in n.name] != progress,
                                  f"{screen}: the next unit")
            if any(n.name.startswith("Zurück zur Übersicht") for n in nodes):
                break
        log(f"quiz over after {units} units")
        nodes = self.check("quiz result", ["Zurück zur Übersicht", "Rückmeldung zum Ergebnis"], stops=True)
        if not any(n.role in TEXT_ROLES and n.name and n.name[0].isdigit() or "richtig" in n.name for n in nodes
                   if n.role in TEXT_ROLES):
            fail("quiz result: the result message is not in the tree")
        # The picture's name carries the words drawn into it.
        said = [n.name[len("Rückmeldung zum Ergebnis: "):] for n in nodes if n.name.startswith("Rückmeldung zum Ergebnis: ")]
        if not any(s.startswith(("Perfekt!", "Sehr gut!", "Gut gemacht!", "Weiter üben!")) for s in said):
            fail(f"quiz result: the feedback picture's name lacks its message: {said}")
        # Every mistake the program judged is a row a reader meets, however
        # far below the fold.
        heading = f"{wrong} Fehler in dieser Runde:" if wrong != 1 else "1 Fehler in dieser Runde:"
        # (The same mistake made twice reads the same.)
        self.reach_rule_sizes("quiz result", "Zurück zur Übersicht",
                              [heading, "Richtige Antworten:", "Rückmeldung zum Ergebnis: "] + sorted(mistakes))
        self.tab_to(lambda n: n.name == "Zurück zur Übersicht", "Zurück zur Übersicht")
        self.shot("quiz result focus")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, sublevel.name), "the level menu after the quiz")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview after the quiz")

    # Aleph's values from the course content, and how the tree says them.
    def aleph_values(self):
        import csv
        with open(os.path.join(self.args.content, "alephbet.tsv"), encoding="utf-8") as f:
            rows = list(csv.DictReader(f, delimiter="\t"))
        names = {r["hebrbuchstabe"]: r["name"] for r in rows}
        finals = {"ך": "כ", "ם": "מ", "ן": "נ", "ף": "פ", "ץ": "צ"}

        def spoken(word):
            if not any("\u0590" <= c <= "\u05ff" for c in word):
                return word
            return " ".join(names.get(finals.get(c, c) if len(word) > 1 else c, c) for c in word)

        aleph = next(r for r in rows if r["hebrbuchstabe"] == "א")
        columns = {"Lat. Buchstabe:": "latbuchstabe", "Zahl:": "zahl", "Schreibweise:": "schreibweise",
                   "Bedeutung:": "bedeutung", "Name:": "name", "Symbolik rot:": "symbolikrot",
                   "Symbolik blau:": "symbolikblau"}
        return {caption: spoken(aleph[column]) for caption, column in columns.items()}

    def puzzle(self):
        values = self.aleph_values()
        self.tab_to(lambda n: n.role == "push button" and n.name.startswith("Level 4"), "level 4")
        self.keys("Return")
        self.check("letter grid again", ["Puzzle zum Buchstaben Aleph"], title="Puzzle-Spiel")
        self.tab_to(lambda n: n.name == "Puzzle zum Buchstaben Aleph", "the Aleph cell")
        self.shot("letter grid focus")
        self.keys("Return")
        title = "Puzzle zum Buchstaben Aleph"
        self.check("puzzle", ["Buchstabe Aleph", "Ziehe jene Aspekte", "Zielfeld", "Papierkorb"], title=title)
        self.small_window("puzzle")
        solved = 0
        while True:
            nodes = self.nodes()
            strip = next((n for n in nodes if n.role == "list" and n.name.startswith("Auswahl: ")), None)
            if strip is None:
                fail("puzzle: no choice strip in the tree")
                return
            caption = strip.name[len("Auswahl: "):]
            wanted = values.get(caption)
            if wanted is None:
                fail(f"puzzle: unknown aspect '{caption}'")
                return
            self.expect_enabled(nodes, "Nächster Aspekt", False, f"puzzle {caption}")
            self.tab_to(lambda n: n.role == "list" and n.name == strip.name
                        or n.role == "push button" and n.description.startswith("Eingabetaste legt"), "the strip")
            if solved == 0:
                self.shot("puzzle strip focus")
                self.wrong_first(caption, wanted)
            for _ in range(40):
                chip = self.focused_chip()
                if chip is not None and chip.name == wanted:
                    break
                self.keys("Right")
            else:
                fail(f"puzzle: no chip '{wanted}' for {caption}")
                return
            self.keys("Return")
            solved += 1
            # The keys go on to the step button, which says the verdict first.
            said = f"{caption.rstrip(':')} {wanted}, richtig. Nächster Aspekt"
            nodes = self.wait_for(lambda ns: any(n.name == said and n.enabled and n.focused for n in ns)
                                  or self.named(ns, "Bravo"), f"puzzle {caption}: solved")
            if self.named(nodes, "Bravo"):
                break
            self.tab_to(lambda n: n.name.endswith("Nächster Aspekt"), "Nächster Aspekt")
            if solved == 1:
                self.shot("puzzle step focus")
            self.keys("Return")
            self.wait_for(lambda ns: not any(n.name == strip.name for n in ns), f"the aspect after {caption}")
        nodes = self.check("puzzle bravo", ["Bravo", "Du hast alle Aspekte", "Schließen"])
        if not any(n.name.startswith("Zielfeld, alles richtig") for n in nodes):
            fail("puzzle: the field does not say it is complete")
        self.keys("Return")
        nodes = self.wait_for(lambda ns: not self.named(ns, "Bravo"), "the Bravo dialog to close")
        self.expect_enabled(nodes, "Zurück zur Auswahl", True, "puzzle solved")
        self.tab_to(lambda n: n.name == "Zurück zur Auswahl", "Zurück zur Auswahl")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Puzzle-Spiel", "page tab") and not self.named(ns, title, "page tab"),
                      "the letter grid after the puzzle")
        log(f"puzzle solved by keyboard, {solved} aspects")

    def focused_chip(self):
        for node in self.nodes():
            if node.focused and node.role == "push button" and node.description.startswith("Eingabetaste legt"):
                return node
        return None

    # A wrong chip first: the slot says so, Delete empties it.
    def wrong_first(self, caption, wanted):
        chip = self.focused_chip()
        if chip is None or chip.name == wanted:
            self.keys("Right")
            chip = self.focused_chip()
        if chip is None:
            fail("puzzle: the focused chip is not reported focused")
            return
        self.keys("Return")
        slot_prefix = caption.rstrip(":") + " "
        nodes = self.wait_for(lambda ns: any(n.name.startswith(slot_prefix) and n.name.endswith(", falsch")
                                             for n in ns), "the red slot")
        self.expect_enabled(nodes, "Nächster Aspekt", False, "puzzle after a wrong chip")
        self.shot("puzzle red slot")
        self.tab_to(lambda n: n.name.startswith(slot_prefix) and n.name.endswith(", falsch"), "the red slot")
        self.shot("puzzle red slot focus")
        self.keys("Delete")
        self.wait_for(lambda ns: any(n.name == slot_prefix + "leer" for n in ns), "the emptied slot")
        self.tab_to(lambda n: n.role == "push button" and n.description.startswith("Eingabetaste legt"),
                    "the strip again", back=True)
        # Back to the first chip.
        self.keys("Home")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--screenshots", default="")
    args = parser.parse_args()
    walk = Walk(args)
    try:
        walk.start()
        walk.run()
    except NotOnBus:
        # A program a screen reader cannot find is the worst verdict of all.
        fail("the program did not register on the accessibility bus within 30 s")
        try:
            with open(os.path.join(walk.tmp, "program.log"), encoding="utf-8", errors="replace") as f:
                log("program output:\n" + f.read()[-4000:])
        except OSError:
            pass
    except RuntimeError as error:
        fail(str(error))
    finally:
        for line in walk.program_log().splitlines():
            if "Binding loop detected" in line:
                fail(f"the program reports a binding loop: {line.strip()}")
        walk.stop()
    log(f"walk finished with {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
