#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does, and works it the way a
screen reader's user would: the controls' actions, Esc and the function keys.

Checks every control's role and name in the main window and in Indata, in Swedish and after a
change to English; the outputs' descriptions and the labels that name them; that the picture's
description changes while a run goes; that Esc closes each box and dialog and gives the focus
back; and captures the sentences the program announces, in order. Prints the tree as read, the
picture's description at each moment and the announcements.

Usage: read_tree.py REPORT_FILE (with DISPLAY and the session bus of the running program).
Every wait polls up to LIMIT_S seconds; the first failure ends the script with status 1.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT_S = 30  # the longest any one wait may take, s

# The main window's controls as the tree holds them, in the order the window makes them: role,
# Swedish name, English name. The picture's children (two hidden picture stores and the "start"
# label) follow it; the four frame lines are blank fillers, which screen readers pass over; the
# notification is where announcements appear; the strip of commands follows.
# The main window's names in Finnish and Arabic follow in the rows' fourth and fifth places.
LANGUAGES = ["sv", "en", "fi", "ar"]
MAIN_TITLE = (
    "Diffusion av en gas från en E-kolv",
    "Diffusion of a gas from an Erlenmeyer flask",
    "Kaasun diffuusio E-pullosta",
    "انتشار غاز من دورق مخروطي",
)
FRACTION = (
    "De ursprunliga gas- molekylernas molbråk i E-kolven",
    "Mole fraction of the original gas molecules in the flask",
    "Alkuperäisen kaasun moliosuus pullossa",
    "الكسر المولي لجزيئات الغاز الأصلي في الدورق",
)
WEIGHT = (
    "Viktförändringen på kolv med innehåll till följd av gasinnehållet",
    "Change in weight of the flask and contents caused by the gas",
    "Pullon painon muutos kaasun vuoksi",
    "تغيّر وزن الدورق ومحتواه بسبب الغاز",
)
MAIN_CONTROLS = [
    ("image", "Försöket", "The experiment", "Koe", "التجربة"),
    ("push button", "Indata", "Input", "Syöte", "المدخلات"),
    ("push button", "Starta", "Start", "Aloita", "ابدأ"),
    ("push button", "Paus", "Pause", "Tauko", "توقّف"),
    ("push button", "Fortsätt", "Continue", "Jatka", "تابع"),
    ("push button", "Färdväg för molekyl nr 1", "Path of molecule 1", "Molekyylin 1 reitti",
     "مسار الجزيء 1"),
    ("label", "Utdata", "Output", "Tulokset", "النتائج"),
    ("label", "Tid", "Time", "Aika", "الزمن"),
    ("text", "Tid", "Time", "Aika", "الزمن"),
    ("label", "s", "s", "s", "ث"),
    ("label", *FRACTION),
    ("text", *FRACTION),
    ("label", *WEIGHT),
    ("text", *WEIGHT),
    ("label", "g", "g", "g", "غ"),
    ("push button", "Avsluta programmet", "Exit the program", "Lopeta ohjelma", "إنهاء البرنامج"),
    ("filler", "", "", "", ""),
    ("filler", "", "", "", ""),
    ("filler", "", "", "", ""),
    ("filler", "", "", "", ""),
    ("notification", None, None, None, None),  # named by the last announcement
    # The strip of commands beside the client area, within the same window.
    ("push button", "Diagram F2", "Diagram F2", "Kaavio F2", "المخطط \u2066F2\u2069"),
    ("push button", "Jämför gaser F3", "Compare gases F3", "Vertaa kaasuja F3",
     "مقارنة الغازات \u2066F3\u2069"),
    ("push button", "Kör serie …", "Run series …", "Aja sarja …", "تشغيل سلسلة …"),
    ("push button", "Om Vindeka / språk F1", "About / language F1", "Tietoja / kieli F1",
     "عن Vindeka / اللغة \u2066F1\u2069"),
]
PICTURE_CHILDREN = [
    ("filler", "", "", "", ""),
    ("filler", "", "", "", ""),
    ("label", "start", "start", "alku", "البداية"),
]

