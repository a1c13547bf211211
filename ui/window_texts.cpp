// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_texts.h"

#include <QCoreApplication>
#include <string_view>

#include "quiz/question_bank.h"
#include "quiz/texts.h"
#include "ui/form1_design.h"
#include "ui/to_qt.h"

namespace ui {

QString windowTexts() {
    QString texts = QStringLiteral("0123456789");
    for (const ControlDesign& design : kForm1Design) {
        texts += toQString(design.text);
    }
    for (const std::string_view caption :
         {quiz::FrameCaption, quiz::QuestionTotalCaption, quiz::AnswerAcceptedCaption}) {
        texts += toQString(caption);
    }
    for (quiz::QuestionId id = 1; id <= quiz::QuestionCount; ++id) {
        const quiz::Question& question = quiz::QuestionBank::Row(id);
        texts += toQString(question.Text);
        for (const std::string_view option : question.Options) {
            texts += toQString(option);
        }
    }
    return texts;
}

QString messageTexts() {
    QString texts = toQString(quiz::MessageTitle);
    for (const std::string_view message :
         {quiz::ChooseAnswerMessage, quiz::PressCheckMessage, quiz::ShowTeacherMessage}) {
        texts += toQString(message);
    }
    // The OK button's caption as Qt's own themes word it, the GNOME one with its mnemonic.
    texts += QCoreApplication::translate("QPlatformTheme", "OK");
    texts += QCoreApplication::translate("QGnomeTheme", "&OK");
    return texts;
}

}  // namespace ui
