#!/usr/bin/python3
"""What a screen reader finds of the real window, through AT-SPI: starts the program with the
accessibility bus on, walks its tree, checks the role and name of every control, toggles a check
box and presses Replace through their actions, waits for the events that tell of the changes, and
closes the window through its title bar's Close button.

    accessibility.py QUORVEL    (on an X server, inside dbus-run-session; exits 1 on any fault)
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TITLE = "Quorvel - Text Replacement Tool"
EXPECTED = [
    ("frame", TITLE),
    ("push button", "Minimize"),
    ("push button", "Close"),
    ("push button", "Replace"),
    ("push button", "Add folders"),
    ("push button", "Add files"),
    ("push button", "Remove selected folders"),
    ("push button", "Remove selected files"),
    ("text", "File Extensions"),
    ("text", "Replace Text:"),
    ("text", "Replace With:"),
    ("text", "Exclude"),
    ("text", "Skip files over"),
    ("list", "Folders to check"),
    ("list", "Files to check"),
    ("check box", "Case Sensitive"),
    ("check box", "Recursive Folders"),
    ("check box", "Whole words only"),
    ("check box", "Keep letter case"),
    ("check box", "Regular expression"),
    ("check box", "Skip what git ignores"),
]
faults = []


def pump_until(done, seconds):
    """Lets AT-SPI deliver what it has until done() holds; False when the time runs out first."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while not done():
        if time.monotonic() > deadline:
            return False
        if not context.iteration(False):
            time.sleep(0.02)
    return True


def find_application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Quorvel":
            return app
    return None


def walk(node, depth=0):
    actions = []
    action = node.get_action_iface()
    if action is not None:
        actions = [action.get_action_name(i) for i in range(action.get_n_actions())]
    yield depth, node, actions
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def act(node, name):
    """Does the node's action of that name; a missing node or action is a fault, already noted."""
    if node is None:
        return False
    action = node.get_action_iface()
    for i in range(action.get_n_actions() if action is not None else 0):
        if action.get_action_name(i) == name:
            return action.do_action(i)
    faults.append(f"{node.get_role_name()} '{node.get_name()}' has no action {name}")
    return False


def main():
    # Older and newer AT-SPI disagree on which action calls are deprecated; both work.
    warnings.simplefilter("ignore", DeprecationWarning)
    Atspi.init()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    app = None

    def started():
        nonlocal app
        app = find_application()
        return app is not None and app.get_child_count() > 0

    if not pump_until(started, 60):
        program.kill()
        sys.exit("the program's window never reached the accessibility bus")

    tree = list(walk(app))
    for depth, node, actions in tree:
        print("  " * depth + f"{node.get_role_name()} '{node.get_name()}' {actions}")
    seen = {(node.get_role_name(), node.get_name()): node for _, node, _ in tree}
    for role, name in EXPECTED:
        if (role, name) not in seen:
            faults.append(f"no {role} named '{name}'")
    for _, node, _ in tree:
        if node.get_role_name() == "filler" or not node.get_name():
            faults.append(f"a nameless or filler node: {node.get_role_name()} '{node.get_name()}'")

    events = []
    listener = Atspi.EventListener.new(lambda event: events.append((event.type, event.source.get_role_name())))
    listener.register("object:state-changed:checked")
    listener.register("object:property-change:accessible-name")

    if act(seen.get(("check box", "Case Sensitive")), "Toggle") and not pump_until(
        lambda: ("object:state-changed:checked", "check box") in events, 10
    ):
        faults.append("toggling a check box sent no state change")
    if act(seen.get(("push button", "Replace")), "Press") and not pump_until(
        lambda: ("object:property-change:accessible-name", "label") in events, 30
    ):
        faults.append("the notice's new text after Replace sent no name change")

    if act(seen.get(("push button", "Close")), "Press"):
        try:
            status = program.wait(60)
            if status != 0:
                faults.append(f"the program ended with status {status}")
        except subprocess.TimeoutExpired:
            faults.append("Close, pressed through its action, did not end the program")
    if program.poll() is None:
        program.kill()

    for fault in faults:
        print("accessibility:", fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
