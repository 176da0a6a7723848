#pragma once
// Capped exponential back-off with jitter for reconnecting to the broker. The n-th wait
// (counting from 0) is drawn between half and all of min(cap, base × 2^n), and never below the
// base, so the first retry waits exactly the base and later ones spread out to the cap.
#include <chrono>
#include <functional>

namespace pos {

class Backoff {
public:
    using Random = std::function<double()>;  // uniform in [0, 1)

    Backoff(std::chrono::milliseconds base, std::chrono::milliseconds cap, Random random = {});

    // The wait before the next attempt; counts the attempt.
    std::chrono::milliseconds next();
    void reset() { attempt_ = 0; }
    int attempts() const { return attempt_; }
    std::chrono::milliseconds base() const { return base_; }
    std::chrono::milliseconds cap() const { return cap_; }

private:
    std::chrono::milliseconds base_;
    std::chrono::milliseconds cap_;
    Random random_;
    int attempt_ = 0;
};

}  // namespace pos
