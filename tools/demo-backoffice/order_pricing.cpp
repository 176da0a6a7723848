#include "order_pricing.h"

#include "common/core/json_library.h"
#include "common/core/rounding.h"
#include "data/models/catalog/product.h"
#include "data/models/order/billable_metadata.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <QLocale>
#include <cmath>
#include <unordered_map>

namespace demo::pricing {

namespace {

double numberOf(const Json& j, const char* key, double fallback = 0) {
    if (!j.is_object()) return fallback;
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string textOf(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Prices of the fixture (cents of dong) scaled to the shop's currency, and every tax rate the
// shop's own.
void adapt(Json& node, double factor, std::optional<double> rate) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "price" && it->is_number() && factor != 1.0)
                *it = std::round(it->get<double>() * factor);
            else if (it.key() == "tax" && rate && (it->is_number() || it->is_null()))
                *it = *rate;
            else
                adapt(*it, factor, rate);
        }
    } else if (node.is_array()) {
        for (auto& e : node) adapt(e, factor, rate);
    }
}

struct CatalogueIndex {
    const Json* list = nullptr;
    std::unordered_map<std::string, std::size_t> byId;
};

CatalogueIndex& indexOf(DemoServer& server) {
    static CatalogueIndex index;
    const Json& list = catalogueProducts(server);
    if (index.list != &list) {
        index.list = &list;
        index.byId.clear();
        for (std::size_t i = 0; i < list.size(); ++i) index.byId.emplace(textOf(list[i], "id"), i);
    }
    return index;
}

// The discounts the shop's fixture and its manual ones know, as the terminal reads them.
Json allDiscounts(DemoServer& server) {
    const Json& f = server.fixture(QStringLiteral("orders"));
    Json all = f.is_object() ? f.value("discounts", Json::array()) : Json::array();
    const Json manual = server.state().is_object() ? server.state().value("manualDiscounts", Json::array()) : Json::array();
    if (manual.is_array())
        for (const auto& d : manual) all.push_back(d);
    return all;
}

const Json* discountById(const Json& all, const std::string& id) {
    for (const auto& d : all)
        if (textOf(d, "id") == id) return &d;
    return nullptr;
}

// A manual discount of one item (made by the discount-item call) gives the line the unit price it
// answered, on the chosen size or else on the product.
void applyManualDiscount(pos::Product& line, const Json& requestLine, const Json& all) {
    for (const auto& id : requestLine.value("discountIds", Json::array())) {
        if (!id.is_string()) continue;
        const Json* d = discountById(all, id.get<std::string>());
        if (!d || textOf(*d, "discountType") != "product" || !d->contains("price") || !(*d)["price"].is_number()) continue;
        pos::DiscountModel manual;
        manual.id = qs(id.get<std::string>());
        manual.price = (*d)["price"].get<double>();
        for (auto& s : line.productSizes)
            if (s.isSelected) {
                s.manualDiscount = manual;
                return;
            }
        line.manualDiscount = manual;
        return;
    }
}

void chooseLinked(std::vector<pos::LinkedProductGroup>& groups, const Json& requestGroups) {
    for (auto& g : groups)
        for (auto& lp : g.linkedProducts) lp.qty = 0;
    if (!requestGroups.is_array()) return;
    for (const auto& rg : requestGroups)
        for (const auto& rl : rg.value("linkedProducts", Json::array()))
            for (auto& g : groups)
                for (auto& lp : g.linkedProducts) {
                    const bool sameEntry = lp.id && ss(*lp.id) == textOf(rl, "id");
                    const bool sameProduct = !textOf(rl, "linkedProductId").empty() && lp.linkedProductId &&
                                             ss(*lp.linkedProductId) == textOf(rl, "linkedProductId") && g.id &&
                                             ss(*g.id) == textOf(rg, "id");
                    if (sameEntry || sameProduct) lp.qty = qint64(numberOf(rl, "qty"));
                }
}

