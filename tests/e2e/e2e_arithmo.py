#!/usr/bin/python3
"""Arithmo as built and as installed, met as a person and a screen reader meet it.

Each run starts the real program on a virtual X display with a settings store of its own, preset
so that every question, and so the right answer, is known. xdotool types and clicks as a person
does; what the program says is read back through AT-SPI, as a screen reader reads it, and what it
keeps through its settings file.

    e2e_arithmo.py --build-dir <build> [--cmake <cmake>]
"""

import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

# No __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Arithmo, Desktop, Settings, wait_for  # noqa: E402

# Every addition question is 7 + 5, every powers question 2 to the power of 10.
PRESET = {
    "additionmodule/firstmin": "7", "additionmodule/firstmax": "7",
    "additionmodule/lastmin": "5", "additionmodule/lastmax": "5",
    "powersmodule/min": "2", "powersmodule/max": "2",
    "powersmodule/powermin": "10", "powersmodule/powermax": "10",
}

MAIN_TITLE = "Arithmo v0.9.0"


class Language:
    """What the program calls things in one language, and the locale that brings it."""

    def __init__(self, locale, answer, feedback, menus, file_key, exit_item, exit_key, score):
        self.env = {"LANG": f"{locale}.UTF-8", "LC_ALL": f"{locale}.UTF-8", "LANGUAGE": ""}
        self.answer = answer
        self.feedback = feedback
        self.menus = menus
        self.file_key = file_key
        self.exit_item = exit_item
        self.exit_key = exit_key
        self.score_line = score


ENGLISH = Language("en_US", "Answer", "Feedback", ["File", "Edit", "Practice", "Help"],
                   "alt+f", "Exit", "x", "Total: {}  Correct/Wrong: {}/{}  {}% success rate")
GERMAN = Language("de_DE", "Antwort", "Rückmeldung", ["Datei", "Bearbeiten", "Übungen", "Hilfe"],
                  "alt+d", "Beenden", "b", "Gesamt: {}  Richtig/Falsch: {}/{}  Erfolgsquote {}%")


def score(total, correct, wrong, rate, language=ENGLISH):
    return language.score_line.format(total, correct, wrong, rate)


def step(text):
    print(f"-- {text}", flush=True)


class ScreenReader:
    """Arithmo's accessible objects, read through AT-SPI."""

    def __init__(self, desktop, run, language):
        self.atspi = desktop.atspi()
        self.run = run
        self.language = language

        def application():
            if not run.alive():
                raise AssertionError(f"the program ended early: {run.output()}")
            registry = self.atspi.Registry.getDesktop(0)
            for i in range(registry.childCount):
                app = registry.getChildAtIndex(i)
                if app is not None and app.get_process_id() == run.pid:
                    return app
            return None
        self.app = wait_for("the program on the accessibility bus", application, timeout=30)

    def _walk(self, node, showing_only):
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            # Its buttons repeat the Practice menu.
            if child.getRole() == self.atspi.ROLE_TOOL_BAR:
                continue
            if showing_only and not child.getState().contains(self.atspi.STATE_SHOWING):
                continue
            yield from self._walk(child, showing_only)

    def objects(self, showing_only=True):
        # Drop what libatspi remembers: the test listens to no events that would refresh it.
        self.app.clear_cache()
        return list(self._walk(self.app, showing_only))

    def find(self, role, name=None):
        for node in self.objects():
            if node.getRole() == role and (name is None or node.name == name):
                return node
        return None

    def text(self, node):
        return node.queryText().getText(0, -1)

    def feedback(self):
        node = self.find(self.atspi.ROLE_TEXT, self.language.feedback)
        return self.text(node) if node is not None else None

    def score_line(self):
        node = self.find(self.atspi.ROLE_STATUS_BAR)
        return node.name if node is not None else None

    def focused(self):
        for node in self.objects():
            if node.getState().contains(self.atspi.STATE_FOCUSED) \
                    and node.getRole() != self.atspi.ROLE_PAGE_TAB:
                return node
        return None

    def markup_in_descriptions(self):
        """The descriptions of shown objects that hold markup, which a reader would speak."""
        found = []
        for node in self.objects():
            description = node.description or ""
            if "<" in description or "&" in description:
                found.append(f"{node.getRoleName()} {node.name!r}: {description[:60]!r}")
        return found

    def says(self, name):
        """Whether some shown object has this accessible name (the question in words)."""
        return any(node.name == name for node in self.objects())

    def expect(self, what, probe, expected, timeout=20):
        seen = []

        def matches():
            value = probe()
            seen[:] = [value]
            return value == expected
        try:
            wait_for(what, matches, timeout=timeout)
        except AssertionError:
            raise AssertionError(f"{what}: expected {expected!r}, the screen reader got "
                                 f"{seen[0] if seen else None!r}") from None

    def expect_question(self, words, timeout=20):
        wait_for(f"the question {words!r} on the screen reader's side", lambda: self.says(words),
                 timeout=timeout)

    def menu_bar(self):
        bar = self.find(self.atspi.ROLE_MENU_BAR)
        if bar is None:
            return None
        return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]

    def selected_tab(self):
        # The tab bar is named after its current tab.
        tabs = self.find(self.atspi.ROLE_PAGE_TAB_LIST)
        return tabs.name if tabs is not None else None

    def centre(self, node):
        box = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2


