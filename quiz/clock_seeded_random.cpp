#include "clock_seeded_random.h"

#include <chrono>
#include <cstdint>

namespace quiz {

void ClockSeededRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(now.count()));
}

double ClockSeededRandom::Uniform() {
    // The top 53 bits scaled by 2^-53 fill a double's mantissa exactly, so the result is at most
    // 1 - 2^-53 and never rounds up to 1.0 (std::generate_canonical has been known to return 1.0).
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

}  // namespace quiz