# The outputs: the index of the text box and of the label that names it, and its description
# in each language.
OUTPUTS = [
    (
        8,
        7,
        "Tiden som gått i försöket, i sekunder.",
        "Time elapsed in the run, in seconds.",
        "Ajon kulunut aika sekunteina.",
        "الزمن المنقضي في التشغيل، بالثواني.",
    ),
    (
        11,
        10,
        "Andelen av molekylerna i E-kolven som är den ursprungliga gasen, från 1 ned mot 0.",
        "The share of the molecules in the flask that are the original gas, from 1 down towards 0.",
        "Alkuperäisen kaasun osuus pullon molekyyleistä, 1:stä kohti 0:aa.",
        "نسبة جزيئات الغاز الأصلي بين الجزيئات في الدورق، من 1 نزولًا نحو 0.",
    ),
    (
        13,
        12,
        "I gram, jämfört med kolven fylld med luft.",
        "In grams, compared with the flask full of air.",
        "Grammoina, verrattuna ilmalla täytettyyn pulloon.",
        "بالغرامات، مقارنةً بالدورق المملوء بالهواء.",
    ),
]

INDATA_TITLE = ("Indata", "Input")
RUNS_PLOT_SV = "Den ursprungliga gasen kvar i E-kolven"  # the runs' plot, by its title
INDATA_CONTROLS = [
    ("push button", "OK", "OK"),
    # Qt on Linux names a combo box by its choice, as GTK does, and leaves it to the label's
    # relation to say what is chosen: a screen reader reads the label, the role and the gas.
    ("combo box", "Koldioxid", "Carbon dioxide"),
    ("label", "Fyll E-kolven med följande gas", "Fill the flask with this gas"),
    ("label", "E-kolvens volym / liter", "Volume of the flask / litre"),
    ("label", "Evakueringsrörets innerdiameter  / mm", "Inner diameter of the outlet tube / mm"),
    ("label", "Evakueringsrörets längd / mm", "Length of the outlet tube / mm"),
    ("text", "E-kolvens volym / liter", "Volume of the flask / litre"),
    ("text", "Evakueringsrörets innerdiameter  / mm", "Inner diameter of the outlet tube / mm"),
    ("text", "Evakueringsrörets längd / mm", "Length of the outlet tube / mm"),
    ("notification", None, None),
]
# Each field and the label that names it, by index.
INDATA_FIELDS = [(1, 2), (6, 3), (7, 4), (8, 5)]

ABOUT_TITLE = ("Om Vindeka", "About Vindeka", "Tietoja Vindekasta", "عن Vindeka")

# What the program says, in order, in each language: each sentence as it begins (the time
# in the news of the gas is the run's own).
SAID_SV = [
    "Försöket startar.",
    "Paus.",
    "Försöket fortsätter.",
    "Hälften av den ursprungliga gasen har lämnat E-kolven, efter ",
    "Färdvägen för molekyl nr 1 visas.",
]
SAID_EN = ["The run starts.", "Paused."]


class Failure(Exception):
    pass


report_lines = []


def say(line=""):
    print(line, flush=True)
    report_lines.append(line)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def poll(what, condition, limit=LIMIT_S):
    """Calls `condition` until it gives something true, handling AT-SPI's events between calls;
    returns what it gave, or fails after `limit` seconds."""
    end = time.monotonic() + limit
    while True:
        pump()
        try:
            found = condition()
        except Exception:  # an object gone or not yet there: ask again
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise Failure(f"waited {limit} s for {what}")
        time.sleep(0.05)


# Announcements: every notification of the program that becomes showing, with its name then.
announcements = []
notification_events = set()


