# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole test played with the mouse through a journey.Pupil, as the checks that need the test
run to its end play it: Start, the top answer and Check at every position, Next until the last,
then Exit for the teacher's notice, Return to close it, and Exit again to end. Each step is seen
to take effect before the next; the end of the program is the caller's to await, and its exit
status the caller's to judge.

  answer_first(pupil)       Start, the top answer, Check: the first answer accepted
  finish(pupil, position)   from an accepted answer at that position, every later one, the
                            notice for the teacher closed with Return, and the last Exit
  Running(pid)              a process that another started, known by its pid (a wrapper's,
                            whose descendants' windows are the program's), for a Pupil to watch
"""

from journey import QUESTIONS


def press_start(pupil):
    pupil.click_on("Command1", "«Начать тест»", effect="Label6")


def answer_top(pupil):
    pupil.click_on("top_answer", "the top answer", effect="top_answer", at_mark=True)


def press_check(pupil):
    pupil.click_on("Command2", "«Проверить»", effect="Label7")


def press_next(pupil):
    pupil.click_on("Command4", "«Следующий вопрос»", effect="Label6")


def answer_first(pupil):
    press_start(pupil)
    answer_top(pupil)
    press_check(pupil)


def finish(pupil, position):
    for _ in range(position + 1, QUESTIONS + 1):
        press_next(pupil)
        answer_top(pupil)
        press_check(pupil)
    pupil.click_on("Command3", "«Выход»")
    # A key pressed before the box has the keyboard goes to the window behind it.
    pupil.await_box("«Выход» at the last question")
    pupil.key("Return")
    pupil.await_box_gone("Return on the notice for the teacher")
    pupil.click_on("Command3", "«Выход» after the notice")


class Running:
    """A process another started, known by its pid: poll() is None while it runs. Its exit
    status is its parent's to know, so returncode says so once it has ended."""

    def __init__(self, pid, name="the program"):
        self.pid = pid
        self.log_name = name
        self.returncode = None

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat", encoding="utf-8") as stat:
                ended = stat.read().rsplit(")", 1)[1].split()[0] == "Z"
        except (OSError, IndexError):
            ended = True
        if ended:
            self.returncode = "known to its parent only"
        return self.returncode
