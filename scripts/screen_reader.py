"""What a screen reader hears of the editor, over the real accessibility bus (AT-SPI).

Run by scripts/screen-reader.sh, with the editor on its start screen. Drives the editor with the
keyboard (xdotool) and the accessibility actions, prints the trees of what it shows and every
focus, selection, check and name change heard on the way.
"""

import subprocess

import pyatspi
from gi.repository import GLib

STATES = [pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED, pyatspi.STATE_CHECKED,
          pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SELECTABLE]


def spoken(acc):
    """Name, role and description, as a screen reader says them, with the states of note."""
    text = "%s, %s" % (acc.name or "(no name)", acc.getRoleName())
    if acc.description:
        text += " - " + acc.description
    states = acc.getState()
    names = [pyatspi.stateToString(s).replace("STATE_", "").lower()
             for s in STATES if states.contains(s)]
    if not states.contains(pyatspi.STATE_SENSITIVE):
        names.append("unavailable")
    return text + ("  [" + " ".join(names) + "]" if names else "")


def extras(acc):
    found = []
    try:
        action = acc.queryAction()
        if action.nActions > 0:
            found.append("actions: " + ", ".join(action.getName(i)
                                                 for i in range(action.nActions)))
    except NotImplementedError:
        pass
    for relation in acc.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType()).replace("RELATION_", "")
        for i in range(relation.getNTargets()):
            found.append("%s %s" % (kind.lower(), relation.getTarget(i).name))
    return "  {" + "; ".join(found) + "}" if found else ""


def show(acc, depth=0, deepest=9):
    print("  " * depth + spoken(acc) + extras(acc))
    if depth < deepest:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                show(child, depth + 1, deepest)


def find(acc, role, name=None, depth=0):
    if acc is None or depth > 14:
        return None
    if acc.getRoleName() == role and (name is None or acc.name == name):
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def editor():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "panelora" in (app.name or "").lower():
            return app
    raise RuntimeError("the editor is not on the accessibility bus")


heard = []


def hear(event):
    try:
        kind, value = event.type, event.detail1
        if kind.startswith("object:state-changed:focused") and value:
            heard.append("focus      " + spoken(event.source))
        elif kind.startswith("object:state-changed:selected"):
            heard.append(("selected   " if value else "deselected ") + spoken(event.source))
        elif kind.startswith("object:state-changed:checked"):
            heard.append(("checked    " if value else "unchecked  ") + spoken(event.source))
        elif kind.startswith("object:property-change:accessible-name"):
            heard.append("renamed    " + spoken(event.source))
        elif kind.startswith("window:activate"):
            heard.append("window     " + spoken(event.source))
    except Exception:  # the object went before its event was read, as a screen reader finds too
        pass


def told(what):
    print("-- heard after %s:" % what)
    for line in heard:
        print("   " + line)
    heard.clear()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def press(acc):
    acc.queryAction().doAction(0)


# The steps, each run once the events of the one before have come in.
def start_screen():
    print("== the start screen")
    show(find(editor(), "panel", "Start Screen"))
    keys("Tab", "Right", "Right", "Left", "Left")


def choose_design():
    told("Tab and the arrows on the start screen")
    keys("space")


def new_template():
    told("Space on Template Design")
    keys("ctrl+n")


def new_template_popup():
    told("Ctrl+N")
    print("== the New Template popup")
    show(find(editor(), "dialog"))
    keys("ctrl+a")
    type_text("Lobby")
    keys("Tab", "Tab", "Tab", "shift+Tab")


def accept_new_template():
    told("typing a name, then Tab, Tab, Tab, Shift+Tab")
    keys("space")


def add_every_kind():
    told("Space on OK")
    resources = find(editor(), "tool bar", "Resource")
    for i in range(resources.childCount):
        press(resources.getChildAtIndex(i))
    keys("F6")


def canvas_and_layers():
    told("pressing each resource button, then F6")
    print("== the canvas")
    show(find(editor(), "image", "Canvas"))
    print("== the layer window")
    show(find(editor(), "panel", "Layer Window"), 0, 3)
    keys("Tab", "Tab")


def property_popup():
    told("Tab, Tab on the canvas")
    keys("Return")


def tab_through_property_popup():
    told("Enter on the canvas")
    print("== the property popup")
    show(find(editor(), "dialog"))
    keys("Tab", "Tab", "Tab", "Tab", "Tab")


def close_property_popup():
    told("Tab five times in the property popup")
    keys("space")


def question():
    told("Space on Cancel")
    keys("Delete")


def answer_question():
    told("Delete on the canvas")
    print("== the delete question")
    show(find(editor(), "dialog"))
    keys("Tab", "Tab", "space")


def korean():
    told("Tab, Tab and Space in the question")
    press(find(editor(), "menu item", "한국어"))


def in_korean():
    told("View > Language > 한국어")
    print("== in Korean")
    for role, name in (("tool bar", None), ("image", "캔버스"), ("panel", "레이어 창")):
        show(find(editor(), role, name), 0, 1)


STEPS = [start_screen, choose_design, new_template, new_template_popup, accept_new_template,
         add_every_kind, canvas_and_layers, property_popup, tab_through_property_popup,
         close_property_popup, question, answer_question, korean, in_korean]


def main():
    loop = GLib.MainLoop()
    steps = list(STEPS)

    def next_step():
        if not steps:
            loop.quit()
            return False
        try:
            steps.pop(0)()
        except Exception as error:
            print("!! the step failed: %r" % (error,))
            loop.quit()
            return False
        return True

    for kind in ("object:state-changed:focused", "object:state-changed:selected",
                 "object:state-changed:checked", "object:property-change:accessible-name",
                 "window:activate"):
        pyatspi.Registry.registerEventListener(hear, kind)
    GLib.timeout_add(2000, next_step)
    GLib.timeout_add(90000, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
