"""The part of scripts/check-atspi inside the D-Bus session: starts the
accessibility bus and the editor, presses an arrow key in the stage view and
reads the view's name through AT-SPI, as a screen reader does.
Usage (from scripts/check-atspi): check-atspi.py ja|en"""
import os
import subprocess
import sys
import time

language = sys.argv[1]
expected = {
    # The first arrow shows the cursor on the middle of an empty stage.
    "ja": "ステージ表示　列12、行12：空",
    "en": "Stage view, Column 12, row 12: empty",
}[language]

bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                       stdout=subprocess.DEVNULL)
time.sleep(1)
import pyatspi  # noqa: E402  (after the bus is there)

editor = subprocess.Popen([os.environ["EDITOR_PROGRAM"]])
failures = []


def finish(code):
    editor.kill()
    bus.terminate()
    sys.exit(code)


def find_view(timeout):
    """The stage view in the editor's tree, once the editor is there."""
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != editor.pid:
                continue
            found = pyatspi.findDescendant(
                app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_CANVAS)
            if found is not None:
                return found
        time.sleep(0.3)
    return None


view = find_view(20)
if view is None:
    print(f"check-atspi ({language}): the stage view is not in the AT-SPI tree", file=sys.stderr)
    finish(1)
if view.name.strip() not in ("ステージ表示", "Stage view"):
    failures.append(f"before any key the view is named {view.name!r}")

heard = []


def on_name(event):
    if event.source == view:
        heard.append(event.source.name)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                         str(editor.pid), "--name", "ぴこらん|Picoran"],
                        capture_output=True, text=True, check=True).stdout.split()[0]
# No window manager: the keys go to the window given the focus.
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
time.sleep(0.5)
subprocess.run(["xdotool", "key", "Right"], check=True)

# Events arrive through the main loop; a few seconds at most.
from gi.repository import GLib  # noqa: E402
GLib.timeout_add(3000, pyatspi.Registry.stop)
pyatspi.Registry.start()

name = view.name
if name != expected:
    failures.append(f"after an arrow key the view is named {name!r}, not {expected!r}")
if expected not in heard:
    failures.append(f"no name change was heard for the view (heard {heard!r})")
for failure in failures:
    print(f"check-atspi ({language}): {failure}", file=sys.stderr)
if not failures:
    print(f"check-atspi ({language}): the stage view reads {name!r} after an arrow key")
finish(1 if failures else 0)
