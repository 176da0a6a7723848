// One tick of the kitchen display's shared clock for 200 order cards: each card's colour, its
// waiting text and its hold check, as the cards do on every second.
#include "presentation/features/kds/kds_card_tick.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const pos::DateTime kNow = pos::DateTime::utcOf(2024, 3, 1, 12, 0);

std::vector<pos::KdsOrder> orders(int count) {
    std::vector<pos::KdsOrder> out;
    for (int n = 0; n < count; ++n) {
        pos::KdsOrder o;
        o.id = QStringLiteral("kds-o%1").arg(n);
        o.toGo = n % 2 == 0;
        o.createdAt = kNow.addSecs(-37 * n);
        if (n % 10 == 0) o.priorityTime = kNow.addSecs(-60);
        if (n % 7 == 0) o.holdOrderTime = kNow.addSecs(30 * n);
        out.push_back(o);
    }
    return out;
}

void BM_OneTickFor200Cards(benchmark::State& st) {
    const auto shown = orders(200);
    const pos::KdsTransitionTimeSetting times{{300, 900}, {600, 1200}};
    std::vector<pos::KdsHoldExpiry> watches(shown.size(), pos::KdsHoldExpiry(kNow.addSecs(-1)));
    const QString language = QStringLiteral("vi");
    pos::DateTime now = kNow;
    for (auto _ : st) {
        now = now.addSecs(1);
        for (size_t i = 0; i < shown.size(); ++i) {
            pos::KdsCardFace face = pos::cardFaceAt(shown[i], times, now, language, watches[i]);
            benchmark::DoNotOptimize(face);
        }
    }
}
BENCHMARK(BM_OneTickFor200Cards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
