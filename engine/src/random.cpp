/*
 * The draws here share one generator, seeded from the clock on first use; seed makes the sequence
 * repeatable.
 */
#include "engine/random.h"

#include <ctime>

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 g(static_cast<uint32_t>(std::time(nullptr)));
    return g;
}

void Random::seed(uint32_t s) { generator().seed(s); }

int Random::range(int lo, int hi) {
    // Both ends can come up; an empty or reversed range gives lo.
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi);
    return d(generator());
}

double Random::real() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(generator());
}

}  // namespace engine
