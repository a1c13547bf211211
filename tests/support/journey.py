# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupil's whole test, played on a desktop through a seat: by keyboard alone and by mouse
alone, from the window's opening to the last Exit, every key and click seen to take effect before
the next, each of the three message boxes met and closed, and the program ending with status 0.
Each point of a journey is reported by name: ok, FAILED with what was seen, or not reached.

A seat is the pupil's means at one desktop; the journeys use nothing else of it:
  key(keysym)         presses and releases a key named as X names its keysym ("space",
                      "Return", "Tab", "Down")
  click(x, y)         a left click at that point of the screen
  window(title)       the program's shown top-level window of that title, or None; the window
                      has .inner, its inner area on the screen (x, y, w, h), and .close_box,
                      the point of the screen where its frame's close box is, or None where
                      its frame has none
  pixels(x, y, w, h)  what the screen shows there, as bytes; compared only for change and
                      equality
  keyboard_owner()    who has the keyboard: .title, the title of the top-level window that has
                      it (None for no window or one without a title), and .description, which
                      names it for a report
  program             the process whose windows window() finds, set once it is started
  composed            whether pixels() is the screen as the desktop composes it, a window
                      under another showing what covers it (a compositor's seat), rather than
                      a window's own picture (an X display's)
x11_seat.X11Seat is the seat of an X display, XWayland's too.
"""

import hashlib
import re
import sys
import time
from pathlib import Path

from xsession import Failure, wait_for

MAIN_TITLE = "Ведознай"
BOX_TITLE = "Внимание!"
QUESTIONS = 14
# How long a key's or a click's effect may take to show, and the program to end.
STEP_SECONDS = 10
# How long the keyboard may take to come back to the window once a box is gone.
KEYBOARD_SECONDS = 5
# How long the screen shows a box the same before the pupil takes it as seen: longer than the
# desktops' double-click times (GNOME's and Qt's 400 ms), so that clicks on two boxes shown one
# after the other at one place are never taken for a double click (mutter counts clicks across
# all its frames, and takes two on close boxes 5 px apart within 400 ms for a double click,
# which closes nothing: with Noto Sans the boxes are narrower, and their close boxes nearer).
BOX_SEEN_SECONDS = 0.5
# Where the window's middle is looked at to see a box come over it: the program centres a box
# over the window, and any box covers this much of its middle.
MIDDLE_SIZE = 24, 8
# The window has settled once it has shown the same picture, at the same place, with the
# keyboard's owner the same, this long: as it has by the time a pupil has seen it. (kwin shows a
# window at the screen's corner first; a window manager starting with the session frames it
# anew.)
SETTLED_SECONDS = 1.0
# The box's OK button, from the box's bottom-right corner: its layout is the program's own,
# the same on every desktop.
OK_FROM_RIGHT, OK_FROM_BOTTOM = 52, 23
PLACES = Path(__file__).resolve().parent / "design-places.sh"


def design_places():
    """Each control's place in the window's inner area, (x, y, w, h), by its name in the
    design table (Command1, Label6, answer_slot_1 ...), and the window's own, as "window"."""
    values = {}
    for line in PLACES.read_text(encoding="utf-8").splitlines():
        match = re.fullmatch(r'(\w+)="([-0-9 ]+)"', line)
        if match:
            values[match[1]] = tuple(int(v) for v in match[2].split())
    places = {name.removeprefix("place_"): value for name, value in values.items()
              if name.startswith("place_")}
    places["window"] = values["window_place"] + values["window_size"]
    return places


# What the pupil's controls are called in a report.
NAMES = {"Command1": "«Начать тест»", "Command2": "«Проверить»", "Command3": "«Выход»",
         "Command4": "«Следующий вопрос»", "Label6": "the position", "Label7": "the status line"}


def named(control):
    if control.startswith("answer_slot_"):
        return f"answer {control.rsplit('_', 1)[1]} from the top"
    return NAMES.get(control, control)


class Stuck(Exception):
    """A key or click whose effect did not show. lost_keyboard_on names the control the
    keyboard was to come back to, where that is what went wrong; goes_on, that the journey can
    go on from where it is."""

    def __init__(self, message, lost_keyboard_on=None, goes_on=False):
        super().__init__(message)
        self.lost_keyboard_on = lost_keyboard_on
        self.goes_on = goes_on


