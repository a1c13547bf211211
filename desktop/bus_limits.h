// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace desktop {

// How long any answer over the session bus is awaited: the bus itself, or the copy that runs.
// Past it the pupil gets a window of this copy's own.
inline constexpr std::chrono::milliseconds kBusAnswerLimit{1500};
inline constexpr int kBusAnswerLimitMs = static_cast<int>(kBusAnswerLimit.count());

}  // namespace desktop
