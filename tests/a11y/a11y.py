"""Reads the running Kindrest over the accessibility bus, as a screen reader
does, and drives it through its accessible actions and its session-bus
service. Usage: a11y.py PROGRAM_DIR FAKETIME_LIBRARY FAKETIME_OFFSET
Exits 1 when any check fails."""
import csv
import datetime
import io
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, FAKETIME_LIB, OFFSET = sys.argv[1:4]
POEM = "Evening Walk"
LINES = [
    "The lamps come on along the river",
    "a heron stands where the water turns",
    "look up, look down, and breathe",
]
PAGES = ["Main Settings", "Insert Poem", "Break Rules", "About Kindrest", "Statistics"]
# Icon-only buttons that the keyboard must reach, by page.
ICON_BUTTONS = {"Main Settings": "Browse...", "Insert Poem": "Delete"}
failures = []


def check(what, ok, detail=""):
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else " " + str(detail)), flush=True)
    if not ok:
        failures.append(what)
    return ok


def call(method, *args):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kindrest.Kindrest",
                    "/org/kindrest/Kindrest", "org.kindrest.Kindrest1." + method, *args],
                   check=True, stdout=subprocess.DEVNULL, timeout=10)


def wait_until(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except GLib.GError:  # an object that went while it was asked
            result = None
        if result:
            return result
        time.sleep(0.1)
    check(what, False, "(not within %d s)" % seconds)
    return None


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def press(acc, action="Press"):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if not check("%s %r offers %s" % (acc.getRoleName(), acc.name, action), action in names, names):
        return
    actions.doAction(names.index(action))


# Roles a user acts on, named whether or not they take the focus (spin arrows do not).
CONTROLS = {"push button", "check box", "text", "spin button", "combo box", "list", "table",
            "page tab", "radio button"}


def unnamed_focusable(root):
    return ["%s under %r" % (d.getRoleName(), root.name) for d in descendants(root)
            if (states(d).contains(pyatspi.STATE_FOCUSABLE) or d.getRoleName() in CONTROLS)
            and showing(d) and not d.name.strip()]


def kindrest():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Kindrest":
            return app
    return None


def main_window(app):
    for window in children(app):
        if window.getRoleName() == "frame" and window.name == "Kindrest for YOU":
            return window
    return None


def history():
    """The program's own sums, one row a day, by date."""
    env = dict(os.environ, LD_PRELOAD=FAKETIME_LIB, FAKETIME=OFFSET)
    out = subprocess.run(["./kindrest", "history", "--days", "7", "--csv"], cwd=PROGRAM, env=env,
                         check=True, capture_output=True, text=True, timeout=20).stdout
    return {row["date"]: row for row in csv.DictReader(io.StringIO(out))}


app = wait_until("Kindrest is on the accessibility bus", kindrest, 30)
if app is None:
    sys.exit(1)

# The main window: a frame with page tabs, every page reached by its tab's action.
call("ShowMainWindow")
frame = wait_until("the main window is a frame named by its caption",
                   lambda: (lambda w: w if w and showing(w) else None)(main_window(app)))
if frame is None:
    sys.exit(1)
tab_list = next((c for c in children(frame) if c.getRoleName() == "page tab list"), None)
check("the navigation bar is a page tab list", tab_list is not None)
tabs = [t for t in children(tab_list)] if tab_list else []
check("a page tab for each page, in order", [t.name for t in tabs] == PAGES,
      [t.name for t in tabs])
check("every page tab is a page tab", all(t.getRoleName() == "page tab" for t in tabs))


def page_named(name):
    for acc in descendants(frame):
        if acc.name == name and acc.getRoleName() == "dialog" and showing(acc):
            return acc
    return None


for tab in tabs:
    press(tab)
    page = wait_until("the page %r comes with its tab's action" % tab.name,
                      lambda: page_named(tab.name))
    check("the tab %r is the selected one" % tab.name,
          states(tab).contains(pyatspi.STATE_SELECTED))
    if page is not None:
        nameless = unnamed_focusable(page)
        check("every control of %r is named" % tab.name, not nameless, nameless)
        if tab.name in ICON_BUTTONS:
            button = next((d for d in descendants(page) if d.getRoleName() == "push button"
                           and d.name == ICON_BUTTONS[tab.name]), None)
            check("the button %r takes the focus" % ICON_BUTTONS[tab.name],
                  button is not None and states(button).contains(pyatspi.STATE_FOCUSABLE))

# A reminder: its window and its alert come on screen as alerts, and
# assistive technology hears of them.
seen = {}


def on_event(event):
    try:
        role, name = event.source.getRoleName(), event.source.name
    except GLib.GError:
        return
    if role != "alert" or not event.detail1 and event.type.startswith("object:"):
        return
    if name == POEM and "poem" not in seen:
        seen["poem"] = (event.type, text_of(event.source), unnamed_focusable(event.source))
    elif name == "Kindrest" and "alert" not in seen:
        seen["alert"] = (event.type, text_of(event.source),
                         [(c.getRoleName(), c.name, states(c).contains(pyatspi.STATE_FOCUSABLE))
                          for c in children(event.source)])
    if len(seen) == 2:
        pyatspi.Registry.stop()


for kind in ("object:state-changed:showing", "window:activate"):
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.idle_add(lambda: call("TakeBreakNow") and False)
GLib.timeout_add_seconds(30, lambda: pyatspi.Registry.stop() and False)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:showing")
pyatspi.Registry.deregisterEventListener(on_event, "window:activate")

if check("the reminder window is announced as an alert named %r" % POEM, "poem" in seen):
    event, text, nameless = seen["poem"]
    print("   announced by", event)
    check("the reminder window's text is the poem's lines in reading order",
          text == "\n".join(LINES), repr(text))
    check("nothing unnamed in the reminder window", not nameless, nameless)
if check("the reminder's desktop alert is announced as an alert", "alert" in seen):
    event, text, buttons = seen["alert"]
    check("the desktop alert's text is its message and its link",
          text.startswith("Take Care of your health!") and
          text.endswith("Current Remaining Minutes:20"), repr(text))
    check("the desktop alert's close button is 'Close' and takes the focus",
          ("push button", "Close", True) in buttons, buttons)
    check("the desktop alert's link takes the focus",
          ("push button", "Current Remaining Minutes:20", True) in buttons, buttons)

# Two reminders closed early (a pause), one postponed: the week's table shows them.
call("Pause", "uint32:0")
call("Resume")
call("TakeBreakNow")
call("Pause", "uint32:0")
call("Resume")
call("TakeBreakNow")
call("Postpone", "uint32:5")
call("Pause", "uint32:0")
today = wait_until("the history has the three reminders",
                   lambda: next((r for r in history().values()
                                 if r["closed_early"] == "2" and r["postponed"] == "1"), None),
                   40)

call("ShowMainWindow")
wait_until("the main window comes back", lambda: showing(frame))
press(tabs[0])
wait_until("the first page again", lambda: page_named(PAGES[0]))
press(tabs[-1])
statistics = wait_until("the Statistics page", lambda: page_named("Statistics"))
chart = statistics and wait_until(
    "the chart is a table of the week",
    lambda: next((d for d in descendants(statistics)
                  if d.getRoleName() == "table" and showing(d)), None))
if chart is not None and today is not None:
    check("the table is named", bool(chart.name.strip()))
    table = chart.queryTable()
    check("a row a day, five columns", (table.nRows, table.nColumns) == (7, 5),
          (table.nRows, table.nColumns))
    headings = [table.getColumnDescription(c) for c in range(table.nColumns)]
    check("the columns are named as the legend", headings == [
        "Day", "Taken in full", "Closed early", "Postponed", "Natural breaks (minutes)"],
          headings)
    rows = history()
    columns = ["completed", "closed_early", "postponed", "natural_break_minutes"]
    mismatches = []
    days = []
    for r in range(table.nRows):
        cells = [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
        day = datetime.datetime.strptime(cells[0], "%A, %d %B %Y").date().isoformat()
        days.append(day)
        expected = [rows[day][k] for k in columns] if day in rows else ["0"] * 4
        if cells[1:] != expected:
            mismatches.append((day, cells[1:], expected))
    check("the table's numbers are the history's", not mismatches, mismatches)
    check("the table holds the day of the reminders", today["date"] in days, days)

sys.exit(1 if failures else 0)
