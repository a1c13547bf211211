// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quiz {

// A place in twips (1440 to the inch), relative to the control's container.
struct TwipPoint {
    int Left = 0;
    int Top = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// A colour as red, green and blue components.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Far outside the window's 8775 x 6045 inner area: moving a control here takes it out of view.
inline constexpr TwipPoint ParkedPosition{14000, 10000};

}  // namespace quiz
