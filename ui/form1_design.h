// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "quiz/colours.h"
#include "quiz/control.h"
#include "quiz/geometry.h"

namespace ui {

enum class ControlKind { CommandButton, OptionButton, Label, Frame, PictureBox, Image };
enum class TextAlignment { Left, Centre, Right };
// What a control lies on: the window's inner area, or the frame of the answers.
enum class Container { OnWindow, InFrame1 };

struct FontDesign {
    double points = 12;
    bool bold = false;
};

// How a screen reader names a control while it shows no caption; with one, the caption names it.
struct AccessibleNaming {
    // Listed while the caption is empty; none: the picture names it.
    std::string_view whenEmpty;
};

// Everything the window knows about one control.
struct ControlDesign {
    quiz::Control control;
    ControlKind kind;
    Container container;
    // Place and size in twips, relative to the container.
    int left, top, width, height;
    std::string_view text;
    std::optional<quiz::Rgb> backColor;  // none: the control draws no background of its own
    std::optional<quiz::Rgb> foreColor;  // none: the system's colour for that kind of control
    std::optional<FontDesign> font;
    TextAlignment alignment;
    bool shownAtOpen;
    int focusOrder;  // 0: never takes the keyboard focus
    AccessibleNaming accessibleName;
};

// The window's inner area, in twips.
inline constexpr int kFormWidth = 8775;
inline constexpr int kFormHeight = 6045;
// Where the inner area's top-left corner opens on the screen, in twips.
inline constexpr quiz::TwipPoint kFormPlace{2610, 1800};
inline constexpr quiz::Rgb kFormBackColor = quiz::Lilac;
inline constexpr std::string_view kFormTitle = "Ведознай";

namespace design {
using enum quiz::Control;
using enum ControlKind;
using enum TextAlignment;
using enum Container;
using quiz::ButtonBlue, quiz::Cyan, quiz::Lilac, quiz::LightGreen;
inline constexpr FontDesign kButtonFont{12, true};
inline constexpr FontDesign kRegularFont{12, false};
// No colour of the design's own: the system's text colour for that kind of control.
inline constexpr std::optional<quiz::Rgb> kSystemForeColor;
inline constexpr AccessibleNaming kByCaption;
}  // namespace design

// Every control, from the top of the stacking order to the bottom.
inline constexpr std::array<ControlDesign, quiz::ControlCount> kForm1Design{{
    // clang-format off
    {design::Command4, design::CommandButton, design::OnWindow, 2880, 4920, 3015, 495,
     "Следующий вопрос", design::ButtonBlue, design::kSystemForeColor, design::kButtonFont,
     design::Centre, false, 9, design::kByCaption},
    {design::Picture1, design::PictureBox, design::OnWindow, 240, 960, 8295, 3735,
     "", design::LightGreen, design::kSystemForeColor, {}, design::Left,
     true, 8, {"Компьютер: монитор, системный блок, клавиатура, мышь и колонки"}},
    {design::Command3, design::CommandButton, design::OnWindow, 6480, 4920, 1935, 495,
     "Выход", design::ButtonBlue, design::kSystemForeColor, design::kButtonFont, design::Centre,
     true, 7, design::kByCaption},
    {design::Command2, design::CommandButton, design::OnWindow, 360, 4920, 1935, 495,
     "Проверить", design::ButtonBlue, design::kSystemForeColor, design::kButtonFont, design::Centre,
     true, 6, design::kByCaption},
    {design::Command1, design::CommandButton, design::OnWindow, 3360, 4920, 2055, 495,
     "Начать тест", design::Cyan, design::kSystemForeColor, design::kButtonFont, design::Centre,
     true, 1, design::kByCaption},
    {design::Frame1, design::Frame, design::OnWindow, 240, 1920, 8295, 2775,
     "", design::Lilac, quiz::CaptionBlue, FontDesign{12, true}, design::Left,
     true, 0, {"Варианты ответа"}},
    {design::Option4, design::OptionButton, design::InFrame1, 360, 360, 11895, 375,
     "", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Left,
     false, 5, {"Вариант ответа 4"}},
    {design::Option3, design::OptionButton, design::InFrame1, 360, 360, 11895, 375,
     "", design::LightGreen, design::kSystemForeColor, design::kRegularFont, design::Left,
     false, 4, {"Вариант ответа 3"}},
    {design::Option2, design::OptionButton, design::InFrame1, 360, 360, 11895, 375,
     "", design::LightGreen, design::kSystemForeColor, design::kRegularFont, design::Left,
     false, 3, {"Вариант ответа 2"}},
    {design::Option1, design::OptionButton, design::InFrame1, 360, 360, 11895, 375,
     "", design::LightGreen, design::kSystemForeColor, design::kRegularFont, design::Left,
     false, 2, {"Вариант ответа 1"}},
    {design::Label8, design::Label, design::OnWindow, 7440, 120, 735, 375,
     "", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Left,
     true, 0, {"Всего вопросов"}},
    {design::Image1, design::Image, design::OnWindow, 2280, 120, 1455, 735,
     "", {}, design::kSystemForeColor, {}, design::Left,
     true, 0, {"Компьютер"}},
    {design::Label7, design::Label, design::OnWindow, 3240, 5520, 2295, 255,
     "", design::Lilac, quiz::StatusRed, FontDesign{9.75, true}, design::Centre,
     true, 0, {"Строка состояния"}},
    {design::Label6, design::Label, design::OnWindow, 7080, 120, 615, 375,
     "", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Left,
     true, 0, {"Номер вопроса"}},
    {design::Label5, design::Label, design::OnWindow, 5640, 120, 1335, 375,
     "Вопрооос:", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Right,
     true, 0, design::kByCaption},
    {design::Label4, design::Label, design::OnWindow, 7080, 480, 615, 255,
     "", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Left,
     true, 0, {"Число ошибок"}},
    {design::Label3, design::Label, design::OnWindow, 5640, 480, 1335, 255,
     "Ощибок:", design::Lilac, design::kSystemForeColor, design::kRegularFont, design::Right,
     true, 0, design::kByCaption},
    {design::Label2, design::Label, design::OnWindow, 6360, 5520, 2055, 495,
     "Тальмирская школа, 2007-2008 уч. год", design::Lilac, design::kSystemForeColor,
     FontDesign{9.75, false}, design::Centre,
     true, 0, design::kByCaption},
    {design::Label1, design::Label, design::OnWindow, 360, 1080, 8175, 1095,
     "", design::Lilac, quiz::Black, FontDesign{13.5, false}, design::Left,
     true, 0, {"Текст вопроса"}},
    // clang-format on
}};

namespace design {

// Where each control's row stands in the table; the table's size where a control has none.
constexpr std::array<std::size_t, quiz::ControlCount> rowsOf(
    const std::array<ControlDesign, quiz::ControlCount>& table) {
    std::array<std::size_t, quiz::ControlCount> rows{};
    rows.fill(table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        rows[quiz::IndexOf(table[row].control)] = row;
    }
    return rows;
}

// Each control has exactly one row, and a container's row comes before the rows of what it
// holds, so that it is made first.
constexpr bool holdsEachControlOnce(const std::array<ControlDesign, quiz::ControlCount>& table) {
    const std::array<std::size_t, quiz::ControlCount> rows = rowsOf(table);
    for (std::size_t row = 0; row < table.size(); ++row) {
        const ControlDesign& design = table[row];
        if (rows[quiz::IndexOf(design.control)] != row) {
            return false;
        }
        if (design.container == Container::InFrame1 && rows[quiz::IndexOf(Frame1)] > row) {
            return false;
        }
    }
    return true;
}

inline constexpr std::array<std::size_t, quiz::ControlCount> kRowOf = rowsOf(kForm1Design);

}  // namespace design

static_assert(design::holdsEachControlOnce(kForm1Design),
              "the design table must hold each control exactly once, the frame before the "
              "answers it holds");

// The design of one control.
constexpr const ControlDesign& designOf(quiz::Control control) {
    return kForm1Design[design::kRowOf[quiz::IndexOf(control)]];
}

}  // namespace ui
