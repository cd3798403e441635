"""The viewer as a screen reader sees it: named surfaces, a list that loads
an example through its accessible selection, one announcement when a run
ends, readouts that do not flood the reader, and a book whose headings,
links and pictures a reader lists and follows."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
faults = []


def check(condition, message):
    if not condition:
        faults.append(message)


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(name, process, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        if process.poll() is not None:
            return None
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # The window is in the tree once it is shown.
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def start(environment):
    env = dict(os.environ)
    for variable in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"):
        env.pop(variable, None)
    env.update(environment)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # On a busy machine the X server may still be coming up: a viewer that
    # could not reach it ends at once, and is started again.
    for _ in range(5):
        process = subprocess.Popen([program], env=env)
        app = find_application("Vantelo", process)
        if app is not None:
            return process, app
        process.kill()
        process.wait()
        time.sleep(2)
    sys.exit("FAIL: the viewer did not appear on the accessibility bus")


def by_role(app, role):
    return [o for o in walk(app) if o.getRoleName() == role]


def run_zeno(app):
    """Selects Zeno through the list's accessible selection, starts it with
    the button's action and listens until the run ends."""
    events = []

    def listen(event):
        events.append((time.time(), event.type, event.source.getRoleName(),
                       event.source.name, event.detail1))

    # The names too: the client's cache of names follows them.
    kinds = ("object:state-changed:showing", "object:text-changed",
             "object:property-change:accessible-description",
             "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(listen, *kinds)
    listbox = by_role(app, "list")[0]
    check(listbox.queryTable().addRowSelection(0), "the list refused the selection of entry 0")
    began = []

    def press_start():
        pictures = [o for o in by_role(app, "image") if "0-Зенон" in o.name]
        check(len(pictures) == 1, "after the selection not one picture is named after 0-Зенон")
        slider = [o.name for o in by_role(app, "slider")]
        check(slider == ["V0 = 10 м/с"], f"the slider is not read with its caption: {slider}")
        button = [o for o in by_role(app, "push button") if o.name == "начать пример"]
        check(button, "no button named начать пример")
        if button:
            began.append(time.time())
            button[0].queryAction().doAction(0)
        return False

    def done():
        ended = [e for e in events if e[2] == "notification" and e[4] == 1
                 and e[1] == "object:state-changed:showing"
                 and e[3].startswith("Пример закончен")]
        if ended and time.time() - ended[0][0] > 1.5 or time.time() - began[0] > 90:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(500, press_start)
    GLib.timeout_add(1000, lambda: bool(began) and done() or not began)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)
    return events, began[0] if began else time.time()


def labels_of(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name)
    return names


def check_names(app):
    objects = list(walk(app))
    focusable = [o for o in objects if o.getState().contains(pyatspi.STATE_FOCUSABLE)]
    nameless = [o.getRoleName() for o in focusable if not o.name]
    relations = sum(len(labels_of(o)) for o in objects)
    print(f"focusable objects: {len(focusable)}, without a name: {len(nameless)} {nameless}, "
          f"labelled-by relations: {relations}")
    check(not nameless, f"focusable objects without a name: {nameless}")
    boxes = {tuple(labels_of(o)) for o in by_role(app, "text") if labels_of(o)}
    for caption in ("№ примера", "Alfa0, град", "T=", "L="):
        check((caption,) in boxes, f"no box labelled by its caption {caption}")


def wait_for(condition, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.2)
    return False