// The request's entry for the linked product `lp` of the group `groupId` (matched as chooseLinked
// matches it), or null.
Json requestedLinked(const Json& requestGroups, const std::string& groupId, const pos::LinkedProduct& lp) {
    if (!requestGroups.is_array()) return nullptr;
    for (const auto& rg : requestGroups)
        for (const auto& rl : rg.value("linkedProducts", Json::array())) {
            const bool sameEntry = lp.id && ss(*lp.id) == textOf(rl, "id");
            const bool sameProduct = !textOf(rl, "linkedProductId").empty() && lp.linkedProductId &&
                                     ss(*lp.linkedProductId) == textOf(rl, "linkedProductId") && !groupId.empty() &&
                                     groupId == textOf(rg, "id");
            if (sameEntry || sameProduct) return rl;
        }
    return nullptr;
}

// The choices the terminal sent for a line or a linked product: each option group with at least
// one option chosen, as {"id", "name", "options": [{"id", "name"}]}; groups without a choice and
// anything that is not a group are left out.
Json chosenOptions(const Json& types) {
    Json out = Json::array();
    if (!types.is_array()) return out;
    for (const auto& t : types) {
        if (!t.is_object()) continue;
        Json options = Json::array();
        for (const auto& o : t.value("options", Json::array())) {
            if (o.is_object() && o.contains("name") && o["name"].is_string())
                options.push_back({{"id", o.value("id", Json())}, {"name", o["name"]}});
            else if (o.is_string())
                options.push_back({{"id", nullptr}, {"name", o}});
        }
        if (!options.empty()) out.push_back({{"id", t.value("id", Json())}, {"name", t.value("name", Json())}, {"options", options}});
    }
    return out;
}

}  // namespace

const Json& catalogueProducts(DemoServer& server) {
    const Json& f = server.fixture(QStringLiteral("catalog"));
    static const Json empty = Json::array();
    if (!f.is_object() || !f.contains("products") || !f["products"].is_array()) return empty;
    return f["products"];
}

ShopFacts shopFacts(DemoServer& server, const QString& shopId) {
    ShopFacts facts;
    facts.shopId = shopId;
    const Json& shops = server.fixture(QStringLiteral("shops"));
    const Json list = shops.is_object() ? shops.value("shops", Json::array()) : Json::array();
    for (const auto& s : list)
        if (textOf(s, "shopId") == ss(shopId)) {
            facts.shop = s;
            facts.included = s.value("isPriceIncludedTax", false);
            facts.taxRate = numberOf(s, "tax");
            facts.name = textOf(s, "shopName");
        }
    const Json& management = server.fixture(QStringLiteral("management"));
    const Json data = management.is_object() ? management.value(ss(shopId), Json::object()) : Json::object();
    if (data.is_object()) {
        facts.priceFactor = numberOf(data, "priceFactor", 1.0);
        facts.fees = data.value("extraFees", Json::array());
        const Json general = data.value("generalSetting", Json::object());
        if (general.is_object() && !textOf(general, "currency").empty()) facts.currency = textOf(general, "currency");
        if (!textOf(data, "language").empty()) facts.language = textOf(data, "language");
        if (data.contains("productTax") && data["productTax"].is_number()) facts.productTax = data["productTax"].get<double>();
    }
    return facts;
}

Json catalogueProduct(DemoServer& server, const ShopFacts& shop, const std::string& productId) {
    CatalogueIndex& index = indexOf(server);
    Json product;
    if (const auto it = index.byId.find(productId); it != index.byId.end()) {
        product = (*index.list)[it->second];
        adaptToShop(shop, product);
        return product;
    }
    // A product made at the till keeps the price it was made with, in its shop's money.
    for (const auto& p : server.state().value("createdProducts", Json::array()))
        if (textOf(p, "id") == productId) product = p;
    return product;
}

void adaptToShop(const ShopFacts& shop, Json& catalogueData) { adapt(catalogueData, shop.priceFactor, shop.productTax); }

