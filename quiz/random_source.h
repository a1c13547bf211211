#pragma once

namespace quiz {

// The source of the run's random draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void SeedFromClock() = 0;
    // A uniform real u with 0 <= u < 1.
    virtual double Uniform() = 0;
};

}  // namespace quiz
