#include "data/models/order/catalog_to_order.h"
#include "data/repositories/order/place_order_request.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

ProductOption option(const char* id, bool selected) {
    ProductOption o;
    o.id = QString::fromLatin1(id);
    o.name = QStringLiteral("Option %1").arg(QLatin1String(id));
    o.isSelected = selected;
    return o;
}

// The sale sends the group's option-type id; the cart's item view shows the group's own id.
// Both list only what was chosen, in the catalogue's order.
TEST(OptionRequest, TheSaleCarriesTheOptionTypeIdAndOnlyTheChosenOptions) {
    ProductOptionType g;
    g.id = QStringLiteral("grp-9");
    g.optionTypeId = QStringLiteral("sugar");
    g.name = QStringLiteral("Sugar");
    g.productOptions = std::vector<ProductOption>{option("none", false), option("half", true), option("full", true)};

    const OptionTypeRequest sent = ProductOptionExt::orderRequest(g);
    EXPECT_EQ(sent.id, QStringLiteral("sugar"));
    EXPECT_EQ(sent.name, QStringLiteral("Sugar"));
    ASSERT_EQ(sent.options.size(), 2u);
    EXPECT_EQ(sent.options[0], (OptionRequest{QStringLiteral("half"), QStringLiteral("Option half")}));
    EXPECT_EQ(sent.options[1].id, QStringLiteral("full"));

    const OrderOptionType shown = ProductOptionExt::orderOptionType(g);
    EXPECT_EQ(shown.id, QStringLiteral("grp-9"));
    EXPECT_EQ(shown.options.size(), 2u);
}

TEST(OptionRequest, AGroupWithoutOptionsOrIdsSendsEmptyTexts) {
    ProductOptionType g;  // what a damaged catalogue row reads as
    const OptionTypeRequest sent = ProductOptionExt::orderRequest(g);
    EXPECT_TRUE(sent.id.isEmpty());
    EXPECT_TRUE(sent.options.empty());
    EXPECT_EQ(sent.toJson().dump(), R"({"id":"","name":"","options":[]})");
}

}  // namespace
}  // namespace pos
