// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// The files named in a copy of a process's memory map, each once.
[[nodiscard]] std::vector<std::string> mappedFiles(const std::string& mapsCopy);

// Asks the kernel to drop the files' pages from the page cache. Pages that another running
// process has mapped stay.
void evictFromPageCache(const std::vector<std::string>& files);

// How many bytes of the files are in the page cache now.
[[nodiscard]] std::size_t residentBytes(const std::vector<std::string>& files);

}  // namespace bench
