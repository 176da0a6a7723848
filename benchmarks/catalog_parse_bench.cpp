// Reading a whole catalogue as the catalogue interface receives it: 20,000 products, each with
// sizes, an option group, a linked group, sale hours, a price schedule, priorities and
// discounts. Measures the JSON parse plus the record readers.
#include "common/core/json.h"
#include "data/models/catalog/product.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kProducts = 20000;

pos::json::OJson product(int i) {
    using pos::json::OJson;
    const std::string id = "p" + std::to_string(i);
    OJson hours = OJson::array({OJson{{"type", 99}, {"name", "All"},
                                      {"timeRanges", OJson::array({OJson{{"id", "r"}, {"fromHour", "08:00"},
                                                                         {"toHour", "22:00"}, {"price", 900},
                                                                         {"sizePrices", OJson::array({OJson{{"sizeId", id + "s0"}, {"price", 800}}})}}})}}});
    OJson sizes = OJson::array();
    for (int s = 0; s < 3; ++s)
        sizes.push_back(OJson{{"id", id + "s" + std::to_string(s)}, {"productId", id}, {"size", "S" + std::to_string(s)},
                              {"price", 1000 + 100 * s}, {"visibility", "visible"}, {"sizeDescription", "a_b"},
                              {"discounts", OJson::array()}});
    OJson options = OJson::array();
    for (int o = 0; o < 4; ++o) options.push_back(OJson{{"id", id + "o" + std::to_string(o)}, {"name", std::to_string(4 - o)}});
    OJson linked = OJson::array();
    for (int l = 0; l < 3; ++l)
        linked.push_back(OJson{{"id", id + "l" + std::to_string(l)}, {"name", "Extra " + std::to_string(l)}, {"price", 150},
                               {"tax", 10}, {"visibility", "visible"}, {"qty", 0}});
    return OJson{{"id", id},
                 {"name", "Product " + std::to_string(i)},
                 {"price", 1200.5},
                 {"visibility", "visible"},
                 {"tax", 8},
                 {"type", i % 10 == 0 ? "billable" : "simple"},
                 {"productSizes", sizes},
                 {"productOptionTypes", OJson::array({OJson{{"id", id + "ot"}, {"name", "Sugar"}, {"isMultiChoice", false},
                                                            {"productOptions", options}}})},
                 {"linkedProductGroups", OJson::array({OJson{{"id", id + "g"}, {"name", "Toppings"}, {"maxTopping", 2},
                                                             {"type", "addons"}, {"linkedProducts", linked}}})},
                 {"openingHours", hours},
                 {"settingPrices", OJson::array({OJson{{"id", "sp"}, {"startAt", "2024-01-01T00:00:00Z"},
                                                       {"endAt", nullptr}, {"jsonOpeningHourPrices", hours}}})},
                 {"priority", OJson::array({OJson{{"shopId", "shop"}, {"channel", "pos"}, {"priority", i}, {"categoryId", "c1"}}})},
                 {"discounts", OJson::array({OJson{{"id", "d"}, {"price", 1000}, {"priority", 1}, {"discountAction", "fixed_price"}}})},
                 {"skuCode", "SKU" + std::to_string(i)}};
}

const std::string& catalogueText() {
    static const std::string text = [] {
        pos::json::OJson all = pos::json::OJson::array();
        for (int i = 0; i < kProducts; ++i) all.push_back(product(i));
        return all.dump();
    }();
    return text;
}

void BM_ParseCatalogue(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) {
        const auto j = pos::json::parse(text);
        std::vector<pos::Product> products;
        products.reserve(j.size());
        for (const auto& e : j) products.push_back(pos::Product::fromJson(e));
        benchmark::DoNotOptimize(products.data());
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

void BM_WriteCatalogue(benchmark::State& state) {
    const auto j = pos::json::parse(catalogueText());
    std::vector<pos::Product> products;
    for (const auto& e : j) products.push_back(pos::Product::fromJson(e));
    for (auto _ : state) {
        pos::json::OJson out = pos::json::OJson::array();
        for (const auto& p : products) out.push_back(p.toJson());
        benchmark::DoNotOptimize(out.dump());
    }
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(BM_WriteCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
