// The one random generator of the program. Seeded from the clock at start; tests seed it.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(uint32_t s);
    static std::mt19937& generator();
    // A whole number from lo to hi, both included (lo > hi gives lo).
    static int range(int lo, int hi);
    // A whole number from 1 to n (n < 1 gives 1).
    static int upTo(int n) { return range(1, n); }
    // A real number in [0, 1).
    static double real();
};

}  // namespace engine
