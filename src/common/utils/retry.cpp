#include "common/utils/retry.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pos {

namespace {
double nextRandom() {
    static std::mt19937_64 generator{std::random_device{}()};
    static std::uniform_real_distribution<double> unit(0.0, 1.0);
    return unit(generator);
}
}  // namespace

std::chrono::milliseconds RetryOptions::delay(int attempt) const {
    if (attempt < 1) return std::chrono::milliseconds(0);
    return delay(attempt, nextRandom());
}

std::chrono::milliseconds RetryOptions::delay(int attempt, double random) const {
    if (attempt < 1) return std::chrono::milliseconds(0);
    const double base = double(delayFactor.count()) * std::pow(2.0, std::min(attempt, 31));
    const double wait = base * (1.0 + randomizationFactor * (random * 2.0 - 1.0));
    if (wait >= double(maxDelay.count())) return maxDelay;
    return std::chrono::milliseconds(static_cast<long long>(wait));
}

}  // namespace pos