PricedLine priceLine(DemoServer& server, const ShopFacts& shop, const Json& requestLine) {
    PricedLine out;
    const Json product = catalogueProduct(server, shop, textOf(requestLine, "productId"));
    Json stored = requestLine;
    const qint64 qty = qint64(numberOf(requestLine, "qty"));
    pos::Product line;
    if (product.is_null()) {
        // A line the catalogue does not know (a gift card, an open-price sale) keeps the price it
        // came with.
        if (!requestLine.contains("price") || !requestLine["price"].is_number()) {
            out.error = QStringLiteral("No product %1 in the catalogue").arg(qs(textOf(requestLine, "productId")));
            return out;
        }
        line.price = requestLine["price"].get<double>();
        line.name = qs(textOf(requestLine, "productName"));
    } else {
        try {
            // The terminal's own reading of the product: a product whose toppings follow the size
            // offers its modifier groups beside every size.
            line = pos::ProductExt::withModifiersOnSizes(pos::Product::fromJson(product));
        } catch (const std::exception& e) {
            out.error = QStringLiteral("The catalogue's product %1 does not read: %2")
                            .arg(qs(textOf(requestLine, "productId")), QString::fromUtf8(e.what()));
            return out;
        }
        // A product made at the till is taxed at the shop's rate, as the terminal adds it.
        if (product.value("isCreateQuickly", false) && !line.tax) line.tax = shop.taxRate;
    }
    const std::string sizeId = textOf(requestLine, "productSizeId");
    for (auto& s : line.productSizes) s.isSelected = s.id && ss(*s.id) == sizeId;
    if (line.applyToppingBySize) {
        for (auto& s : line.productSizes)
            if (s.isSelected && s.linkedProductGroups)
                chooseLinked(*s.linkedProductGroups, requestLine.value("linkedProductGroups", Json()));
    } else {
        chooseLinked(line.linkedProductGroups.edit(), requestLine.value("linkedProductGroups", Json()));
    }
    applyManualDiscount(line, requestLine, allDiscounts(server));
    if (requestLine.contains("metaData") && requestLine["metaData"].is_object()) {
        try {
            line.metaData = pos::BillableProductMetadata::fromJson(requestLine["metaData"]);
        } catch (const std::exception&) {
            // A stay that does not read is billed at its rate alone.
        }
    }
    line.quantity = qty;
    line = pos::Pricing::priced(line, shop.included);
    const pos::Pricing::LineUnit unit = pos::Pricing::lineUnit(line);

    // What the order line carries for the terminal: the unit price of the product alone (net of
    // its own tax where prices include it), its own unit tax and rate, each linked product's unit
    // price and the tax of its chosen quantity, and the line's total.
    double linkedGross = 0, linkedTax = 0;
    if (const auto groups = pos::ProductExt::crrLinkedProductGroups(line)) {
        Json storedGroups = Json::array();
        for (const auto& g : *groups) {
            Json lps = Json::array();
            for (const auto& lp : g.linkedProducts) {
                if (lp.qty <= 0) continue;
                // The sub-choice made for it (a combo's coffee "Ít đường") goes with it to the
                // kitchen and onto the receipt.
                const Json asked =
                    requestedLinked(requestLine.value("linkedProductGroups", Json()), g.id ? ss(*g.id) : std::string(), lp);
                const double base = pos::LinkedProductExt::basePrice(lp);
                const double tax = pos::LinkedProductExt::taxAmount(lp, shop.included) * double(lp.qty);
                linkedGross += base * double(lp.qty);
                linkedTax += tax;
                lps.push_back({{"id", lp.id ? ss(*lp.id) : std::string()},
                               {"productId", lp.productId ? Json(ss(*lp.productId)) : Json()},
                               {"linkedProductId", lp.linkedProductId ? Json(ss(*lp.linkedProductId)) : Json()},
                               {"linkedProductSizeId", lp.linkedProductSizeId ? Json(ss(*lp.linkedProductSizeId)) : Json()},
                               {"name", lp.name ? Json(ss(*lp.name)) : Json()},
                               {"productName", lp.name ? Json(ss(*lp.name)) : Json()},
                               {"price", base},
                               {"qty", lp.qty},
                               {"taxAmount", tax},
                               {"isInventoryTracking", lp.isInventoryTracking},
                               {"optionTypes", chosenOptions(asked.is_object() ? asked.value("optionTypes", Json()) : Json())}});
            }
            if (!lps.empty())
                storedGroups.push_back({{"id", g.id ? ss(*g.id) : std::string()},
                                        {"name", g.name ? ss(*g.name) : std::string()},
                                        {"linkedProducts", lps}});
        }
        stored["linkedProductGroups"] = storedGroups;
    }
    const double ownTax = unit.tax - linkedTax;
    const double ownGross = unit.price - linkedGross;
    stored["price"] = shop.included ? ownGross - ownTax : ownGross;
    stored["taxAmount"] = ownTax;
    stored["taxPercent"] = line.tax ? Json(*line.tax) : Json(shop.taxRate);
    stored["total"] = unit.price * double(qty);
    stored["unitPrice"] = unit.price;
    stored["unitTax"] = unit.tax;
    stored["priceWithoutDiscount"] = line.priceWithoutDiscount;
    stored["productName"] = requestLine.contains("productName") && requestLine["productName"].is_string()
                                ? requestLine["productName"]
                                : Json(line.name ? ss(*line.name) : std::string());
    if (!sizeId.empty())
        for (const auto& s : line.productSizes)
            if (s.isSelected && s.size && !stored.contains("productSizeName")) stored["productSizeName"] = ss(*s.size);
    stored["isInventoryTracking"] = line.isInventoryTracking;
    if (!stored.contains("productType") || stored["productType"].is_null())
        stored["productType"] = product.is_object() ? product.value("type", Json("simple")) : Json("simple");
    out.stored = stored;
    return out;
}

