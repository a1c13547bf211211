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
#include "ui/controls/control_kind.h"

namespace ui {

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

// Everything the window knows about one control. A row of the table names only what differs
// from the usual: a control on the window, with no caption, the system's text colour, the
// toolkit's font, left-aligned, shown at open, out of the focus order, named by its caption.
struct ControlDesign {
    quiz::Control control;
    ControlKind kind;
    Container container = Container::OnWindow;
    // Place and size in twips, relative to the container.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{};
    std::optional<quiz::Rgb> backColor{};  // none: the control draws no background of its own
    std::optional<quiz::Rgb> foreColor{};  // none: the system's colour for that kind of control
    std::optional<FontDesign> font{};
    TextAlignment alignment = TextAlignment::Left;
    bool shownAtOpen = true;
    int focusOrder = 0;  // 0: never takes the keyboard focus
    AccessibleNaming accessibleName{};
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
}  // namespace design

// Every control, from the top of the stacking order to the bottom.
inline constexpr std::array<ControlDesign, quiz::ControlCount> kForm1Design{{
    // clang-format off
    {.control = design::Command4, .kind = design::CommandButton,
     .left = 2880, .top = 4920, .width = 3015, .height = 495,
     .text = "Следующий вопрос", .backColor = design::ButtonBlue, .font = design::kButtonFont,
     .alignment = design::Centre, .shownAtOpen = false, .focusOrder = 9},
    {.control = design::Picture1, .kind = design::PictureBox,
     .left = 240, .top = 960, .width = 8295, .height = 3735,
     .backColor = design::LightGreen, .focusOrder = 8,
     .accessibleName = {"Компьютер: монитор, системный блок, клавиатура, мышь и колонки"}},
    {.control = design::Command3, .kind = design::CommandButton,
     .left = 6480, .top = 4920, .width = 1935, .height = 495,
     .text = "Выход", .backColor = design::ButtonBlue, .font = design::kButtonFont,
     .alignment = design::Centre, .focusOrder = 7},
    {.control = design::Command2, .kind = design::CommandButton,
     .left = 360, .top = 4920, .width = 1935, .height = 495,
     .text = "Проверить", .backColor = design::ButtonBlue, .font = design::kButtonFont,
     .alignment = design::Centre, .focusOrder = 6},
    {.control = design::Command1, .kind = design::CommandButton,
     .left = 3360, .top = 4920, .width = 2055, .height = 495,
     .text = "Начать тест", .backColor = design::Cyan, .font = design::kButtonFont,
     .alignment = design::Centre, .focusOrder = 1},
    {.control = design::Frame1, .kind = design::Frame,
     .left = 240, .top = 1920, .width = 8295, .height = 2775,
     .backColor = design::Lilac, .foreColor = quiz::CaptionBlue, .font = FontDesign{12, true},
     .accessibleName = {"Варианты ответа"}},
    {.control = design::Option4, .kind = design::OptionButton, .container = design::InFrame1,
     .left = 360, .top = 360, .width = 11895, .height = 375,
     .backColor = design::Lilac, .font = design::kRegularFont,
     .shownAtOpen = false, .focusOrder = 5, .accessibleName = {"Вариант ответа 4"}},
    {.control = design::Option3, .kind = design::OptionButton, .container = design::InFrame1,
     .left = 360, .top = 360, .width = 11895, .height = 375,
     .backColor = design::LightGreen, .font = design::kRegularFont,
     .shownAtOpen = false, .focusOrder = 4, .accessibleName = {"Вариант ответа 3"}},
    {.control = design::Option2, .kind = design::OptionButton, .container = design::InFrame1,
     .left = 360, .top = 360, .width = 11895, .height = 375,
     .backColor = design::LightGreen, .font = design::kRegularFont,
     .shownAtOpen = false, .focusOrder = 3, .accessibleName = {"Вариант ответа 2"}},
    {.control = design::Option1, .kind = design::OptionButton, .container = design::InFrame1,
     .left = 360, .top = 360, .width = 11895, .height = 375,
     .backColor = design::LightGreen, .font = design::kRegularFont,
     .shownAtOpen = false, .focusOrder = 2, .accessibleName = {"Вариант ответа 1"}},
    {.control = design::Label8, .kind = design::Label,
     .left = 7440, .top = 120, .width = 735, .height = 375,
     .backColor = design::Lilac, .font = design::kRegularFont,
     .accessibleName = {"Всего вопросов"}},
    {.control = design::Image1, .kind = design::Image,
     .left = 2280, .top = 120, .width = 1455, .height = 735,
     .accessibleName = {"Компьютер"}},
    {.control = design::Label7, .kind = design::Label,
     .left = 3240, .top = 5520, .width = 2295, .height = 255,
     .backColor = design::Lilac, .foreColor = quiz::StatusRed, .font = FontDesign{9.75, true},
     .alignment = design::Centre, .accessibleName = {"Строка состояния"}},
    {.control = design::Label6, .kind = design::Label,
     .left = 7080, .top = 120, .width = 615, .height = 375,
     .backColor = design::Lilac, .font = design::kRegularFont,
     .accessibleName = {"Номер вопроса"}},
    {.control = design::Label5, .kind = design::Label,
     .left = 5640, .top = 120, .width = 1335, .height = 375,
     .text = "Вопрооос:", .backColor = design::Lilac, .font = design::kRegularFont,
     .alignment = design::Right},
    {.control = design::Label4, .kind = design::Label,
     .left = 7080, .top = 480, .width = 615, .height = 255,
     .backColor = design::Lilac, .font = design::kRegularFont,
     .accessibleName = {"Число ошибок"}},
    {.control = design::Label3, .kind = design::Label,
     .left = 5640, .top = 480, .width = 1335, .height = 255,
     .text = "Ощибок:", .backColor = design::Lilac, .font = design::kRegularFont,
     .alignment = design::Right},
    {.control = design::Label2, .kind = design::Label,
     .left = 6360, .top = 5520, .width = 2055, .height = 495,
     .text = "Тальмирская школа, 2007-2008 уч. год", .backColor = design::Lilac,
     .font = FontDesign{9.75, false}, .alignment = design::Centre},
    {.control = design::Label1, .kind = design::Label,
     .left = 360, .top = 1080, .width = 8175, .height = 1095,
     .backColor = design::Lilac, .foreColor = quiz::Black, .font = FontDesign{13.5, false},
     .accessibleName = {"Текст вопроса"}},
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