class Stop(Exception):
    """The journey cannot go on: what follows depends on a step that failed."""


class Points:
    """A row's points in the order they are played, each reported as it is decided."""

    def __init__(self, row, names):
        self.row = row
        self.results = {name: None for name in names}
        self.current = None

    def report(self, name, result, detail=""):
        self.results[name] = result
        line = f"{self.row}, {name}: {result}" + (f" ({detail})" if detail else "")
        print(line, file=sys.stderr if result == "FAILED" else sys.stdout, flush=True)

    def not_reached(self, why):
        for name, result in self.results.items():
            if result is None:
                self.report(name, "not-reached", why)

    def failed(self):
        return [name for name, result in self.results.items() if result in ("FAILED", None,
                                                                             "not-reached")]

    def line(self):
        return f"row: {self.row} " + " ".join(f"{name}={result}"
                                             for name, result in self.results.items())


class Pupil:
    """Plays keys and clicks through a seat and waits, for each, to see its effect."""

    def __init__(self, seat, program, points, alive=(), scale=1.0):
        self.seat = seat
        self.program = program
        # The toolkit's scale, where the session's resolution is other than 96 dots per inch:
        # the design's places within the window, and the box's, in the screen's pixels.
        self.scale = scale
        # The program and the desktop's own processes: a wait ends if one of them ends.
        self.alive = (program, *alive)
        self.points = points
        self.places = design_places()
        # What each button shows with the keyboard and without, once seen.
        self.focused = {}
        self.unfocused = {}
        self.keys = 0
        self.clicks = 0
        # Whether the boxes' frames have a close box, once a box has been seen.
        self.close_boxes = None

    # Looking.

    def main_window(self):
        shown = self.seat.window(MAIN_TITLE)
        if shown is None:
            raise Stuck("the window is not shown" + self.ended())
        return shown

    def ended(self):
        status = self.program.poll()
        return "" if status is None else f"; the program has ended with status {status}"

    def scaled(self, length):
        return round(length * self.scale)

    def area(self, control):
        x, y, w, h = (self.scaled(length) for length in self.places[control])
        left, top, _, _ = self.main_window().inner
        return (left + x, top + y, w, h)

    def look(self, control):
        return self.seat.pixels(*self.area(control))

    def owner(self):
        return self.seat.keyboard_owner()

    def wait(self, what, condition, seen=None, timeout=STEP_SECONDS, lost_keyboard_on=None):
        try:
            return wait_for(what, condition, seen=seen, timeout=timeout, alive=self.alive)
        except Failure as failure:
            raise Stuck(str(failure), lost_keyboard_on) from failure

    def await_change(self, control, before, what):
        """Waits until control's place shows something other than before, the same on two looks
        in a row, and returns that."""
        last = [None]

        def settled_change():
            now = self.look(control)
            settled = now != before and now == last[0]
            last[0] = now
            return now if settled else None

        return self.wait(f"{what} to change {named(control)}", settled_change,
                         seen=lambda: f"it shows what it showed; the keyboard is with "
                                      f"{self.owner().description}")

    def await_settled(self, framed=None):
        """Waits until the window has settled (and, with framed, is framed by the window
        manager: framed(id)); returns its inner area and who has the keyboard then."""
        seen = {"state": None, "since": 0.0}

        def state():
            shown = self.seat.window(MAIN_TITLE)
            if shown is None:
                return "the window is not shown"
            if framed is not None and not framed(shown.id):
                return f"the window is not framed, at {shown.inner}"
            picture = hashlib.sha1(self.seat.pixels(*shown.inner)).hexdigest()
            return (shown.inner, self.owner().description, picture)

        def held():
            now, value = time.monotonic(), state()
            if value != seen["state"]:
                seen["state"], seen["since"] = value, now
            return isinstance(value, tuple) and now - seen["since"] >= SETTLED_SECONDS

        def last_seen():
            last = seen["state"]
            return f"last seen: {last[:2] if isinstance(last, tuple) else last}"

        self.wait("the window to settle", held, seen=last_seen)
        return seen["state"][:2]

    # The pupil's hands.

    def key(self, key):
        self.keys += 1
        self.seat.key(key)

    def click(self, x, y):
        self.clicks += 1
        self.seat.click(x, y)

    def press(self, key, control, what):
        """Presses key and waits until control shows its effect; returns what it shows."""
        before = self.look(control)
        self.key(key)
        return self.await_change(control, before, f"{key} ({what})")

    def click_on(self, control, what, effect=None, at_mark=False):
        """Clicks in the middle of control (on an answer, on its round mark) and, with effect,
        waits until that control shows the click's effect; returns what it shows."""
        x, y, w, h = self.area(control)
        if at_mark:
            w = h
        before = self.look(effect) if effect else None
        self.click(x + w // 2, y + h // 2)
        return self.await_change(effect, before, f"a click on {what}") if effect else None

    def click_button(self, button, what, effect=None):
        """Clicks a button, which takes the keyboard with the click; what it showed without
        the keyboard is kept, to know the keyboard back on it after a box."""
        if button not in self.focused:
            self.unfocused.setdefault(button, self.look(button))
        return self.click_on(button, what, effect)

    def focus(self, key, control, what):
        """Presses Tab or Shift+Tab and waits to see control take the keyboard."""
        self.focused[control] = self.press(key, control, what)

    # The message box.

    def await_box(self, what):
        """Waits until the box is shown with the keyboard, and returns it."""
        def box_with_keyboard():
            box = self.seat.window(BOX_TITLE)
            return box if box is not None and self.owner().title == BOX_TITLE else None

        def seen():
            shown = "shown" if self.seat.window(BOX_TITLE) else "not shown"
            return f"the box is {shown}; the keyboard is with {self.owner().description}"

        return self.wait(f"the box «{BOX_TITLE}» with the keyboard after {what}",
                         box_with_keyboard, seen=seen)

    def look_at_middle(self):
        """Where a box is to open over the window, before it opens: the window's middle and
        what the screen shows there, as look_at_box takes it; None where the seat's pixels are
        a window's own picture, which no box covers."""
        if not self.seat.composed:
            return None
        left, top, width, height = self.main_window().inner
        w, h = MIDDLE_SIZE
        middle = (left + (width - w) // 2, top + (height - h) // 2, w, h)
        return middle, self.seat.pixels(*middle)

    def look_at_box(self, box, before=None):
        """What the screen shows of the box once it has been drawn: the same place and picture
        for BOX_SEEN_SECONDS (a compositor may still move a box it has just shown, and its
        stream of the screen may show it a few frames late). With before (look_at_middle's,
        taken before the box opened), the window's middle, where the box covers it, must show
        something else than it did then: a compositor gives a box the keyboard as it maps it,
        and may show it, and take clicks on it, only later (mutter an XWayland box whose first
        picture a busy XWayland has not handed it yet), a click until then going to the window
        behind."""
        seen = {"look": None, "since": 0.0}

        def covered(inner):
            if before is None:
                return True
            (x, y, w, h), picture = before
            bx, by, bw, bh = inner
            if not (bx <= x and by <= y and x + w <= bx + bw and y + h <= by + bh):
                return True  # not over the window's middle: its own place is all there is
            return self.seat.pixels(x, y, w, h) != picture

        def held():
            now, shown = time.monotonic(), self.seat.window(box.title)
            if shown is None:
                raise Stuck(f"the box «{box.title}» closed while it was looked at")
            look = (shown.inner, self.seat.pixels(*shown.inner))
            if look != seen["look"] or not covered(shown.inner):
                seen["look"], seen["since"] = look, now
            return now - seen["since"] >= BOX_SEEN_SECONDS

        self.wait("the box to be drawn", held,
                  seen=lambda: "it changes from look to look, or the window's middle still "
                               "shows what it showed before the box")
        return seen["look"]

    def await_box_in_view(self, box, seen, what):
        """Waits until the screen shows the box at its place as look_at_box saw it: a pupil
        clicks on a box only where it is to be seen."""
        inner, picture = seen
        self.wait(f"the box to be seen at its place before {what}",
                  lambda: inner == box.inner and self.seat.pixels(*inner) == picture,
                  seen=lambda: (f"it has moved to {box.inner}" if inner != box.inner else
                                "the screen there shows something else: another window covers "
                                "it"))

    def await_box_gone(self, what):
        self.wait(f"the box to close at {what}", lambda: self.seat.window(BOX_TITLE) is None,
                  seen=lambda: f"it is still shown; the keyboard is with "
                               f"{self.owner().description}")

    def await_keyboard_back(self, control, what):
        """Waits until the window has the keyboard again on control, which shows what it
        showed with the keyboard before (or, not seen so yet, something other than it showed
        without), the same on two looks in a row."""
        focused, unfocused = self.focused.get(control), self.unfocused.get(control)
        last = [None]

        def back():
            if self.owner().title != MAIN_TITLE:
                return None
            now = self.look(control)
            settled, last[0] = now == last[0], now
            if focused is not None:
                return settled and now == focused
            return settled and now != unfocused

        self.wait(f"the keyboard back on {named(control)} after {what}", back,
                  timeout=KEYBOARD_SECONDS, lost_keyboard_on=control,
                  seen=lambda: f"{self.owner().description} has the keyboard")
        self.focused.setdefault(control, last[0])

    def close_box(self, means, control, what, seen=None):
        """Closes the open box by means (a key, "OK" or "close box") and waits until it is gone
        and the keyboard is back on control. With seen (look_at_box's), a click waits first for
        the box to be seen as it was then."""
        box = self.seat.window(BOX_TITLE)
        if box is None:
            raise Stuck(f"no box to close after {what}")
        if seen is not None and means in ("OK", "close box"):
            self.await_box_in_view(box, seen, f"a click on its {means}")
        if means == "OK":
            x, y, w, h = box.inner
            self.click(x + w - self.scaled(OK_FROM_RIGHT), y + h - self.scaled(OK_FROM_BOTTOM))
        elif means == "close box":
            self.click(*box.close_box)
        else:
            self.key(means)
        self.await_box_gone(f"{means} after {what}")
        self.await_keyboard_back(control, f"{means} closed the box")

    def take_keyboard_back(self, control):
        """What a pupil does whose keys go nowhere: clicks the window (on the school's line,
        which takes no keyboard itself) and sees the keyboard come back to the control."""
        self.click_on("Label2", "the window")
        self.await_keyboard_back(control, "a click on the window")

    def await_end(self, what):
        self.wait(f"the program to end after {what}", lambda: self.program.poll() is not None,
                  seen=lambda: f"it still runs; the keyboard is with {self.owner().description}")
        if self.program.returncode != 0:
            raise Stuck(f"the program ended with status {self.program.returncode}")


class Point:
    """A point of the journey as a block: a Stuck inside it fails the point. Where only the
    keyboard was lost, the pupil clicks the window to take it back and the journey goes on;
    otherwise it stops."""

    def __init__(self, pupil, name, detail=""):
        self.pupil = pupil
        self.name = name
        self.detail = detail
        # Reported already, as n/a.
        self.reported = False

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        points = self.pupil.points
        if kind is None:
            if not self.reported:
                points.report(self.name, "ok", self.detail)
            return False
        if kind is not Stuck:
            return False
        points.report(self.name, "FAILED", str(value))
        if value.goes_on:
            return True
        if value.lost_keyboard_on is None:
            raise Stop(f"stopped at {self.name}") from value
        try:
            self.pupil.take_keyboard_back(value.lost_keyboard_on)
        except Stuck as again:
            raise Stop(f"stopped at {self.name}; the keyboard did not come back even after a "
                       f"click on the window: {again}") from value
        return True


# The arrows that choose each question's answer, from the top answer the Tab enters at while
# none is chosen: down and up, round past the last answer and the first, and back.
ARROWS = [("Down",), ("Up",), ("Right", "Right"), ("Left", "Left", "Left"),
          ("Down", "Down", "Down", "Down", "Down")]
STEP = {"Down": 1, "Right": 1, "Up": -1, "Left": -1}


def slot(index):
    return f"answer_slot_{index % 4 + 1}"


def keyboard_journey_points(teacher_key):
    return ["keyboard-at-open", "start-by-space", "choose-box-by-return", "choose-box-by-space",
            "check-box-by-return", "check-box-by-space", f"teacher-box-by-{teacher_key.lower()}",
            "questions-by-keys", "exit-by-space"]


def keyboard_journey(pupil, teacher_key):
    """The whole test by keyboard alone, with Tab, the arrows, Space and Return, the teacher's
    notice closed by teacher_key (Return or space): the box for no answer chosen comes at
    question 2, and the box for an answer not checked at question 3, from Next and then from
    Exit; each is closed once by Return and once by Space, and after each the keyboard must be
    back on the button that had it."""
    keys = Keys(pupil)
    with Point(pupil, "keyboard-at-open"):
        pupil.wait("the window to have the keyboard at open",
                   lambda: pupil.owner().title == MAIN_TITLE,
                   seen=lambda: f"{pupil.owner().description} has it",
                   lost_keyboard_on="Command1")
    with Point(pupil, "start-by-space"):
        pupil.press("space", "Label6", "«Начать тест»")
    # Start leaves the keyboard on «Проверить», the next control that takes it.
    keys.on = "Command2"
    with Point(pupil, "questions-by-keys") as questions:
        for question in range(1, QUESTIONS + 1):
            keys.question(question)
            if question == QUESTIONS:
                # «Следующий вопрос» has gone: the keyboard is wherever it shows now.
                keys.chain.remove("Command4")
                keys.on = keys.showing_keyboard()
            keys.tab_to("answers")
            if question == 2:
                keys.tab_to("Command2")
                for key in ("Return", "space"):
                    with Point(pupil, f"choose-box-by-{key.lower()}"):
                        keys.box("no answer chosen", key)
                keys.tab_to("answers")
            keys.choose(ARROWS[question % len(ARROWS)])
            if question == 3:
                keys.tab_to("Command4")
                with Point(pupil, "check-box-by-return"):
                    keys.box("the answer not checked", "Return")
                keys.tab_to("Command3")
                with Point(pupil, "check-box-by-space"):
                    keys.box("the answer not checked", "space")
            keys.tab_to("Command2")
            pupil.press("space", "Label7", f"{keys.at}: «Проверить»")
            keys.tab_to("Command3")
            if question < QUESTIONS:
                keys.tab_to("Command4")
                pupil.press("space", "Label6", f"{keys.at}: «Следующий вопрос»")
        with Point(pupil, f"teacher-box-by-{teacher_key.lower()}"):
            keys.box("the last answer checked", teacher_key)
        questions.detail = f"{pupil.keys} keys, each seen to take effect"
    with Point(pupil, "exit-by-space"):
        pupil.key("space")
        pupil.await_end("Space on «Выход» after the teacher's notice")


class Keys:
    """Where the keyboard is in the window as the pupil moves it: Tab goes round the answers
    (one stop), «Проверить», «Выход» and «Следующий вопрос»."""

    def __init__(self, pupil):
        self.pupil = pupil
        self.chain = ["answers", "Command2", "Command3", "Command4"]
        self.on = None
        self.chosen = None
        self.at = ""

    def question(self, number):
        self.at = f"question {number}"
        self.chosen = None

    def place(self, stop):
        """Where Tab's effect shows: on the button, or on the answer Tab enters at, the chosen
        one or, while none is chosen, the top one."""
        return slot(self.chosen or 0) if stop == "answers" else stop

    def tab_to(self, stop):
        while self.on != stop:
            following = self.chain[(self.chain.index(self.on) + 1) % len(self.chain)]
            what = f"{self.at}: from {named(self.on)} to {named(following)}"
            if following == "answers":
                self.pupil.press("Tab", self.place(following), what)
            else:
                self.pupil.focus("Tab", following, what)
            self.on = following

    def showing_keyboard(self):
        """The button that shows it has the keyboard, or the answers where none does."""
        return next((button for button in self.chain
                     if button != "answers" and
                     self.pupil.focused.get(button) == self.pupil.look(button)), "answers")

    def choose(self, arrows):
        for arrow in arrows:
            self.chosen = (self.chosen or 0) + STEP[arrow]
            self.pupil.press(arrow, slot(self.chosen), f"{self.at}: choosing")

    def box(self, why, key):
        """Space on the button the keyboard is on opens a box, which key closes."""
        what = f"Space on {named(self.on)} with {why}, {self.at}"
        self.pupil.key("space")
        self.pupil.await_box(what)
        self.pupil.close_box(key, self.on, what)


def mouse_journey_points():
    return ["start-by-click", "box-keeps-keyboard", "choose-box-by-ok", "choose-box-by-close-box",
            "check-box-by-ok", "check-box-by-close-box", "teacher-box-by-click",
            "questions-by-clicks", "exit-by-click"]


def mouse_journey(pupil):
    """The whole test by mouse alone: each box closed once by a click on OK and once by its
    frame's close box, where the window manager draws one; the teacher's notice, which comes
    once, by its close box where there is one and by OK where there is none. After each box the
    keyboard must be back on the button that had it, as it is after a key."""
    with Point(pupil, "start-by-click"):
        pupil.click_on("Command1", "«Начать тест»", effect="Label6")
    with Point(pupil, "questions-by-clicks") as questions:
        for question in range(1, QUESTIONS + 1):
            at = f"question {question}"
            if question == 2:
                for means in ("OK", "close box"):
                    mouse_box(pupil, f"choose-box-by-{means.replace(' ', '-').lower()}", means,
                              "Command2", f"«Проверить» with no answer chosen, {at}")
            pupil.click_on(slot(question), f"the mark of {named(slot(question))}, {at}",
                           effect=slot(question), at_mark=True)
            if question == 3:
                mouse_box(pupil, "check-box-by-ok", "OK", "Command4",
                          f"«Следующий вопрос» before checking, {at}")
                mouse_box(pupil, "check-box-by-close-box", "close box", "Command3",
                          f"«Выход» before checking, {at}")
            pupil.click_button("Command2", f"«Проверить», {at}", effect="Label7")
            if question < QUESTIONS:
                pupil.click_button("Command4", f"«Следующий вопрос», {at}", effect="Label6")
        mouse_box(pupil, "teacher-box-by-click", None, "Command3",
                  "«Выход» at the last question")
        questions.detail = f"{pupil.clicks} clicks, each seen to take effect"
    with Point(pupil, "exit-by-click"):
        pupil.click_button("Command3", "«Выход» after the teacher's notice")
        pupil.await_end("a click on «Выход» after the teacher's notice")


def mouse_box(pupil, point, means, button, what):
    """Clicks button to open the box and closes it by means: "OK", "close box", or None for
    its close box where the frame has one and OK where not. Where the boxes met so far have no
    close box, a point to close one by it is n/a and opens none. The first box is clicked
    behind first, on the window's corners, and must keep the keyboard."""
    if means == "close box" and pupil.close_boxes is False:
        pupil.points.report(point, "n/a", "the frame draws no close box")
        return
    with Point(pupil, point) as this:
        before = pupil.look_at_middle()
        pupil.click_button(button, what)
        box = pupil.await_box(f"a click on {what}")
        # A pupil clicks on a box once it is seen, and where it is seen: after the clicks behind
        # it too.
        seen = pupil.look_at_box(box, before)
        if pupil.close_boxes is None:
            with Point(pupil, "box-keeps-keyboard"):
                click_behind(pupil, box)
        pupil.close_boxes = box.close_box is not None
        if means is None:
            means = "close box" if box.close_box is not None else "OK"
        elif means == "close box" and box.close_box is None:
            pupil.points.report(point, "n/a", "the frame draws no close box")
            this.reported = True
            means = "OK"
        this.detail = "closed by its close box" if means == "close box" else "closed by OK"
        pupil.close_box(means, button, what, seen)


def click_behind(pupil, box):
    """Clicks the window beside the open box, at its top-left and bottom-right corners, as a
    pupil who has not seen the box does: the box must keep the keyboard, so that the keys
    still reach it."""
    left, top, width, height = pupil.main_window().inner
    for x, y in ((left + 2, top + 2), (left + width - 3, top + height - 3)):
        pupil.click(x, y)
        last = [None]

        def settled_with_box():
            owner = pupil.owner().description
            settled, last[0] = owner == last[0], owner
            return settled and pupil.owner().title == BOX_TITLE

        try:
            pupil.wait(f"the box to keep the keyboard after a click on the window at {x},{y}",
                       settled_with_box, seen=lambda: f"{pupil.owner().description} has it")
        except Stuck as stuck:
            if pupil.seat.window(BOX_TITLE) is None:
                raise
            # The box is still open, to be closed by a click as the journey goes on.
            raise Stuck(str(stuck), goes_on=True) from stuck
    if pupil.seat.window(BOX_TITLE) is None:
        raise Stuck("the box closed at a click on the window behind it")