class Session:
    """One start of the program with a person at the keyboard and a screen reader beside."""

    def __init__(self, desktop, program, config_home, language=ENGLISH):
        self.desktop = desktop
        self.language = language
        self.run = Arithmo(desktop, program, config_home, extra_env=language.env)
        self.window = self.run.main_window()
        self.reader = ScreenReader(desktop, self.run, language)
        self.focus()

    def focus(self):
        # No window manager: give the main window the keyboard as a click on it would.
        self.desktop.xdotool("windowfocus", "--sync", self.window)
        wait_for("the keyboard focus in the answer field",
                 lambda: (self.reader.focused() or self.reader.app).name == self.language.answer)

    def keys(self, *keys):
        self.desktop.xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "40", text)

    def click(self, node):
        x, y = self.reader.centre(node)
        self.desktop.xdotool("mousemove", "--sync", x, y, "click", "1")

    def answer(self, text):
        self.type(text)
        self.keys("Return")

    def exit_through_the_menu(self):
        self.keys(self.language.file_key)
        wait_for("the File menu", lambda: self.reader.find(self.reader.atspi.ROLE_MENU_ITEM,
                                                            self.language.exit_item))
        self.keys(self.language.exit_key)
        code = self.run.wait()
        if code != 0:
            raise AssertionError(f"File > Exit ended the program with {code}: {self.run.output()}")


def expect_file(what, settings, key, expected, timeout=10):
    seen = []

    def stored():
        seen[:] = [settings.value(key)]
        return seen[0] == expected
    try:
        wait_for(what, stored, timeout=timeout)
    except AssertionError:
        raise AssertionError(f"{what}: {key} in {settings.path} is {seen[0] if seen else None!r}, "
                             f"expected {expected!r}") from None


def change_first_range(session, value):
    """Settings tab by keyboard, both bounds of the first number retyped."""
    reader = session.reader
    session.keys("ctrl+Tab")
    reader.expect("the tab after Ctrl+Tab", reader.selected_tab, "Settings")
    first = wait_for("the focus on the first settings field", reader.focused)
    if first.getRole() != reader.atspi.ROLE_TEXT:
        raise AssertionError(f"Ctrl+Tab left the focus on {first.getRoleName()} {first.name!r}")
    session.keys("ctrl+a")
    session.type(value)
    session.keys("Tab", "ctrl+a")
    session.type(value)