def on_event(event):
    try:
        if event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        notification_events.add(str(event.type))
        if str(event.type).startswith("object:state-changed:showing") and event.detail1 == 1:
            announcements.append(event.source.name)
    except Exception:
        pass


def role(acc):
    return acc.getRoleName()


def children(acc):
    """The children a screen reader meets: a nameless filler that holds others (a window's
    client area, a strip of commands beside it) stands for what it holds."""
    found = []
    for child in (acc.getChildAtIndex(i) for i in range(acc.childCount)):
        if role(child) == "filler" and not child.name and child.childCount > 0:
            found += children(child)
        else:
            found.append(child)
    return found


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def buttons(window):
    return [acc for acc in descendants(window) if role(acc) == "push button"]


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def top_level(app, title, wanted_role=None):
    """A window of the program with this title that is on screen."""
    for window in children(app):
        if window is None or window.name != title or not showing(window):
            continue
        if wanted_role is None or role(window) == wanted_role:
            return window
    return None


def press(acc):
    """What a keyboard user does: goes to the control (its SetFocus action) and presses it."""
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{role(acc)} '{acc.name}' has no Press action, only {names}")
    if "SetFocus" in names:
        action.doAction(names.index("SetFocus"))
    action.doAction(names.index("Press"))


def xdotool(*args):
    done = subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False)
    return done.stdout.split()


def key_to(title, key, skip=()):
    """Gives the X focus to the newest shown window with this title (not one of `skip`) and
    presses a key there, as a user at the keyboard would."""
    ids = [w for w in xdotool("search", "--onlyvisible", "--name", f"^{title}$") if w not in skip]
    if not ids:
        raise Failure(f"no window titled '{title}' to press {key} in")
    xdotool("windowfocus", "--sync", ids[-1])
    xdotool("key", key)
    return ids[-1]


def describe_tree(window, indent="  "):
    lines = [f"{role(window)} '{window.name}'"]
    for child in children(window):
        text = f"{indent}{role(child)} '{child.name}'"
        if child.description:
            text += f"  — description: '{child.description}'"
        labels = labelled_by(child)
        if labels:
            text += f"  — labelled by: {role(labels[0])} '{labels[0].name}'"
        lines.append(text)
        for grandchild in children(child):
            lines.append(f"{indent * 2}{role(grandchild)} '{grandchild.name}'")
    return lines


def labelled_by(acc):
    targets = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def check_controls(window, table, language, extra=()):
    """Every control of `window` has the role and name of its row in `table`, in order."""
    got = [(role(c), c.name) for c in children(window)]
    column = 1 + LANGUAGES.index(language)
    wanted = [(row[0], row[column]) for row in table]
    problems = []
    if len(got) != len(wanted):
        problems.append(f"{len(got)} controls where {len(wanted)} were expected")
    for i, (g, w) in enumerate(zip(got, wanted)):
        if g[0] != w[0] or (w[1] is not None and g[1] != w[1]):
            problems.append(f"control {i}: {g[0]} '{g[1]}', expected {w[0]} '{w[1]}'")
    problems += extra
    if problems:
        raise Failure(f"{window.name}: " + "; ".join(problems))


def check_main(main, language):
    problems = []
    picture = children(main)[0]
    column = 1 + LANGUAGES.index(language)
    got = [(role(c), c.name) for c in children(picture)]
    wanted = [(row[0], row[column]) for row in PICTURE_CHILDREN]
    if got != wanted:
        problems.append(f"the picture holds {got}, expected {wanted}")
    if not picture.getState().contains(pyatspi.STATE_FOCUSABLE):
        problems.append("the picture cannot take the focus")
    controls = children(main)
    for box, label, *descriptions in OUTPUTS:
        wanted_description = descriptions[LANGUAGES.index(language)]
        if controls[box].description != wanted_description:
            problems.append(f"'{controls[box].name}' described as '{controls[box].description}'")
        if labelled_by(controls[box]) != [controls[label]]:
            problems.append(f"'{controls[box].name}' is not labelled by its label")
    check_controls(main, MAIN_CONTROLS, language, problems)


