"""What a screen reader learns about Chromela's window over AT-SPI.

Run by barrierefreiheit_atspi.sh, which has started Chromela with a display,
a session bus and an accessibility bus of its own. Reads the accessible tree
once and checks names, descriptions, focusability and the element rows that
hold their buttons, then presses "Kopieren" through the bus and listens for
the note a screen reader would speak, and presses F1 and reads the window
"Tastenkürzel"; exits 1 listing every finding, 0 when there is none.
"""

import math
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import pyatspi
from gi.repository import GLib

PATIENCE = 20  # seconds for Chromela to appear on the bus


def find_application():
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Chromela" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


class Node:
    """One accessible object, read once: each read is a call over the bus."""

    def __init__(self, accessible, parent):
        self.role = accessible.getRole()
        self.name = accessible.name
        self.description = accessible.description
        self.focusable = accessible.getState().contains(pyatspi.STATE_FOCUSABLE)
        self.parent = parent


def read_tree(root):
    nodes = []

    def visit(accessible, parent):
        node = Node(accessible, parent)
        nodes.append(node)
        for child in accessible:
            if child is not None:
                visit(child, node)

    visit(root, None)
    return nodes


def find_accessible(root, role, name):
    if root.getRole() == role and root.name == name:
        return root
    for child in root:
        if child is not None:
            found = find_accessible(child, role, name)
            if found is not None:
                return found
    return None


def copy_announcement(app):
    """Presses the background row's "Kopieren" as a screen reader user can, and
    returns the notification that showed itself then (None: none did).
    Screen readers speak a notification as it shows."""
    button = find_accessible(app, pyatspi.ROLE_PUSH_BUTTON, "Kopieren")
    if button is None:
        return "no button 'Kopieren'"
    heard = []

    def on_event(event):
        # The name as the event carries it: the note may be gone when asked.
        if event.detail1 and event.source_role == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source_name)
            pyatspi.Registry.stop()

    def press():
        button.queryAction().doAction(0)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    GLib.idle_add(press)
    GLib.timeout_add_seconds(PATIENCE, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing")
    return heard[0] if heard else None


def keys_window(app):
    """Presses F1 as the user does and returns the texts of the window
    "Tastenkürzel" that opens, or an error text."""
    # Keys go to the window with the X focus, which the bus cannot give.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Chromela$",
                    "windowfocus", "--sync", "key", "F1"], check=False, timeout=PATIENCE)
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.name == "Tastenkürzel":
                return [n.name for n in read_tree(window)]
        time.sleep(0.2)
    return "no window 'Tastenkürzel' after F1"


def press_keys(window_title, *keys):
    """Types keys into the window of that title (None: the one with the focus).
    Not chained to the focusing as in keys_window: a chained key is sent to the
    window as an event of xdotool's, and Qt then takes a modifier's release as
    held, so that no key after a shortcut that opened a window would arrive
    unmodified."""
    if window_title is not None:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", window_title,
                        "windowfocus", "--sync"], check=False, timeout=PATIENCE)
    subprocess.run(["xdotool", "key", *keys], check=False, timeout=PATIENCE)


def find_all(root, predicate):
    """The accessible objects below root, root included, that predicate takes."""
    found = [root] if predicate(root) else []
    for child in root:
        if child is not None:
            found += find_all(child, predicate)
    return found


def has_state(accessible, state):
    return accessible.getState().contains(state)


CHECKABLE_ROLES = (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)


def await_window(app, title, ready):
    """Waits for the top-level window of that title and returns ready's answer
    on it once it is true (None: the window or the answer did not come)."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.name == title:
                answer = ready(window)
                if answer:
                    return answer
        time.sleep(0.2)
    return None


def await_closed(app, title):
    """Waits until no window of that title shows; False when one still does."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if not any(w is not None and w.name == title and has_state(w, pyatspi.STATE_SHOWING)
                   for w in app):
            return True
        time.sleep(0.2)
    return False


