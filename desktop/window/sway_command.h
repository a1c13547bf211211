// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace desktop {

// Runs a command on the sway the program runs under, through the socket sway names in SWAYSOCK
// for the programs of its session, and waits a moment for its answer. True where sway answered
// that it ran it; false off sway (no SWAYSOCK), or where it did not.
bool runOnSway(const std::string& command);

}  // namespace desktop