def check_indata(dialog, language):
    controls = children(dialog)
    problems = [
        f"'{controls[field].name}' is not labelled by its label"
        for field, label in INDATA_FIELDS
        if labelled_by(controls[field]) != [controls[label]]
    ]
    check_controls(dialog, INDATA_CONTROLS, language, problems)


def control(window, table, name_sv, language="sv"):
    column = 1 + LANGUAGES.index(language)
    for row, acc in zip(table, children(window)):
        if row[1] == name_sv:
            if acc.name != row[column]:
                raise Failure(f"'{acc.name}' where '{row[column]}' was expected")
            return acc
    raise Failure(f"no control '{name_sv}'")


def wait_said(beginning, since):
    poll(
        f"the announcement '{beginning}…'",
        lambda: any(s.startswith(beginning) for s in announcements[since:]),
    )


def run():
    for kind in (
        "object:state-changed:showing",
        "object:property-change:accessible-name",
    ):
        pyatspi.Registry.registerEventListener(on_event, kind)

    desktop = pyatspi.Registry.getDesktop(0)
    app = poll(
        "the program on the accessibility bus",
        lambda: next((a for a in children(desktop) if a and a.name == "Vindeka"), None),
    )
    main = poll("the main window", lambda: top_level(app, MAIN_TITLE[0], "frame"))
    say("Main window, as read through AT-SPI:")
    for line in describe_tree(main):
        say("  " + line)
    check_main(main, "sv")

    picture = children(main)[0]
    start = control(main, MAIN_CONTROLS, "Starta")
    key_to(MAIN_TITLE[0], "shift")  # the window gets the keyboard (Shift alone does nothing)
    poll("the focus on Starta", lambda: focused(start))

    say()
    say("The picture's description:")
    at_rest = picture.description
    say(f"  at rest:             '{at_rest}'")
    began = time.monotonic()
    press(start)
    wait_said(SAID_SV[0], 0)
    started = poll(
        "a description of the run",
        lambda: picture.description != at_rest and picture.description,
    )
    say(f"  at once after Start: '{started}'")
    running = poll(
        "the description to follow the run",
        lambda: picture.description != started and picture.description,
    )
    say(f"  {time.monotonic() - began:4.1f} s after Start:  '{running}'")

    press(control(main, MAIN_CONTROLS, "Paus"))
    wait_said(SAID_SV[1], 0)
    paused = poll(
        "the paused description",
        lambda: "pausat" in picture.description and picture.description,
    )
    say(f"  after Paus:          '{paused}'")
    press(control(main, MAIN_CONTROLS, "Fortsätt"))
    wait_said(SAID_SV[2], 0)
    wait_said(SAID_SV[3], 0)  # some 10 s into the run, at a census of a clock wake
    press(control(main, MAIN_CONTROLS, "Färdväg för molekyl nr 1"))
    wait_said(SAID_SV[4], 0)

    # The diagram's plot of the runs: named by its title, described by the names in its key
    # (the run of Koldioxid now), as the page describes it too.
    key_to(MAIN_TITLE[0], "F2")
    diagram = poll("the diagram", lambda: top_level(app, "Diagram", "frame"))
    plot = poll(
        "the plot of the runs",
        lambda: next((a for a in descendants(diagram) if a.name == RUNS_PLOT_SV), None),
    )
    described = poll(
        "the plot described by its key",
        lambda: plot.description.startswith("Koldioxid") and plot.description,
    )
    say()
    say(f"The plot '{plot.name}', described: '{described}'")
    key_to("Diagram", "F2")
    poll("the diagram to close", lambda: not showing(diagram))

    # Indata takes the main window's place; the fields are named by their labels.
    ind = control(main, MAIN_CONTROLS, "Indata")
    press(ind)
    dialog = poll("the dialog Indata", lambda: top_level(app, INDATA_TITLE[0], "dialog"))
    poll("the main window to step aside", lambda: not showing(main))
    say()
    say("Indata, as read through AT-SPI:")
    for line in describe_tree(dialog):
        say("  " + line)
    check_indata(dialog, "sv")

    # Letters in the volume: a warning box, read out as an alert; Esc closes it and the field
    # has the focus again; Esc then cancels the dialog, and "Indata" has the focus again.
    dialog_window = key_to(INDATA_TITLE[0], "shift")
    volume = children(dialog)[6]
    volume.queryEditableText().setTextContents("abc")
    press(children(dialog)[0])
    alert = poll("the warning box", lambda: top_level(app, INDATA_TITLE[0], "alert"))
    message = " ".join(c.name for c in children(alert) if role(c) == "label" and c.name)
    say()
    say(f"Warning box: {role(alert)} '{alert.name}': '{message}'")
    key_to(INDATA_TITLE[0], "Escape", skip=(dialog_window,))
    poll("Esc to close the warning box", lambda: not showing(alert))
    poll("the focus back on the volume field", lambda: focused(volume))
    key_to(INDATA_TITLE[0], "Escape")
    poll(
        "Esc to close Indata",
        lambda: top_level(app, MAIN_TITLE[0], "frame") and not showing(dialog),
    )
    poll("the focus back on Indata", lambda: focused(ind))

    # "Jämför gaser" with the unknown gas X, as a screen reader user does the exercise: the
    # chooser set to "Okänd gas X" from the keyboard, the answer field named by its label, the
    # commands named; the race started, the state in words says "Gas X", and once the gas is
    # shown, it names the gas with its molar mass beside "Gas X".
    key_to(MAIN_TITLE[0], "F3")
    compare = poll("Jämför gaser", lambda: top_level(app, "Jämför gaser", "frame"))
    # A chooser is named by the gas it shows; the second is gas B's.
    gas_b = poll(
        "the chooser of gas B",
        lambda: ([a for a in descendants(compare) if role(a) == "combo box"] + [None, None])[1],
    )
    # Back through the keyboard order from the command that has the focus as it opens.
    for _ in range(6):
        if focused(gas_b):
            break
        key_to("Jämför gaser", "shift+Tab")
        time.sleep(0.2)
    poll("the focus on the chooser of gas B", lambda: focused(gas_b))
    key_to("Jämför gaser", "End")
    poll("gas B set to Okänd gas X", lambda: gas_b.name == "Okänd gas X")
    for name in ("Er molmassa för gas X, g/mol:", "Kontrollera", "Visa gasen"):
        poll(f"'{name}' named", lambda n=name: n in {a.name for a in descendants(compare)})
    say()
    say("Jämför gaser with gas X, as read through AT-SPI:")
    for line in describe_tree(compare):
        say("  " + line)
    press(next(b for b in buttons(compare) if b.name == "Starta"))
    state = poll(
        "the state in words naming Gas X",
        lambda: next((a for a in descendants(compare) if role(a) == "label"
                      and "Gas X" in a.name), None),
    )
    say(f"  before it is shown: '{state.name}'")
    press(next(b for b in buttons(compare) if b.name == "Visa gasen"))
    shown = poll(
        "the gas named once shown",
        lambda: next((a.name for a in descendants(compare) if role(a) == "label"
                      and a.name.startswith("Koldioxid:") and "g/mol" in a.name), None),
    )
    say(f"  once shown: '{shown}'")
    key_to("Jämför gaser", "F3")
    poll("F3 to close Jämför gaser", lambda: not showing(compare))

    # F1: "Om Vindeka"; Esc closes it and the focus returns to where it was.
    key_to(MAIN_TITLE[0], "F1")
    about = poll("the box Om Vindeka", lambda: top_level(app, ABOUT_TITLE[0]))
    say(f"About box: {role(about)} '{about.name}' with "
        + ", ".join(f"push button '{b.name}'" for b in buttons(about)))
    key_to(ABOUT_TITLE[0], "Escape")
    poll("Esc to close Om Vindeka", lambda: not showing(about))
    poll("the focus back on Indata after Om Vindeka", lambda: focused(ind))

    # English, chosen in the box: every name follows, the picture's too.
    key_to(MAIN_TITLE[0], "F1")
    about = poll("the box Om Vindeka again", lambda: top_level(app, ABOUT_TITLE[0]))
    press(next(b for b in buttons(about) if b.name == "English"))
    poll("the main window in English", lambda: main.name == MAIN_TITLE[1])
    english = poll(
        "the picture described in English",
        lambda: " flask" in picture.description and picture.description,
    )
    say()
    say("Main window in English:")
    for line in describe_tree(main):
        say("  " + line)
    check_main(main, "en")
    say(f"  picture, described in English: '{english}'")
    about = poll("the box About Vindeka", lambda: top_level(app, ABOUT_TITLE[1]))
    key_to(ABOUT_TITLE[1], "Escape")
    poll("Esc to close About Vindeka", lambda: not showing(about))

    since = len(announcements)
    press(control(main, MAIN_CONTROLS, "Starta", "en"))
    wait_said(SAID_EN[0], since)
    press(control(main, MAIN_CONTROLS, "Paus", "en"))
    wait_said(SAID_EN[1], since)
    press(control(main, MAIN_CONTROLS, "Indata", "en"))
    dialog = poll("the dialog Input", lambda: top_level(app, INDATA_TITLE[1], "dialog"))
    check_indata(dialog, "en")
    key_to(INDATA_TITLE[1], "Escape")
    poll("Esc to close Input", lambda: not showing(dialog))

    say()
    say("Announcements, in order:")
    for sentence in announcements:
        say(f"  '{sentence}'")
    say("Events from the notification: " + ", ".join(sorted(notification_events)))
    expected = SAID_SV + SAID_EN
    if len(announcements) != len(expected) or not all(
        said.startswith(beginning) for said, beginning in zip(announcements, expected)
    ):
        raise Failure(f"announced {announcements}, expected {expected}")
    if message in announcements:
        raise Failure("the refusal was announced as well as shown in its box")
    main_language = "en"

    # Finnish and Arabic, chosen in the box: the main window's names follow.
    for language, own_name in (("fi", "Suomi"), ("ar", "العربية")):
        shown = LANGUAGES.index(main_language)
        key_to(MAIN_TITLE[shown], "F1")
        about = poll(f"the box {ABOUT_TITLE[shown]}", lambda: top_level(app, ABOUT_TITLE[shown]))
        press(next(b for b in buttons(about) if b.name == own_name))
        column = LANGUAGES.index(language)
        poll(f"the main window in {own_name}", lambda: main.name == MAIN_TITLE[column])
        say()
        say(f"Main window in {own_name}:")
        for line in describe_tree(main):
            say("  " + line)
        check_main(main, language)
        about = poll(f"the box {ABOUT_TITLE[column]}", lambda: top_level(app, ABOUT_TITLE[column]))
        key_to(ABOUT_TITLE[column], "Escape")
        poll(f"Esc to close {ABOUT_TITLE[column]}", lambda: not showing(about))
        main_language = language

    press(control(main, MAIN_CONTROLS, "Avsluta programmet", "ar"))


def main():
    report = sys.argv[1]
    status = 0
    try:
        run()
        say()
        say("accessibility test passed")
    except Failure as failure:
        say(f"FAIL: {failure}")
        status = 1
    except Exception as error:  # pyatspi's own errors: the tree was not what a reader needs
        say(f"FAIL: {type(error).__name__}: {error}")
        status = 1
    with open(report, "w", encoding="utf-8") as out:
        out.write("\n".join(report_lines) + "\n")
    return status


if __name__ == "__main__":
    sys.exit(main())