void setPlainValues(const ShopFacts& shop, Json& storedLine) {
    const double gross = numberOf(storedLine, "price");
    const double tax = pos::Pricing::unitTax(gross, shop.taxRate, shop.included);
    storedLine["unitPrice"] = gross;
    storedLine["unitTax"] = tax;
    storedLine["price"] = shop.included ? gross - tax : gross;
    storedLine["taxAmount"] = tax;
    storedLine["taxPercent"] = shop.taxRate;
}

double inShopUnits(const ShopFacts& shop, double cents) {
    if (shop.currency != "vnd") return pos::roundHalfAwayFromZero(cents);
    return pos::roundHalfAwayFromZero(cents / 100.0) * 100.0;
}

double taxAfterDiscount(double tax, double gross, double discount) {
    if (gross <= 0 || discount <= 0) return tax;
    const double share = std::max(0.0, gross - discount) / gross;
    return tax * share;
}

DiscountResult discountOf(DemoServer& server, const ShopFacts& shop, double base, const Json& ids, const Json& coupon) {
    DiscountResult r;
    const Json all = allDiscounts(server);
    const auto apply = [&](const std::string& id, const pos::Discount* rule, const Json* entry) {
        if (!rule || !entry) {
            r.refused.push_back(id);
            return;
        }
        const std::string owner = textOf(*entry, "shopId");
        const double minimum = rule->discountActionSetting && rule->discountActionSetting->minimumSpendRequired
                                   ? *rule->discountActionSetting->minimumSpendRequired
                                   : 0;
        const bool kiosk = rule->discountType == pos::DiscountType::kiosk;
        if ((!owner.empty() && owner != ss(shop.shopId)) || (!kiosk && !pos::DiscountExt::validDate(*rule)) || minimum > base) {
            r.refused.push_back(id);
            return;
        }
        double value = rule->discountActionSetting && rule->discountActionSetting->discountValue
                           ? *rule->discountActionSetting->discountValue
                           : numberOf(*entry, "discountValue");
        double amount = rule->discountAction == pos::DiscountAction::fixed_percent ? pos::percentOfRounded(base, value) : value;
        if (rule->discountActionSetting && rule->discountActionSetting->maximumDiscount &&
            *rule->discountActionSetting->maximumDiscount > 0)
            amount = std::min(amount, *rule->discountActionSetting->maximumDiscount);
        r.amount += amount;
    };
    const auto byId = [&](const std::string& id) {
        const Json* entry = discountById(all, id);
        std::optional<pos::Discount> rule;
        if (entry) {
            try {
                rule = pos::Discount::fromJson(*entry);
            } catch (const std::exception&) {}
        }
        apply(id, rule ? &*rule : nullptr, entry);
    };
    if (ids.is_array())
        for (const auto& id : ids)
            if (id.is_string()) byId(id.get<std::string>());
    if (coupon.is_object() && coupon.value("discountId", Json()).is_string()) byId(coupon["discountId"].get<std::string>());
    r.amount = inShopUnits(shop, std::min(r.amount, base));
    return r;
}

