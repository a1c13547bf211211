// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// What a launcher gave the copy it started, so that its window may come to the front: the X11
// startup id (DESKTOP_STARTUP_ID) and the Wayland activation token. Either may be empty.
struct LaunchContext {
    std::string startupId;
    std::string activationToken;
};

// The id by which a window answers its launch on X11 (_NET_STARTUP_ID): the startup id, else the
// activation token, which a Wayland compositor running XWayland (mutter) knows as a launch too.
// Empty where there is neither.
[[nodiscard]] const std::string& x11LaunchId(const LaunchContext& launch);

// A launch id as it may be used: at most 256 printable ASCII characters. Anything else, as may
// reach the program from another process, is refused whole rather than mended into an id that
// names some other launch.
[[nodiscard]] std::optional<std::string> usableLaunchId(std::string_view raw);

// The X server time at which the launch was asked for, from the id's closing "_TIME<n>", as
// launchers write it; none where the id has none, or it does not fit 32 bits, or it is 0: a
// launcher that knew no time writes that (mutter's Wayland activation tokens end in "_TIME0"),
// and a request to come forward at time 0 would pass over focus-stealing prevention unchecked.
[[nodiscard]] std::optional<std::uint32_t> launchTime(std::string_view startupId);

// The startup-notification message that ends the launch of that id: the id in double quotes,
// its quotes and backslashes escaped.
[[nodiscard]] std::string launchEndMessage(std::string_view startupId);

}  // namespace desktop
