// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/page_cache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bench {

// Reads the copy line by line. A library usually has several lines, one for each mapped segment,
// so its path is gathered several times before the duplicates are dropped.
std::vector<std::string> mappedFiles(const std::string& mapsCopy) {
    std::vector<std::string> files;
    std::ifstream maps(mapsCopy);
    for (std::string line; std::getline(maps, line);) {
        // address perms offset device inode path
        std::istringstream fields(line);
        std::string skipped;
        std::string path;
        fields >> skipped >> skipped >> skipped >> skipped >> skipped >> path;
        // Anonymous mappings leave the path empty, and the kernel's own regions have names such as
        // [heap]; neither is a file that could be evicted.
        if (path.starts_with('/')) {
            files.push_back(path);
        }
    }
    // std::unique drops only neighbouring duplicates, so the list has to be sorted first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

void evictFromPageCache(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            // A length of 0 means up to the end of the file. Only clean pages are dropped.
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            close(fd);
        }
    }
}

std::size_t residentBytes(const std::vector<std::string>& files) {
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t resident = 0;
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        // An empty file has no pages, and mmap refuses a length of 0.
        if (fd < 0 || fstat(fd, &status) != 0 || status.st_size == 0) {
            if (fd >= 0) {
                close(fd);
            }
            continue;
        }
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        // The mapping outlives the descriptor. Its pages are never touched here, so the
        // measurement does not itself load the file.
        close(fd);
        if (mapped == MAP_FAILED) {
            continue;
        }
        // Rounded up, as mincore writes one byte for each page, the last partial one included:
        // 5000 bytes with 4096-byte pages need 2 entries, and count as 8192 bytes when both are
        // cached.
        std::vector<unsigned char> pages((size + pageSize - 1) / pageSize);
        if (mincore(mapped, size, pages.data()) == 0) {
            resident += pageSize * static_cast<std::size_t>(std::count_if(
                                       pages.begin(), pages.end(),
                                       [](unsigned char page) { return (page & 1U) != 0; }));
        }
        munmap(mapped, size);
    }
    return resident;
}

}  // namespace bench
