// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace desktop {

// What opens the toolkit's own connection to the session bus early. On X11 and Wayland the
// toolkit's accessibility bridge opens it at the window's first text, and the window's making
// waits for it there, a millisecond and a half; opened beforehand, beside the window's making,
// it is ready when the bridge asks. None elsewhere (offscreen), where the toolkit opens none.
// Only for a bus that has answered: on one that does not, the toolkit's connection would wait
// without a limit.
[[nodiscard]] std::function<void()> toolkitBusOpener();

}  // namespace desktop
