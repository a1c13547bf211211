// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

// Every control of the window, by the name the test logic knows it by.
enum class Control {
    Command1,
    Command2,
    Command3,
    Command4,
    Option1,
    Option2,
    Option3,
    Option4,
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Frame1,
    Picture1,
    Image1,
};

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::Image1) + 1;

// The four answer options, in control order.
inline constexpr std::array<Control, 4> OptionControls{Control::Option1, Control::Option2,
                                                       Control::Option3, Control::Option4};

constexpr bool IsCommand(Control control) {
    return control >= Control::Command1 && control <= Control::Command4;
}

constexpr bool IsOption(Control control) {
    return control >= Control::Option1 && control <= Control::Option4;
}

constexpr std::size_t IndexOf(Control control) {
    return static_cast<std::size_t>(control);
}

constexpr std::string_view NameOf(Control control) {
    constexpr std::array<std::string_view, ControlCount> Names{
        "Command1", "Command2", "Command3", "Command4", "Option1", "Option2", "Option3",
        "Option4",  "Label1",   "Label2",   "Label3",   "Label4",  "Label5",  "Label6",
        "Label7",   "Label8",   "Frame1",   "Picture1", "Image1"};
    return Names[IndexOf(control)];
}

}  // namespace quiz
