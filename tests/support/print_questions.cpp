// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the question bank the program is built from as a table, one question a line and its
// four answers in the order of Option1 to Option4, separated by tabs: the screen-reader checks
// know what a pupil is to be told from it.
#include <cstdio>
#include <string>

#include "quiz/question_bank.h"

int main() {
    std::printf(
        "# Copyright (C) 2026 The Vedoznay authors\n"
        "# SPDX-License-Identifier: GPL-3.0-or-later\n"
        "# The fourteen questions and their answers in the order of Option1 to Option4, as a "
        "screen\n"
        "# reader is to be told them; one row a question, fields separated by tabs. Made by\n"
        "# print-questions from the question bank, checked by the test questions_current.\n");
    for (quiz::QuestionId id = 1; id <= quiz::QuestionCount; ++id) {
        const quiz::Question& question = quiz::QuestionBank::Row(id);
        std::string row(question.Text);
        for (const std::string_view option : question.Options) {
            row += '\t';
            row += option;
        }
        std::printf("%s\n", row.c_str());
    }
}