def practice(desktop, program, config_home):
    """Answers, module switching through the menus, a changed setting, File > Exit."""
    session = Session(desktop, program, config_home)
    reader = session.reader
    settings = session.run.settings

    step("a right answer")
    reader.expect_question("7 plus 5")
    session.answer("12")
    reader.expect("the feedback after a right answer", reader.feedback, "Correct!")
    reader.expect("the score line after a right answer", reader.score_line,
                  score(1, 1, 0, "100.00"))

    step("a wrong answer")
    session.answer("13")
    reader.expect("the feedback after a wrong answer", reader.feedback, "Wrong! 7 + 5 = 12")
    reader.expect("the score line after a wrong answer", reader.score_line,
                  score(2, 1, 1, "50.00"))

    step("Practice > Powers with the keyboard")
    session.keys("alt+p")
    wait_for("the Practice menu", lambda: reader.find(reader.atspi.ROLE_MENU_ITEM, "Powers"))
    session.keys("Down", "Down", "Down", "Down", "Return")
    reader.expect_question("2 to the power of 10")
    reader.expect("the score line after switching modules", reader.score_line,
                  score(2, 1, 1, "50.00"))
    session.answer("1024")
    reader.expect("the feedback after a right power", reader.feedback, "Correct!")
    reader.expect("the score line after the third answer", reader.score_line,
                  score(3, 2, 1, "66.67"))

    step("Practice > Addition, then a changed range on the Settings tab")
    session.keys("alt+p")
    wait_for("the Practice menu", lambda: reader.find(reader.atspi.ROLE_MENU_ITEM, "Addition"))
    session.keys("Return")
    reader.expect_question("7 plus 5")
    change_first_range(session, "9")
    # Back to the main tab with the mouse.
    session.click(reader.find(reader.atspi.ROLE_PAGE_TAB, "Main"))
    reader.expect("the tab after a click on Main", reader.selected_tab, "Main")
    reader.expect_question("9 plus 5")
    expect_file("the changed minimum", settings, "additionmodule/firstmin", "9")
    expect_file("the changed maximum", settings, "additionmodule/firstmax", "9")

    step("a moved and resized window, then File > Exit")
    desktop.xdotool("windowmove", "--sync", session.window, 40, 60)
    desktop.xdotool("windowsize", "--sync", session.window, 640, 480)
    wait_for("the new geometry", lambda: desktop.geometry(session.window) == (40, 60, 640, 480))
    session.focus()
    session.exit_through_the_menu()
    expect_file("the stored position", settings, "pos", "@Point(40 60)", timeout=1)
    expect_file("the stored size", settings, "size", "@Size(640 480)", timeout=1)


def killed_and_restarted(desktop, program, config_home):
    """The stored window comes back; a setting survives SIGKILL; the manual opens."""
    session = Session(desktop, program, config_home)
    reader = session.reader
    step("the window where it was left, and the stored range")
    got = desktop.geometry(session.window)
    if got != (40, 60, 640, 480):
        raise AssertionError(f"the window reopened at {got}, expected (40, 60, 640, 480)")
    reader.expect_question("9 plus 5")

    step("a changed range, then SIGKILL")
    change_first_range(session, "3")
    session.keys("ctrl+Tab")
    reader.expect("the tab after the second Ctrl+Tab", reader.selected_tab, "Main")
    reader.expect_question("3 plus 5")
    session.run.kill()

    step("the range after the kill")
    session = Session(desktop, program, config_home)
    reader = session.reader
    reader.expect_question("3 plus 5")
    if session.run.settings.value("additionmodule/firstmin") != "3":
        raise AssertionError("the range set just before SIGKILL was lost")
    help_opens_on_the_start_page(session)
    session.focus()
    session.exit_through_the_menu()


def help_opens_on_the_start_page(session):
    step("Help > Contents")
    reader = session.reader
    before = set(session.desktop.windows(session.run.pid))
    session.keys("alt+h")
    wait_for("the Help menu", lambda: reader.find(reader.atspi.ROLE_MENU_ITEM, "Contents"))
    session.keys("Return")
    wait_for("the help window", lambda: set(session.desktop.windows(session.run.pid)) - before)

    def start_page():
        for node in reader.objects():
            if node.getRole() not in (reader.atspi.ROLE_TEXT, reader.atspi.ROLE_LABEL):
                continue
            try:
                text = reader.text(node)
            except NotImplementedError:
                continue
            if text.startswith("Arithmo Manual"):
                return text
        return None
    wait_for("the manual's start page in the help window", start_page)


# The fields of each module's Settings tab by their names, in the order of the Practice menu.
SETTINGS_FIELDS = [
    ("Addition", ["First number, minimum", "First number, maximum", "Second number, minimum",
                  "Second number, maximum", "Largest number first"]),
    ("Subtraction", ["First number, minimum", "First number, maximum", "Second number, minimum",
                     "Second number, maximum", "Largest Number First"]),
    ("Multiplication", ["First number, minimum", "First number, maximum",
                        "Second number, minimum", "Second number, maximum",
                        "Result, decimal places", "Rounding Mode", "Largest number first"]),
    ("Division", ["First number, minimum", "First number, maximum", "Second number, minimum",
                  "Second number, maximum", "Result, integers only", "Result, decimal places",
                  "Rounding Mode", "Largest Number First"]),
    ("Powers", ["Base number, minimum", "Base number, maximum", "Power, minimum",
                "Power, maximum", "Result, decimal places", "Rounding Mode"]),
    ("Roots", ["Base number, minimum", "Base number, maximum", "Root, minimum", "Root, maximum",
               "Result, integers only", "Result, decimal places", "Rounding Mode"]),
]


