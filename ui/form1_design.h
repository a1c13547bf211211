#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "control.h"
#include "geometry.h"

namespace ui {

enum class ControlKind { CommandButton, OptionButton, Label, Frame, PictureBox, Image };
enum class TextAlignment { Left, Centre, Right };

struct FontDesign {
    double Points = 12;
    bool Bold = false;
};

struct ControlDesign {
    quiz::Control Control;
    ControlKind Kind;
    // Place and size in twips, relative to the container.
    int Left, Top, Width, Height;
    std::string_view Text;
    std::optional<quiz::Rgb> BackColor;  // none: the control draws no background of its own
    std::optional<quiz::Rgb> ForeColor;  // none: the system's colour for that kind of control
    std::optional<FontDesign> Font;
    TextAlignment Alignment;
    bool ShownAtOpen;
    int FocusOrder;  // 0: never takes the keyboard focus
};

// The window's inner area, in twips.
inline constexpr int kFormWidth = 8775;
inline constexpr int kFormHeight = 6045;
// Where the inner area's top-left corner opens on the screen, in twips.
inline constexpr quiz::TwipPoint kFormPlace{2610, 1800};
inline constexpr quiz::Rgb kFormBackColor{192, 192, 255};
inline constexpr std::string_view kFormTitle = "Ведознай";

namespace design {
using enum quiz::Control;
using enum ControlKind;
using enum TextAlignment;
inline constexpr quiz::Rgb kLilac{192, 192, 255};
inline constexpr quiz::Rgb kLightGreen{192, 255, 192};
inline constexpr quiz::Rgb kButtonBlue{128, 128, 255};
inline constexpr quiz::Rgb kCyan{0, 255, 255};
inline constexpr FontDesign kButtonFont{12, true};
inline constexpr FontDesign kText{12, false};
}  // namespace design

// Every control, from the top of the stacking order to the bottom. The options lie in Frame1;
// the rest lie on the window.
inline constexpr std::array<ControlDesign, quiz::kControlCount> kForm1Design{{
    // clang-format off
    {design::Command4, design::CommandButton, 2880, 4920, 3015, 495, "Следующий вопрос",
     design::kButtonBlue, {}, design::kButtonFont, design::Centre, false, 9},
    {design::Picture1, design::PictureBox, 240, 960, 8295, 3735, "",
     design::kLightGreen, {}, {}, design::Left, true, 8},
    {design::Command3, design::CommandButton, 6480, 4920, 1935, 495, "Выход",
     design::kButtonBlue, {}, design::kButtonFont, design::Centre, true, 7},
    {design::Command2, design::CommandButton, 360, 4920, 1935, 495, "Проверить",
     design::kButtonBlue, {}, design::kButtonFont, design::Centre, true, 6},
    {design::Command1, design::CommandButton, 3360, 4920, 2055, 495, "Начать тест",
     design::kCyan, {}, design::kButtonFont, design::Centre, true, 1},
    {design::Frame1, design::Frame, 240, 1920, 8295, 2775, "",
     design::kLilac, quiz::Rgb{0, 0, 255}, FontDesign{12, true}, design::Left, true, 0},
    {design::Option4, design::OptionButton, 360, 360, 11895, 375, "",
     design::kLilac, {}, design::kText, design::Left, false, 5},
    {design::Option3, design::OptionButton, 360, 360, 11895, 375, "",
     design::kLightGreen, {}, design::kText, design::Left, false, 4},
    {design::Option2, design::OptionButton, 360, 360, 11895, 375, "",
     design::kLightGreen, {}, design::kText, design::Left, false, 3},
    {design::Option1, design::OptionButton, 360, 360, 11895, 375, "",
     design::kLightGreen, {}, design::kText, design::Left, false, 2},
    {design::Label8, design::Label, 7440, 120, 735, 375, "",
     design::kLilac, {}, design::kText, design::Left, true, 0},
    {design::Image1, design::Image, 2280, 120, 1455, 735, "",
     {}, {}, {}, design::Left, true, 0},
    {design::Label7, design::Label, 3240, 5520, 2295, 255, "",
     design::kLilac, quiz::Rgb{192, 0, 0}, FontDesign{9.75, true}, design::Centre, true, 0},
    {design::Label6, design::Label, 7080, 120, 615, 375, "",
     design::kLilac, {}, design::kText, design::Left, true, 0},
    {design::Label5, design::Label, 5640, 120, 1335, 375, "Вопрооос:",
     design::kLilac, {}, design::kText, design::Right, true, 0},
    {design::Label4, design::Label, 7080, 480, 615, 255, "",
     design::kLilac, {}, design::kText, design::Left, true, 0},
    {design::Label3, design::Label, 5640, 480, 1335, 255, "Ощибок:",
     design::kLilac, {}, design::kText, design::Right, true, 0},
    {design::Label2, design::Label, 6360, 5520, 2055, 495, "Тальмирская школа, 2007-2008 уч. год",
     design::kLilac, {}, FontDesign{9.75, false}, design::Centre, true, 0},
    {design::Label1, design::Label, 360, 1080, 8175, 1095, "",
     design::kLilac, quiz::Rgb{0, 0, 0}, FontDesign{13.5, false}, design::Left, true, 0},
    // clang-format on
}};

// The design of one control.
constexpr const ControlDesign& designOf(quiz::Control control) {
    for (const ControlDesign& design : kForm1Design) {
        if (design.Control == control) {
            return design;
        }
    }
    // Every control has a row; reaching here is a hole in the table.
    return kForm1Design.front();
}

}  // namespace ui
