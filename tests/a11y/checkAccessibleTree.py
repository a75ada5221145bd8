#!/usr/bin/python3
"""Reads each screen of the walk as a screen reader does, through the AT-SPI bus.

For every <dir>/NN-name.screen the window writes (one control a line: name, Qt role, widget), it
walks the application's accessibility tree as it is on the bus and fails on a control of the
screen that is missing from the tree, a control the keyboard can reach without a name, or a
button without a name (one that shows only a picture). It answers each screen with
<dir>/NN-name.read and stops at <dir>/end.

    checkAccessibleTree.py <dir> <pid of the window's process>
"""

import os
import sys
import time

import pyatspi

SCREEN_TIMEOUT = 90  # seconds for the window to show its next screen (the login downloads)
APP_TIMEOUT = 30

# Qt's role names (QAccessible::Role) and the roles the bridge gives them on the bus.
ROLES = {
    "PushButton": {"push button", "toggle button"},
    "Button": {"push button"},
    "CheckBox": {"check box"},
    "RadioButton": {"radio button"},
    "EditableText": {"text", "entry", "password text"},
    "SpinBox": {"spin button"},
    "ComboBox": {"combo box"},
    "List": {"list", "list box"},
    "Table": {"table"},
    "Tree": {"tree", "tree table"},
    "Slider": {"slider"},
    "ButtonMenu": {"push button", "menu button"},
    "ButtonDropDown": {"push button"},
}

# Containers that take the focus only to pass it on; a screen reader says their content.
PASSING_ON = {"scroll pane", "viewport", "filler", "panel", "frame", "window", "dialog", "application", "scroll bar"}


def role_matches(qt_role, bus_role):
    wanted = ROLES.get(qt_role)
    if wanted is not None:
        return bus_role in wanted
    return qt_role.lower() == bus_role.replace(" ", "")


def find_application(pid):
    deadline = time.monotonic() + APP_TIMEOUT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


# A list's rows past these are read by no check here and would only cost time on the bus.
ROWS_READ = 40


def shown_nodes(app):
    """Every node of the application that is on the screen now: name, role, focusable, node."""
    nodes = []
    stack = [app]
    while stack:
        node = stack.pop()
        try:
            states = node.getState()
            role = node.getRoleName()
            name = node.name or ""
            count = node.childCount
        except Exception:
            continue  # a node that went away while it was read
        if node is not app and not states.contains(pyatspi.STATE_SHOWING):
            continue
        nodes.append((name, role, states.contains(pyatspi.STATE_FOCUSABLE), node))
        if role in ("list", "table", "tree", "list box"):
            count = min(count, ROWS_READ)
        for i in range(count - 1, -1, -1):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                child = None
            if child is not None:
                stack.append(child)
    return nodes


def describe_parent(node):
    try:
        parent = node.parent
        return f"{parent.getRoleName()} \"{parent.name or ''}\""
    except Exception:
        return "place unknown"


def read_expected(path):
    controls = []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            name, role, widget = line.split("\t")
            controls.append((name, role, widget))
    return controls


def check_screen(expected, nodes):
    faults = []
    for name, role, widget in expected:
        if not name.strip():
            faults.append(f"{widget} ({role}) has no name")
        elif not any(n == name and role_matches(role, r) for n, r, _, _ in nodes):
            near = sorted({r for n, r, _, _ in nodes if n == name})
            faults.append(f"{widget} ({role} \"{name}\") is missing from the tree" + (f"; found as {near}" if near else ""))
    for name, role, focusable, node in nodes:
        if focusable and role not in PASSING_ON and not name.strip():
            faults.append(f"a {role} the keyboard reaches has no name (in a {describe_parent(node)})")
        elif role == "push button" and not name.strip():
            faults.append(f"a push button has no name, a picture alone says nothing (in a {describe_parent(node)})")
    return faults


def next_screen(directory, done):
    deadline = time.monotonic() + SCREEN_TIMEOUT
    while time.monotonic() < deadline:
        screens = sorted(f for f in os.listdir(directory) if f.endswith(".screen") and f not in done)
        if screens:
            return screens[0]
        if os.path.exists(os.path.join(directory, "end")):
            return None
        time.sleep(0.05)
    raise TimeoutError("the window showed no next screen")


def main():
    directory, pid = sys.argv[1], int(sys.argv[2])
    app = find_application(pid)
    if app is None:
        print("the window never appeared on the accessibility bus", file=sys.stderr)
        return 1
    done = set()
    faults = []
    durations = []
    screens = 0
    while True:
        screen = next_screen(directory, done)
        if screen is None:
            break
        done.add(screen)
        screens += 1
        path = os.path.join(directory, screen)
        name = screen[: -len(".screen")]
        # A new screen's tree reaches the bus as its widgets are shown: read again a few times
        # while a control is missing (a name that is missing stays missing).
        started = time.monotonic()
        expected = read_expected(path)
        for attempt in range(4):
            if attempt:
                time.sleep(0.25)
            nodes = shown_nodes(app)
            found = check_screen(expected, nodes)
            if not any("missing from the tree" in fault for fault in found):
                break
        if os.environ.get("ZELR_A11Y_DUMP") and found:
            for node in nodes:
                print(name, node[:3], file=sys.stderr)
        shown = [f"{name.split('-', 1)[1]}: {fault}" for fault in found[:6]]
        if len(found) > 6:
            shown.append(f"{name.split('-', 1)[1]}: ... {len(found)} faults in all")
        # Told at once: a run cut off by its time limit still says what it found.
        for fault in shown:
            print(fault, flush=True)
        faults += shown
        with open(os.path.join(directory, name + ".read"), "w", encoding="utf-8"):
            pass
        durations.append((time.monotonic() - started, name))
    slowest = ", ".join(f"{n} {d:.1f} s" for d, n in sorted(durations, reverse=True)[:3])
    print(f"{screens} screens read through the accessibility bus, {len(faults)} faults; slowest: {slowest}")
    if screens == 0:
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