def every_settings_field_named(desktop, program, config_home):
    """Each module's Settings tab, as a screen reader lists its fields: all named, no two alike."""
    session = Session(desktop, program, config_home)
    reader = session.reader
    atspi = reader.atspi

    def labelled_by(node):
        for relation in node.getRelationSet():
            if relation.getRelationType() == atspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name
        return None

    def fields():
        # A combo box's name is its current item (Truncate, Round), the toolkit's convention on
        # this desktop; a screen reader names it after the label that the relation points to.
        named = []
        for node in reader.objects():
            if node.getRole() in (atspi.ROLE_TEXT, atspi.ROLE_CHECK_BOX):
                named.append(node.name)
            elif node.getRole() == atspi.ROLE_COMBO_BOX:
                named.append(labelled_by(node))
        return named

    for index, (module, expected) in enumerate(SETTINGS_FIELDS):
        step(f"the fields of {module}")
        session.keys("alt+p")
        wait_for("the Practice menu", lambda: reader.find(reader.atspi.ROLE_MENU_ITEM, module))
        session.keys(*["Down"] * index, "Return")
        wait_for("the answer field after the module switch",
                 lambda: (reader.focused() or reader.app).name == "Answer")
        session.keys("ctrl+Tab")
        reader.expect("the tab after Ctrl+Tab", reader.selected_tab, "Settings")
        reader.expect(f"the named fields of {module}", lambda: sorted(fields()), sorted(expected))
        if len(set(fields())) != len(expected):
            raise AssertionError(f"{module}: two fields share a name: {fields()}")
        markup = reader.markup_in_descriptions()
        if markup:
            raise AssertionError(f"{module}: descriptions hold markup: {markup}")
        session.keys("ctrl+shift+Tab")
        reader.expect("the tab after Ctrl+Shift+Tab", reader.selected_tab, "Main")
    session.exit_through_the_menu()


def statistics_heard(desktop, program, config_home):
    """File > Statistics after three right answers and a wrong one, as a screen reader hears it."""
    session = Session(desktop, program, config_home)
    reader = session.reader
    atspi = reader.atspi
    reader.expect_question("7 plus 5")
    for answer in ("12", "12", "13", "12"):
        session.answer(answer)
    reader.expect("the score line after four answers", reader.score_line,
                  score(4, 3, 1, "75.00"))
    markup = reader.markup_in_descriptions()
    if markup:
        raise AssertionError(f"the main window's descriptions hold markup: {markup}")

    step("File > Statistics")
    session.keys("alt+f")
    wait_for("the File menu", lambda: reader.find(atspi.ROLE_MENU_ITEM, "Statistics"))
    session.keys("s")
    chart = wait_for("the chart of the statistics", lambda: reader.find(atspi.ROLE_CHART))

    def heard():
        return [chart.getChildAtIndex(i).name for i in range(chart.childCount)]
    reader.expect("the chart's slices and legend entries", heard,
                  ["Correct: 3, 75%", "Wrong: 1, 25%", "Correct: 3, 75%", "Wrong: 1, 25%"])
    reader.expect("the counts as text",
                  lambda: any(node.getRole() == atspi.ROLE_LABEL
                              and node.name == "Correct: 3   Wrong: 1"
                              for node in reader.objects()), True)
    markup = reader.markup_in_descriptions()
    if markup:
        raise AssertionError(f"the statistics' descriptions hold markup: {markup}")
    session.keys("Escape")
    wait_for("the statistics closed", lambda: reader.find(atspi.ROLE_CHART) is None)
    session.focus()
    session.exit_through_the_menu()


def journal_path(config_home):
    return os.path.join(config_home, "data", "tallyhouse", "Arithmo", "journal.sqlite")


