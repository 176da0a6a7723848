#pragma once
// A large catalogue as the back office sends it: products each with sizes, an option group, a
// linked group, sale hours, a price schedule, priorities and discounts (the catalogue read, the
// catalogue loads and the product box benchmarks share it). No two products hold the same list
// except their discount: the sale hours and the price schedule price the product's own first
// size, and the priority carries the product's own place, so a reader gains nothing here from
// sharing equal lists between products.
#include "common/core/json.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_fields.h"
#include "data/remote/stream_envelope.h"

#include <string>
#include <string_view>
#include <vector>

namespace bench {

inline std::string numbered(const char* prefix, int n) {
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

inline pos::json::OJson product(int i) {
    using pos::json::OJson;
    const std::string id = numbered("p", i);
    OJson hours = OJson::array({OJson{
        {"type", 99},
        {"name", "All"},
        {"timeRanges", OJson::array({OJson{{"id", "r"},
                                           {"fromHour", "08:00"},
                                           {"toHour", "22:00"},
                                           {"price", 900},
                                           {"sizePrices", OJson::array({OJson{{"sizeId", id + "s0"}, {"price", 800}}})}}})}}});
    OJson sizes = OJson::array();
    for (int s = 0; s < 3; ++s)
        sizes.push_back(OJson{{"id", id + "s" + std::to_string(s)},
                              {"productId", id},
                              {"size", numbered("S", s)},
                              {"price", 1000 + 100 * s},
                              {"visibility", "visible"},
                              {"sizeDescription", "a_b"},
                              {"discounts", OJson::array()}});
    OJson options = OJson::array();
    for (int o = 0; o < 4; ++o) options.push_back(OJson{{"id", id + "o" + std::to_string(o)}, {"name", std::to_string(4 - o)}});
    OJson linked = OJson::array();
    for (int l = 0; l < 3; ++l)
        linked.push_back(OJson{{"id", id + "l" + std::to_string(l)},
                               {"name", numbered("Extra ", l)},
                               {"price", 150},
                               {"tax", 10},
                               {"visibility", "visible"},
                               {"qty", 0}});
    return OJson{
        {"id", id},
        {"name", numbered("Product ", i)},
        {"price", 1200.5},
        {"visibility", "visible"},
        {"tax", 8},
        {"type", i % 10 == 0 ? "billable" : "simple"},
        {"productSizes", sizes},
        {"productOptionTypes",
         OJson::array({OJson{{"id", id + "ot"}, {"name", "Sugar"}, {"isMultiChoice", false}, {"productOptions", options}}})},
        {"linkedProductGroups",
         OJson::array(
             {OJson{{"id", id + "g"}, {"name", "Toppings"}, {"maxTopping", 2}, {"type", "addons"}, {"linkedProducts", linked}}})},
        {"openingHours", hours},
        {"settingPrices",
         OJson::array(
             {OJson{{"id", "sp"}, {"startAt", "2024-01-01T00:00:00Z"}, {"endAt", nullptr}, {"jsonOpeningHourPrices", hours}}})},
        {"priority", OJson::array({OJson{{"shopId", "shop"}, {"channel", "pos"}, {"priority", i}, {"categoryId", "c1"}}})},
        {"discounts", OJson::array({OJson{{"id", "d"}, {"price", 1000}, {"priority", 1}, {"discountAction", "fixed_price"}}})},
        {"skuCode", numbered("SKU", i)}};
}

// The HTTP reply carrying `count` products.
inline std::string catalogueReply(int count) {
    pos::json::OJson all = pos::json::OJson::array();
    for (int i = 0; i < count; ++i) all.push_back(product(i));
    const pos::json::OJson reply{{"data", all}, {"isSuccess", true}, {"errors", nullptr}};
    const std::string body = reply.dump();
    std::string head("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: ");
    head += std::to_string(body.size());
    head += "\r\nConnection: close\r\n\r\n";
    return head + body;
}

// The products of that reply, read as the catalogue interface reads them.
inline std::vector<pos::Product> catalogueProducts(int count) {
    const std::string reply = catalogueReply(count);
    const std::string_view body = std::string_view(reply).substr(reply.find("\r\n\r\n") + 4);
    pos::BaseResponse<std::vector<pos::Product>> read;
    pos::remote::readListEnvelope<pos::Product>(body, read);
    return read.data ? std::move(*read.data) : std::vector<pos::Product>{};
}

}  // namespace bench
