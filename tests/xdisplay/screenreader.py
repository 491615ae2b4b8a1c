#!/usr/bin/env python3
"""Reads `tradepanels demo` as a screen reader does, through AT-SPI.

Run by drive.py with a python that has pyatspi (python3-pyatspi), on the X
display and D-Bus session of a demo started with the accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). It walks what the demo's main window
shows and reports, as one JSON object on standard output:

- "problems": every control a user can reach that a screen reader could not
  name (no accessible name; a combo box named only by its current item, with
  no label; a push button named after an account group);
- "controls": how many controls were read, by role;
- "messageButton": the message button's name before and after one more
  message, and whether the name change reached the reader as an event.

Exit status: 0 when read (problems or not), 1 when the demo never showed up.
"""

import argparse
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles of what a user operates or reads as a control.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_MENU_ITEM,
}
MESSAGE_BUTTON = "查看消息"  # the library's fixed caption


def find_app(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app and app.get_process_id() == pid and app.childCount:
                    return app
            except Exception:  # an application going away mid-walk
                continue
        time.sleep(0.1)
    return None


def path_of(node):
    parts = []
    while node and node.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_APPLICATION):
        parts.append(f"{node.getRoleName()} {node.name!r}")
        node = node.parent
    return " < ".join(parts)


def labelled(node):
    return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())


def walk(node, found):
    """Showing nodes below node, depth first; not into a combo box's list
    nor the rows and cells of lists and tables (their contents)."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if not child or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(child)
        if child.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                                   pyatspi.ROLE_TREE_TABLE):
            walk(child, found)


def read_window(frame):
    nodes = []
    walk(frame, nodes)
    problems = []
    counts = {}
    group_names = set()
    for node in nodes:
        role = node.getRole()
        if role not in CONTROLS:
            continue
        counts[node.getRoleName()] = counts.get(node.getRoleName(), 0) + 1
        name = node.name or ""
        if role == pyatspi.ROLE_COMBO_BOX:
            # Qt names a combo box by its current item; a label whose buddy
            # it is gives it its name. The library's drop-downs name
            # themselves and give the item as the description.
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            if name and not any(c and c.getRole() == pyatspi.ROLE_LIST for c in children):
                group_names.add(node.description)
                if name == node.description:
                    problems.append(f"{path_of(node)}: named by its current entry only")
            elif not labelled(node):
                problems.append(f"{path_of(node)}: a combo box without a label")
        elif not name.strip():
            problems.append(f"{path_of(node)}: no accessible name")
    for node in nodes:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in group_names:
            problems.append(f"{path_of(node)}: a push button named after an account group")
    return nodes, problems, counts


def message_button(nodes):
    return next((n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                 (n.name or "").startswith(MESSAGE_BUTTON)), None)


def watch_name_change(button, trigger, timeout):
    """Runs trigger, then waits for the button's name-change event."""
    seen = []

    def on_event(event):
        try:
            if event.source == button or (event.source.name or "").startswith(MESSAGE_BUTTON):
                seen.append(event.source.name)
                pyatspi.Registry.stop()
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    GLib.timeout_add(50, lambda: trigger() and False)
    GLib.timeout_add(int(timeout * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name")
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="the demo's process id")
    parser.add_argument("--trigger", required=True, help="xdotool key sequence that adds one message")
    parser.add_argument("--timeout", type=float, default=20.0)
    options = parser.parse_args()

    app = find_app(options.pid, options.timeout)
    if not app:
        print(json.dumps({"error": "the demo never appeared on the accessibility bus"}))
        return 1
    frame = next(app.getChildAtIndex(i) for i in range(app.childCount)
                 if app.getChildAtIndex(i).getRole() == pyatspi.ROLE_FRAME)
    nodes, problems, counts = read_window(frame)
    result = {"problems": problems, "controls": counts, "window": frame.name}
    button = message_button(nodes)
    if button:
        before = button.name

        def trigger():
            subprocess.run(["xdotool", "key", "--delay", "40", *options.trigger.split()], check=False)

        events = watch_name_change(button, trigger, options.timeout / 2)
        result["messageButton"] = {"before": before, "after": button.name, "events": events}
    print(json.dumps(result, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