def check_book(app):
    """Loads the sample book and reads it as a reader moves through a page:
    its headings, its links and its pictures, and follows a link."""
    button = [o for o in by_role(app, "push button") if o.name == "Загрузить текст"]
    books = [o for o in walk(app) if o.name == "Книга"]
    check(button and books, "no button Загрузить текст or no object named Книга")
    if not (button and books):
        return
    book = books[0]
    button[0].queryAction().doAction(0)
    check(wait_for(lambda: book.queryText().characterCount > 1000), "the book did not load")
    parts = [book.getChildAtIndex(i) for i in range(book.childCount)]
    kinds = {}
    for part in parts:
        kinds.setdefault(part.getRoleName(), []).append(part)
    print("the book's parts:", {role: len(found) for role, found in kinds.items()})
    nameless = [p.getRoleName() for p in parts if p.getRoleName() != "filler" and not p.name]
    check(not nameless, f"parts of the book without a name: {nameless}")
    headings = {h.name: h for h in kinds.get("heading", [])}
    check("2.1. Пример 0: Ахиллес и черепаха" in headings, "the book's heading 2.1 is missing")
    images = [i.name for i in kinds.get("image", [])]
    check("Рис. 1. Ахиллес догнал черепаху" in images, f"picture 1 is not named by its caption: "
          f"{images[:3]}")
    links = {link.name: link for link in kinds.get("link", [])}
    link = links.get("2.1. Пример 0: Ахиллес и черепаха")
    check(link is not None, "the contents' link to section 2.1 is missing")
    if link is None or "2.1. Пример 0: Ахиллес и черепаха" not in headings:
        return
    check("Место в этой книге" in link.description,
          f"the link is not described as its tooltip: {link.description!r}")
    action = link.queryAction()
    check(action.getName(0) == "Press", f"the link's first action is {action.getName(0)}")
    heading = headings["2.1. Пример 0: Ахиллес и черепаха"]
    page = book.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def heading_in_sight():
        y = heading.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
        return page.y <= y < page.y + page.height

    check(not heading_in_sight(), "section 2.1 is in sight before its link is pressed")
    action.doAction(0)
    # Below the example's picture, which covers the top of the book.
    check(wait_for(heading_in_sight, 10), "pressing the link did not bring its section into "
          f"sight: {heading.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)}")


def main():
    process, app = start({"LC_ALL": "C.UTF-8"})
    try:
        check_names(app)
        pictures = by_role(app, "image")
        named = [p for p in pictures if p.name == "Рисунок примера"]
        check(len(named) == 3, f"{len(named)} of the three surfaces are named pictures")

        events, began = run_zeno(app)
        spoken = [e for e in events if e[2] == "notification" and e[4] == 1
                  and e[1] == "object:state-changed:showing"]
        print("announcements:", [e[3] for e in spoken])
        check([e[3] for e in spoken][:1] == ["Пример запущен: 0-Зенон"],
              "the start was not announced first")
        ended = [e[3] for e in spoken if e[3].startswith("Пример закончен")]
        check(ended == ["Пример закончен: T = 11.12 с, L = 11.2 м"],
              f"the end was announced {len(ended)} times: {ended}")

        if ended:
            end = [e[0] for e in spoken if e[3].startswith("Пример закончен")][0]
            span = max(end - began, 1.0)
            texts = [e for e in events if e[1].startswith("object:text-changed")
                     and began <= e[0] <= end]
            rate = len(texts) / span
            print(f"readout text events: {len(texts)} in {span:.1f} s")
            # Two boxes, each written at most four times a second, each
            # change a deletion and an insertion.
            check(rate <= 20, f"the readouts sent {rate:.0f} text events a second")
            check(len(texts) > 0, "the readouts sent no text event at all during the run")
            described = [e for e in events if e[1].endswith("accessible-description")
                         and began <= e[0] <= end]
            print(f"picture descriptions: {len(described)} in {span:.1f} s")
            check(len(described) <= span + 3, "the picture's description changed more than "
                  "once a second")
            check(len(described) >= span / 2 - 1, "the picture's description did not follow "
                  "the run")
        zeno = [p for p in by_role(app, "image") if "0-Зенон" in p.name]
        if zeno:
            print("picture:", zeno[0].name, "|", zeno[0].description)
            check("Ахиллес" in zeno[0].description and "T = 11.12 с" in zeno[0].description,
                  "the picture's description does not tell the race's end")
        check_book(app)
    finally:
        process.kill()
        process.wait()

    # The desktop in English: the window speaks English.
    process, app = start({"LANG": "en_US.UTF-8", "LANGUAGE": "en"})
    try:
        buttons = sorted(o.name for o in by_role(app, "push button"))
        print("English buttons:", buttons)
        check(all(buttons), "a button without a name")
        for name in ("start example", "stop", "continue", "make 1 step", "close example",
                     "Load text", "Exit", "About"):
            check(name in [b.strip() for b in buttons], f"no English button {name!r}")
        check(any(o.name == "List of examples" for o in by_role(app, "list")),
              "the list has no English name")
    finally:
        process.kill()
        process.wait()

    if faults:
        print("FAIL:\n  " + "\n  ".join(faults))
        sys.exit(1)
    print("OK")


main()
