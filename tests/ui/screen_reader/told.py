# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader checks expect a pupil to be told, and how they report what was not:
the questions and their answers (questions.tsv, printed from the question bank), the answers'
caption, and the problems found, each reported once with the questions where it was found."""

import sys
from pathlib import Path

from xsession import Failure

SKIPPED = 77
QUESTION_COUNT = 14
QUESTIONS = Path(__file__).resolve().parent / "questions.tsv"
CAPTION = "Выберите ответ (изменения вносите до ПРОВЕРКИ)"


def read_question_bank():
    """question text -> its four answers in the order of Option1 to Option4."""
    rows = [line.split("\t") for line in QUESTIONS.read_text().splitlines()
            if line and not line.startswith("#")]
    bank = {row[0]: row[1:] for row in rows}
    if len(bank) != QUESTION_COUNT or any(len(answers) != 4 for answers in bank.values()):
        raise Failure(f"{QUESTIONS} holds {len(bank)} questions, not {QUESTION_COUNT} with four "
                      "answers each")
    return bank


class Problems:
    """Failed checks, each reported once, with the first message under its subject and the
    questions where it failed."""

    def __init__(self):
        self.found = {}

    def check(self, passed, message, position=None, subject=None):
        if not passed:
            self.found.setdefault(subject or message, (message, []))[1].append(position)
        return passed

    def report(self, check):
        """Prints each problem as the check's failure; returns how many there were."""
        for message, positions in self.found.values():
            where = [str(p) for p in positions if p is not None]
            suffix = f" (at question {', '.join(where)})" if where else ""
            print(f"{check}: FAILED: {message}{suffix}", file=sys.stderr)
        return len(self.found)
