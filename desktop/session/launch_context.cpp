// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/session/launch_context.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

constexpr std::size_t kLongestLaunchId = 256;

}  // namespace

const std::string& x11LaunchId(const LaunchContext& launch) {
    // The reference points into the launch passed in, so it must not outlive it.
    return !launch.startupId.empty() ? launch.startupId : launch.activationToken;
}

std::optional<std::string> usableLaunchId(std::string_view raw) {
    // An empty id passes this test, so emptiness is checked apart. Bytes of UTF-8 text beyond
    // ASCII fail it whether char is signed or not.
    const bool printable = std::ranges::all_of(raw, [](char c) { return c >= ' ' && c <= '~'; });
    if (raw.empty() || raw.size() > kLongestLaunchId || !printable) {
        return std::nullopt;
    }
    return std::string(raw);
}

std::optional<std::uint32_t> launchTime(std::string_view startupId) {
    constexpr std::string_view kMarker = "_TIME";
    // The last marker counts, since the text before it may hold the same word.
    const std::size_t at = startupId.rfind(kMarker);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = startupId.substr(at + kMarker.size());
    std::uint32_t time = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, time);
    // The digits must run to the id's end: "_TIME12ab" reads as 12 but stops short and is refused,
    // and "_TIME4294967296" overflows.
    if (digits.empty() || error != std::errc{} || stop != end || time == 0) {
        return std::nullopt;
    }
    return time;
}

std::string launchEndMessage(std::string_view startupId) {
    std::string message = "remove: ID=\"";
    // For example, the id a"b gives remove: ID="a\"b".
    for (const char c : startupId) {
        if (c == '"' || c == '\\') {
            message += '\\';
        }
        message += c;
    }
    message += '"';
    return message;
}

}  // namespace desktop