OrderTotals totalsOf(DemoServer& server, const ShopFacts& shop, const Json& storedLines, const Json& discountIds,
                     const Json& coupon, const Json& extraFeeIds) {
    std::vector<pos::Pricing::PricedLine> lines;
    double gross = 0, tax = 0;
    if (storedLines.is_array())
        for (const auto& l : storedLines) {
            const qint64 qty = qint64(numberOf(l, "qty"));
            if (qty <= 0 || l.contains("deletedAt")) continue;
            const double price = numberOf(l, "unitPrice", numberOf(l, "price"));
            const double unitTax = numberOf(l, "unitTax");
            lines.push_back({price, unitTax, qty});
            gross += price * double(qty);
            tax += unitTax * double(qty);
        }
    OrderTotals t;
    const DiscountResult d = discountOf(server, shop, gross, discountIds, coupon);
    t.refused = d.refused;
    std::vector<pos::ExtraFee> fees;
    if (extraFeeIds.is_array())
        for (const auto& id : extraFeeIds)
            for (const auto& f : shop.fees)
                if (id.is_string() && textOf(f, "id") == id.get<std::string>()) {
                    try {
                        fees.push_back(pos::ExtraFee::fromJson(f));
                    } catch (const std::exception&) {}
                }
    pos::Pricing::TotalsInput in;
    in.included = shop.included;
    in.discountAmount = lines.empty() ? 0 : d.amount;
    if (d.amount > 0) in.backEndTax = taxAfterDiscount(tax, gross, d.amount);
    const pos::Pricing::Totals totals = pos::Pricing::totalsOf(lines, fees, in);
    // The order's figures as the shop's money shows them (whole dong in a dong shop).
    t.subTotal = inShopUnits(shop, totals.subTotal);
    t.taxAmount = inShopUnits(shop, totals.totalTaxAmount);
    t.discountAmount = inShopUnits(shop, totals.discountAmount);
    t.extraFee = inShopUnits(shop, totals.extraFee);
    t.grandTotal = inShopUnits(shop, totals.totalAmount);
    t.itemCount = totals.itemCount;
    t.itemQuantity = totals.itemQuantity;
    return t;
}

void recompute(DemoServer& server, Json& order) {
    const ShopFacts shop = shopFacts(server, qs(textOf(order, "shopId")));
    for (auto& item : order["orderItems"]) {
        const double qty = numberOf(item, "qty");
        item["total"] = numberOf(item, "unitPrice", numberOf(item, "price")) * qty;
    }
    Json feeIds = order.value("extraFeeIds", Json::array());
    const OrderTotals t = totalsOf(server, shop, order["orderItems"], order.value("discountIds", Json::array()),
                                   order.value("coupon", Json()), feeIds.is_array() ? feeIds : Json::array());
    order["subTotal"] = t.subTotal;
    order["taxAmount"] = t.taxAmount;
    order["discountAmount"] = t.discountAmount;
    order["extraFee"] = t.extraFee;
    order["grandTotal"] = t.grandTotal;
    order["itemCount"] = t.itemCount;
    order["itemQuantity"] = t.itemQuantity;
}

std::string money(const ShopFacts& shop, double cents) {
    if (shop.currency == "usd") {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        return ss(QStringLiteral("$") + en.toString(cents / 100.0, 'f', 2));
    }
    const QLocale vi(QLocale::Vietnamese, QLocale::Vietnam);
    return ss(vi.toString(qint64(std::llround(cents / 100.0))) + QStringLiteral(" đ"));
}

}  // namespace demo::pricing