def png(width, height, pixel):
    """An 8-bit RGB PNG whose pixel (x, y) is pixel(x, y), an (r, g, b) triple."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


LOGO_BLUE = (0x1E, 0x6F, 0xB8)
LOGO_SHARE = 34  # per cent of the picture the disc covers


def logo_png(side=300):
    """A two-colour logo: a disc of LOGO_BLUE on white, its edge anti-aliased
    from 4 x 4 subsamples a pixel."""
    radius = math.sqrt(LOGO_SHARE / 100 * side * side / math.pi)

    def pixel(x, y):
        inside = 0
        for u in range(4):
            for v in range(4):
                dx = x + (u + 0.5) / 4 - side / 2
                dy = y + (v + 0.5) / 4 - side / 2
                inside += dx * dx + dy * dy < radius * radius
        return [round(255 + (c - 255) * inside / 16) for c in LOGO_BLUE]

    return png(side, side, pixel)


class Clipboard:
    """Holds data on the X clipboard through xclip in the foreground, so that it
    is ended by its process id; None as process where xclip is missing."""

    def __init__(self, path, mime):
        self.process = None
        if shutil.which("xclip") is None:
            return
        self.process = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-t", mime, "-i", path],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            offered = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"],
                                     capture_output=True, text=True, check=False, timeout=PATIENCE)
            if mime in offered.stdout.split():
                return
            time.sleep(0.1)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process is not None:
            self.process.terminate()
            self.process.wait(timeout=PATIENCE)


def main():
    app = find_application()
    if app is None:
        print("Chromela did not appear on the accessibility bus within %d s" % PATIENCE)
        return 1
    nodes = read_tree(app)
    findings = []

    def check(condition, text):
        if not condition:
            findings.append(text)

    def named(name, role=None):
        return [n for n in nodes if n.name == name and (role is None or n.role == role)]

    # The preview fields by their role in the mock-up, the hint as description.
    menu = "Die Menüpunkte können geändert werden!"
    fields = [
        ("Überschrift", menu),
        ("Menüpunkt 1", menu),
        ("Menüpunkt 2", menu),
        ("Menüpunkt 3", menu),
        ("Menüpunkt 4", menu),
        ("Freitext", "Texteingabefeld: Hier kann etwas geschrieben werden!"),
    ]
    for name, description in fields:
        found = named(name, pyatspi.ROLE_TEXT)
        check(len(found) == 1, "text field %r: found %d times" % (name, len(found)))
        for n in found:
            check(n.description == description, "text field %r: description %r" % (name, n.description))
            check(n.focusable, "text field %r: not focusable" % name)

    # The selection toggles say which element they select.
    elements = ["Hintergrund", "Überschrift"] + ["Menüpunkt %d" % i for i in range(1, 5)] + ["Freitext"]
    for element in elements:
        found = named(element + " auswählen")
        check(len(found) == 1, "toggle %r: found %d times" % (element + " auswählen", len(found)))
        for n in found:
            check(n.focusable, "toggle %r: not focusable" % n.name)

    # Each row of the element column is a frame named as its element that
    # holds the row's controls, so that its buttons, the same in every row,
    # are heard with the element they act on.
    for index, element in enumerate(elements):
        frames = [n for n in nodes if n.role == pyatspi.ROLE_FRAME and n.name == element]
        check(len(frames) == 1, "row frame %r: found %d times" % (element, len(frames)))
        for frame in frames:
            inside = {n.name for n in nodes if n.parent is frame}
            expected = {element + " auswählen", "Kopieren", "Farbe übernehmen >>"}
            if index > 0:
                expected |= {"fett", "Schriftgröße", "Schrift"}
            check(expected <= inside, "row frame %r: lacks %r" % (element, sorted(expected - inside)))
    copies = [n for n in nodes if n.role == pyatspi.ROLE_PUSH_BUTTON and n.name == "Kopieren"]
    check(sorted(n.parent.name for n in copies if n.parent) == sorted(elements),
          "buttons 'Kopieren': in rows %r" % [n.parent.name for n in copies if n.parent])

    # The contrast readouts name their element, then the contrast and the level.
    for element in elements[1:]:
        pattern = r"Kontrast %s: \d+,\d\d:1, (Stufe AAA?|keine Stufe)" % re.escape(element)
        found = [n for n in nodes if re.fullmatch(pattern, n.name)]
        check(len(found) == 1, "readout of %r: found %d times" % (element, len(found)))
        for n in found:
            check(n.description.startswith("Kontrast "), "readout of %r: description %r" % (element, n.description))
            check(not n.focusable, "readout of %r: focusable" % element)

    # The page tabs, in order.
    tabs = [n.name for n in nodes if n.role == pyatspi.ROLE_PAGE_TAB]
    check(tabs == ["Farbregler", "Farben", "Eingabe", "Variationen", "Modell", "Harmonien"],
          "page tabs: %r" % tabs)

    # The palette: every swatch named by its colour, and focusable.
    palette = [n for n in nodes if n.name.startswith("Palettenfarbe ")]
    check(len(palette) == 24, "palette: %d swatches" % len(palette))
    for n in palette:
        check(re.fullmatch(r"Palettenfarbe [0-9A-F]{6}", n.name), "palette: name %r" % n.name)
        check(n.description == n.name[-6:], "%s: description %r" % (n.name, n.description))
        check(n.focusable, "%s: not focusable" % n.name)
    check(named("Palettenfarbe FF7F7F"), "palette: no swatch 'Palettenfarbe FF7F7F'")

    # The variation rows, found by their middle swatch: each swatch says its
    # step and colour, and is focusable.
    rows = {
        "Grundfarbe, ": r"(Variation \d (dunkler|heller)|Grundfarbe), [0-9A-F]{6}",
        "Komplementärfarbe, ": r"Komplementärfarbe( \d (dunkler|heller))?, [0-9A-F]{6}",
    }
    base = None
    for middle, name_form in rows.items():
        containers = {n.parent for n in nodes if n.name.startswith(middle) and n.parent}
        check(len(containers) == 1, "variation row of %r: found %d" % (middle, len(containers)))
        for row in containers:
            swatches = [n for n in nodes if n.parent is row]
            check(len(swatches) == 3, "row %r: %d swatches" % (row.name, len(swatches)))
            for n in swatches:
                check(re.fullmatch(name_form, n.name), "row %r: swatch %r" % (row.name, n.name))
                check(n.focusable, "row %r: %r not focusable" % (row.name, n.name))
                if n.name.startswith("Grundfarbe, "):
                    base = n.name[-6:]

    # The harmony rows: each swatch says its row, its place and its colour, and
    # is focusable.
    harmonies = {"Analog": 3, "Komplementär": 2, "Geteilt komplementär": 3, "Triade": 3, "Quadrat": 4}
    for caption, count in harmonies.items():
        swatches = [n for n in nodes if re.fullmatch(re.escape(caption) + r" \d, [0-9A-F]{6}", n.name)]
        check(len(swatches) == count, "harmony row %r: %d swatches" % (caption, len(swatches)))
        for place, n in enumerate(sorted(swatches, key=lambda n: n.name), start=1):
            check(n.name.startswith("%s %d, " % (caption, place)), "harmony row %r: swatch %r" % (caption, n.name))
            check(n.focusable, "harmony row %r: %r not focusable" % (caption, n.name))

    # The cube view says where the colour lies: at start the base colour, as
    # the brightness adjustment is 0. So does the mixing colour's shape, which
    # takes the focus.
    cube = named("Farbwürfel")
    check(len(cube) == 1, "cube view: found %d times" % len(cube))
    if cube and base:
        red, green, blue = (int(base[i:i + 2], 16) for i in (0, 2, 4))
        expected = "Farbwürfel: Rot %d, Grün %d, Blau %d" % (red, green, blue)
        check(cube[0].description == expected,
              "cube view: description %r, not %r" % (cube[0].description, expected))
    mixing = [n for n in nodes if n.role == pyatspi.ROLE_FILLER and n.name.startswith(" Mischfarbe ")]
    check(len(mixing) == 1, "mixing colour shape: found %d times" % len(mixing))
    for n in mixing:
        check(n.focusable, "mixing colour shape: not focusable")
        check(n.description == base, "mixing colour shape: description %r, not %r" % (n.description, base))

    # A copy says what it copied, as a notification a screen reader speaks.
    heard = copy_announcement(app)
    check(heard is not None and re.fullmatch(r"Kopiert: [0-9A-F]{6}", heard),
          "copying the background: the screen reader heard %r" % heard)

    # F1 lists the keys in a window of their own, in German.
    texts = keys_window(app)
    if isinstance(texts, str):
        check(False, texts)
    else:
        for text in ["Strg+Z", "Rückgängig", "Strg+Umschalt+Z, Strg+Y", "Alt+0", "Alt+1 … Alt+6",
                     "Menü, Umschalt+F10", "F1"]:
            check(text in texts, "window 'Tastenkürzel': no %r" % text)

    # What could not be read for a missing tool: with no finding, the exit
    # code 77 says so.
    skipped = []

    # The scheme switch in the background's row: two toggles that say which
    # scheme they show, "Hell" pressed at start.
    switch = {"Helles Schema": True, "Dunkles Schema": False}
    switch_hint = "Helles oder dunkles Farbschema der Seite bearbeiten"
    for name, pressed in switch.items():
        found = named(name)
        check(len(found) == 1, "switch %r: found %d times" % (name, len(found)))
        for n in found:
            check(n.description == switch_hint, "switch %r: description %r" % (name, n.description))
            check(n.focusable, "switch %r: not focusable" % name)
            check(n.parent is not None and n.parent.name == "Hintergrund",
                  "switch %r: in %r, not in the row 'Hintergrund'" % (name, n.parent and n.parent.name))
        # Qt 6.4 sets no "checkable" state: the role says that the button
        # has a state that a screen reader speaks with it.
        for button in find_all(app, lambda a: a.name == name):
            check(button.getRole() in CHECKABLE_ROLES,
                  "switch %r: role %s, which has no checked state" % (name, button.getRoleName()))
            check(has_state(button, pyatspi.STATE_CHECKED) == pressed,
                  "switch %r: %s at start" % (name, "not pressed" if pressed else "pressed"))

    # Ctrl+Shift+S opens the scheme proposals: six pictures, each named by its
    # proposal, its colours and its lowest contrast, which reaches AA, and
    # captioned with the same name and contrast.
    proposals = ["Hell", "Dunkel", "Markenfarbe als Fläche", "Analog", "Komplementär",
                 "Komplementär dunkel"]
    proposal_form = re.compile(
        r"(.+): Hintergrund [0-9A-F]{6}, Überschrift [0-9A-F]{6}, Menüpunkte [0-9A-F]{6}, "
        r"Freitext [0-9A-F]{6}, ab (\d+,\d\d):1")

    def proposal_pictures(window):
        pictures = find_all(window, lambda a: proposal_form.fullmatch(a.name or ""))
        return (pictures, read_tree(window)) if len(pictures) >= len(proposals) else None

    press_keys("^Chromela$", "ctrl+shift+s")
    shown = await_window(app, "Schemavorschläge – Chromela", proposal_pictures)
    check(shown is not None, "no window 'Schemavorschläge – Chromela' with six named pictures "
                             "after Ctrl+Shift+S")
    if shown:
        pictures, window_nodes = shown
        check([proposal_form.fullmatch(p.name).group(1) for p in pictures] == proposals,
              "scheme proposals: pictures %r" % [p.name for p in pictures])
        captions = {n.name for n in window_nodes if n.role == pyatspi.ROLE_LABEL}
        for picture in pictures:
            name, lowest = proposal_form.fullmatch(picture.name).groups()
            check(has_state(picture, pyatspi.STATE_FOCUSABLE), "proposal %r: not focusable" % name)
            check(float(lowest.replace(",", ".")) >= 4.5,
                  "proposal %r: lowest contrast %s:1" % (name, lowest))
            caption = "%s · ab %s:1" % (name, lowest)
            check(caption in captions, "proposal %r: no caption %r" % (name, caption))
        # Escape closes it, typed where the focus is after it opened.
        press_keys(None, "Escape")
        check(await_closed(app, "Schemavorschläge – Chromela"),
              "window 'Schemavorschläge – Chromela': still open after Escape")

    # A picture pasted with Ctrl+V opens "Farben aus dem Bild": a two-colour
    # logo gives exactly its two colours, the larger share first, each swatch
    # named by its place, colour and share.
    swatch_form = re.compile(r"Bildfarbe (\d), ([0-9A-F]{6}), (\d+) %")

    def swatches(window):
        found = find_all(window, lambda a: swatch_form.fullmatch(a.name or "")
                         and has_state(a, pyatspi.STATE_SHOWING))
        return found or None

    with tempfile.TemporaryDirectory() as folder:
        logo = folder + "/logo.png"
        with open(logo, "wb") as file:
            file.write(logo_png())
        with Clipboard(logo, "image/png") as clipboard:
            if clipboard.process is None:
                skipped.append("xclip is not installed: the window 'Bildfarben' was not read "
                               "(Debian: scripts/install-deps accessibility)")
            else:
                press_keys("^Chromela$", "ctrl+v")
                found = await_window(app, "Farben aus dem Bild – Chromela", swatches)
                check(found is not None, "no window 'Farben aus dem Bild – Chromela' with named "
                                         "swatches after Ctrl+V with a picture on the clipboard")
                found = found or []
                # Colours exact, shares within 1 % of the disc's area.
                expected = [("1", "FFFFFF", 100 - LOGO_SHARE), ("2", "1E6FB8", LOGO_SHARE)]
                heard = [swatch_form.fullmatch(s.name).groups() for s in found]
                check(len(heard) == len(expected)
                      and all(h[:2] == e[:2] and abs(int(h[2]) - e[2]) <= 1
                              for h, e in zip(heard, expected)),
                      "picture colours: swatches %r, not %r within 1 %%"
                      % ([s.name for s in found], ["Bildfarbe %s, %s, %d %%" % e for e in expected]))
                for swatch in found:
                    check(has_state(swatch, pyatspi.STATE_FOCUSABLE), "%s: not focusable" % swatch.name)
                press_keys(None, "Escape")
                check(await_closed(app, "Farben aus dem Bild – Chromela"),
                      "window 'Farben aus dem Bild – Chromela': still open after Escape")

    # Ctrl+D shows the dark scheme, and the switch says so.
    press_keys("^Chromela$", "ctrl+d")

    def dark_pressed(_):
        return all(has_state(b, pyatspi.STATE_CHECKED) == (b.name == "Dunkles Schema")
                   for b in find_all(app, lambda a: a.name in switch))

    check(await_window(app, "Chromela", dark_pressed),
          "switch after Ctrl+D: 'Dunkles Schema' not pressed alone")

    for finding in findings:
        print("FAIL:", finding)
    print("%d accessible objects read, %d findings" % (len(nodes), len(findings)))
    for reason in skipped:
        print("SKIP:", reason)
    return 1 if findings else 77 if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