def journal_kept_and_heard(desktop, program, config_home):
    """Three answers survive SIGKILL in the journal; the History window is heard."""
    session = Session(desktop, program, config_home)
    reader = session.reader
    atspi = reader.atspi
    step("three answers, then SIGKILL")
    reader.expect_question("7 plus 5")
    for answer in ("12", "13", "12"):
        session.answer(answer)
    reader.expect("the score line after three answers", reader.score_line,
                  score(3, 2, 1, "66.67"))
    session.run.kill()
    with sqlite3.connect(f"file:{journal_path(config_home)}?mode=ro", uri=True) as db:
        kept = db.execute("SELECT typed, right, module FROM answers ORDER BY id").fetchall()
    if kept != [("12", 1, "addition"), ("13", 0, "addition"), ("12", 1, "addition")]:
        raise AssertionError(f"the journal after SIGKILL holds {kept}")

    step("File > History")
    session = Session(desktop, program, config_home)
    reader = session.reader
    session.keys("alt+f")
    wait_for("the File menu", lambda: reader.find(atspi.ROLE_MENU_ITEM, "History…"))
    session.keys("h")
    table = wait_for("the table of sessions", lambda: reader.find(atspi.ROLE_TABLE, "Sessions"))

    def row():
        names = [node.name for node in reader._walk(table, True)]
        return [name for name in ("Addition", "3", "67%") if name in names]
    reader.expect("the session's row", row, ["Addition", "3", "67%"])

    def figures(name):
        chart = reader.find(atspi.ROLE_UNKNOWN, name) or next(
            (node for node in reader.objects() if node.name == name), None)
        return chart.description if chart is not None else None
    wait_for("the accuracy chart's figures",
             lambda: "67% right of 3." in (figures("Accuracy per day") or ""))
    wait_for("the time chart's figures", lambda: " s." in (figures("Median time per day") or ""))
    session.keys("Escape")
    wait_for("the History window closed",
             lambda: reader.find(atspi.ROLE_TABLE, "Sessions") is None)
    session.focus()
    session.exit_through_the_menu()


def in_german(desktop, program, config_home):
    """Started under de_DE: German menus, feedback and score line."""
    session = Session(desktop, program, config_home, GERMAN)
    reader = session.reader
    step("the menus in German")
    reader.expect("the menu bar", reader.menu_bar, GERMAN.menus)
    step("a right and a wrong answer in German")
    reader.expect_question("7 plus 5")
    session.answer("12")
    reader.expect("the feedback after a right answer", reader.feedback, "Richtig!")
    reader.expect("the score line after a right answer", reader.score_line,
                  score(1, 1, 0, "100.00", GERMAN))
    session.answer("13")
    reader.expect("the feedback after a wrong answer", reader.feedback, "Falsch! 7 + 5 = 12")
    reader.expect("the score line after a wrong answer", reader.score_line,
                  score(2, 1, 1, "50.00", GERMAN))
    step("Datei > Beenden")
    session.exit_through_the_menu()


def as_built(desktop, program, config_home):
    session = Session(desktop, program, config_home)
    reader = session.reader
    reader.expect_question("7 plus 5")
    session.answer("12")
    reader.expect("the feedback after a right answer", reader.feedback, "Correct!")
    reader.expect("the score line after a right answer", reader.score_line,
                  score(1, 1, 0, "100.00"))
    help_opens_on_the_start_page(session)
    session.focus()
    session.exit_through_the_menu()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    started = time.monotonic()

    with tempfile.TemporaryDirectory(prefix="arithmo-e2e-") as work, \
            Desktop(accessibility=True) as desktop:
        prefix = os.path.join(work, "prefix")
        installed = subprocess.run([args.cmake, "--install", args.build_dir, "--prefix", prefix],
                                   capture_output=True, text=True)
        if installed.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{installed.stdout}{installed.stderr}")

        runs = [
            ("as built", os.path.join(args.build_dir, "bin", "arithmo"), "built",
             [journal_kept_and_heard, as_built, every_settings_field_named, statistics_heard,
              in_german]),
            ("as installed", os.path.join(prefix, "bin", "arithmo"), "installed",
             [practice, killed_and_restarted]),
        ]
        for title, program, store, scenarios in runs:
            print(f"== {title}: {program}", flush=True)
            config_home = os.path.join(work, store)
            Settings(config_home).write(PRESET)
            for scenario in scenarios:
                scenario(desktop, program, config_home)
    print(f"passed in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
