// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, unasked, as the window's captions change.
#include <QTest>
#include <map>
#include <string>

#include "ui/screen_reader/announcements.h"

using quiz::Control;

class AnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void announcementFor_data() {
        QTest::addColumn<Control>("changed");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("told");
        const QString question = QStringLiteral("Файл - это:");
        QTest::addRow("a question ending in a colon") << Control::Label1 << question << ""
                                                      << ""
                                                      << "Файл - это: Вопрооос: 3 из 14";
        QTest::addRow("a question with no stop of its own")
            << Control::Label1 << "Жесткие диски нужно оберегать"
            << ""
            << ""
            << "Жесткие диски нужно оберегать. Вопрооос: 3 из 14";
        QTest::addRow("Check's result with the count")
            << Control::Label7 << question << "Ответ принят"
            << "0"
            << "Ответ принят. Ощибок: 0";
        QTest::addRow("the status line emptied by Next: nothing")
            << Control::Label7 << question << ""
            << "1"
            << "";
        QTest::addRow("the count alone: nothing, the status line follows")
            << Control::Label4 << question << ""
            << "1"
            << "";
        QTest::addRow("an answer's caption: nothing") << Control::Option1 << question << ""
                                                      << ""
                                                      << "";
    }
    void announcementFor() {
        QFETCH(Control, changed);
        QFETCH(QString, question);
        QFETCH(QString, status);
        QFETCH(QString, errors);
        QFETCH(QString, told);
        const std::map<Control, std::string> captions{{Control::Label1, question.toStdString()},
                                                      {Control::Label3, "Ощибок:"},
                                                      {Control::Label4, errors.toStdString()},
                                                      {Control::Label5, "Вопрооос:"},
                                                      {Control::Label6, "3"},
                                                      {Control::Label7, status.toStdString()},
                                                      {Control::Label8, "из 14"},
                                                      {Control::Option1, "Струйный"}};
        const std::string said = ui::announcementFor(changed, [&](Control control) {
            const auto found = captions.find(control);
            return found != captions.end() ? std::string_view(found->second) : std::string_view();
        });
        QCOMPARE(QString::fromStdString(said), told);
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "announcements_test.moc"
