#include "common/mqtt/backoff.h"

#include <QRandomGenerator>
#include <algorithm>

namespace pos {

Backoff::Backoff(std::chrono::milliseconds base, std::chrono::milliseconds cap, Random random)
    : base_(std::max(base, std::chrono::milliseconds(1))),
      cap_(std::max(cap, base_)),
      random_(random ? std::move(random) : Random([] { return QRandomGenerator::global()->generateDouble(); })) {}

std::chrono::milliseconds Backoff::next() {
    // Doubling stops once the cap is reached, so the shift never overflows.
    double upper = double(base_.count());
    for (int i = 0; i < attempt_ && upper < double(cap_.count()); ++i) upper *= 2.0;
    upper = std::min(upper, double(cap_.count()));
    ++attempt_;
    const double lower = std::max(double(base_.count()), upper / 2.0);
    double r = random_();
    r = std::clamp(r, 0.0, 1.0);
    const auto ms = static_cast<long long>(lower + (upper - lower) * r);
    return std::chrono::milliseconds(std::clamp<long long>(ms, base_.count(), cap_.count()));
}

}  // namespace pos
