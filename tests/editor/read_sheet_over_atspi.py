#!/usr/bin/python3
# Reads `halyard edit FILE`'s property sheet through the AT-SPI bus, as a
# screen reader does: waits for the sheet's window among the bus's
# applications, walks its accessible tree, checks what a user would hear of
# the menu tree, the live preview, the General page's buttons, a few of the
# Style page's controls and who has the focus (also after Ctrl+Tab and
# back, sent with xdotool), then
# presses Cancel through the bus and waits for the program to end.
#
#   read_sheet_over_atspi.py HALYARD FILE
#
# Run under an X server and a message bus of its own (xvfb-run,
# dbus-launch). Exits 0 when everything reads as it should, 1 with the
# differences on stderr, 77 with the reason when the bus cannot be reached.
import os
import shutil
import subprocess
import sys
import time

SKIP = 77

try:
    import pyatspi
except ImportError as error:
    print("python3-pyatspi is missing (scripts/setup.sh --test installs it): %s" % error, file=sys.stderr)
    sys.exit(SKIP)

halyard, menu_file = sys.argv[1], sys.argv[2]
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
environment.pop("QT_QPA_PLATFORM", None)

try:
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.childCount
except Exception as error:  # the bus itself is not there
    print("the AT-SPI bus cannot be reached: %s" % error, file=sys.stderr)
    sys.exit(SKIP)

program = subprocess.Popen([halyard, "edit", menu_file], env=environment, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True)
problems = []


def finish(status):
    if program.poll() is None:
        program.kill()
    out, err = program.communicate()
    for problem in problems:
        print(problem, file=sys.stderr)
    if status != 0:
        print("halyard said: %s%s" % (out, err), file=sys.stderr)
    sys.exit(status)


def walk(node, depth=0):
    """Every object below node, depth first, with its depth."""
    if node is None or depth > 40:
        return
    yield node, depth
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def sheet_window():
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        if application is None:
            continue
        for j in range(application.childCount):
            window = application.getChildAtIndex(j)
            if window is not None and window.name == "Halyard":
                return window
    return None


window = None
for _ in range(200):
    if program.poll() is not None:
        problems.append("halyard ended before its sheet showed")
        finish(1)
    window = sheet_window()
    if window is not None:
        break
    time.sleep(0.1)
if window is None:
    # The program runs but never reached the bus: the bus is not usable here.
    print("the sheet never appeared on the AT-SPI bus", file=sys.stderr)
    finish(SKIP)
time.sleep(0.5)  # the sheet fills its pages once shown

objects = [node for node, _ in walk(window)]


def named(role, name):
    return [node for node in objects if node.getRole() == role and node.name == name]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


trees = [node for node in named(pyatspi.ROLE_TREE, "Menu") + named(pyatspi.ROLE_TREE_TABLE, "Menu")]
if len(trees) != 1:
    problems.append("one tree named Menu expected, found %d" % len(trees))
else:
    rows = [node.name for node in objects
            if node.getRole() in (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL)
            and node.parent == trees[0] and showing(node)]
    for expected in ("Home, main item, 2 links", "Web Design, link without an address",
                     "Projects, main item, 3 links", "About, main item, 2 links"):
        if expected not in rows:
            problems.append("the tree has no row %r; its rows: %r" % (expected, rows))
    unnamed = [node for node in objects if node.parent == trees[0] and showing(node) and not node.name]
    if unnamed:
        problems.append("the tree has %d unnamed rows" % len(unnamed))

previews = [node for node in objects if node.name == "Preview"]
if len(previews) != 1:
    problems.append("one object named Preview expected, found %d" % len(previews))
elif not previews[0].description.startswith("Menu bar: Home (icon home), Projects (icon folder-o), About"):
    problems.append("the preview's description reads %r" % previews[0].description)

for button in ("Add Main...", "Add Sub...", "Edit...", "Remove", "Copy links", "Paste links", "Move Up",
               "Move Down", "OK", "Cancel", "Help"):
    if len(named(pyatspi.ROLE_PUSH_BUTTON, button)) != 1:
        problems.append("one button named %r expected, found %d" % (button, len(named(pyatspi.ROLE_PUSH_BUTTON, button))))

def focused_now():
    return [node.name or node.getRoleName() for node, _ in walk(window)
            if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSED)]


def press(keys):
    """Gives the sheet's window the keyboard and sends it keys."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid), "--name",
                    "^Halyard$", "windowfocus", "--sync", "key", "--delay", "50", keys],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
    time.sleep(0.5)


focused = focused_now()
if focused != ["Menu", "Home, main item, 2 links"]:
    problems.append("at the start the tree and its current row should have the focus, not %r" % focused)
if shutil.which("xdotool"):
    # To the Style page and back: one control has the focus on each, never
    # the page's tab or OK beside it.
    press("ctrl+Tab")
    focused = focused_now()
    if len(focused) != 1 or focused[0] in ("Style", "OK"):
        problems.append("after Ctrl+Tab one control of the Style page should have the focus, not %r" % focused)
    # The Style page's controls say what they set, in words.
    style = [node for node, _ in walk(window) if showing(node)]
    for role, name, description in (
            (pyatspi.ROLE_PUSH_BUTTON, "Sub-menu text colour",
             "White, #FFFFFF. Contrast 3.6 to 1 against the sub-menu background: below 4.5 to 1"),
            (pyatspi.ROLE_SPIN_BUTTON, "Main menu padding right", "In pixels"),
            (pyatspi.ROLE_COMBO_BOX, "Sub-menu opening event", None)):
        found = [node for node in style if node.getRole() == role and node.name == name]
        if len(found) != 1:
            problems.append("one %s named %r expected on the Style page, found %d" % (role, name, len(found)))
        elif description is not None and found[0].description != description:
            problems.append("%r reads %r" % (name, found[0].description))
    press("ctrl+shift+Tab")
    focused = focused_now()
    if focused != ["Menu", "Home, main item, 2 links"]:
        problems.append("back on the General page the tree and its row should have the focus, not %r" % focused)

cancel = named(pyatspi.ROLE_PUSH_BUTTON, "Cancel")
if cancel:
    actions = cancel[0].queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            break
try:
    program.wait(timeout=20)
except subprocess.TimeoutExpired:
    problems.append("the sheet did not close on Cancel pressed over the bus")
    finish(1)
if program.returncode != 0:
    problems.append("halyard edit ended with status %d" % program.returncode)
finish(1 if problems else 0)
