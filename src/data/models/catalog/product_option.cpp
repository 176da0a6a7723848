#include "data/models/catalog/product_option.h"

#include "data/models/catalog/json_enum.h"
#include "data/models/catalog/name_order.h"

#include <algorithm>

namespace pos {

ProductOption ProductOption::copyWith(bool selected, std::optional<ItemVisibilityEnum> newVisibility) const {
    ProductOption r = *this;
    r.isSelected = selected;
    if (newVisibility) r.visibility = *newVisibility;
    return r;
}

ProductOption ProductOption::fromJson(const json::Json& j) {
    json::requireObject(j, "ProductOption");
    ProductOption r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.optionId = json::optString(j, "optionId");
    r.productOptionTypeId = json::optString(j, "productOptionTypeId");
    return r;
}

json::OJson ProductOption::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["productOptionTypeId"] = json::str(productOptionTypeId);
    o["optionId"] = json::str(optionId);
    o["name"] = json::str(name);
    return o;
}

void ProductOptionType::sortOptions() {
    if (productOptions) name_order::sortByName(*productOptions);
}

ProductOptionType ProductOptionType::copyWith(std::optional<std::vector<ProductOption>> options) const {
    ProductOptionType r = *this;
    r.productOptions = std::move(options);
    r.sortOptions();
    return r;
}

ProductOptionType ProductOptionType::fromJson(const json::Json& j) {
    json::requireObject(j, "ProductOptionType");
    ProductOptionType r;
    r.id = json::optString(j, "id");
    r.productId = json::optString(j, "productId");
    r.isMultiChoice = json::optBool(j, "isMultiChoice").value_or(false);
    r.name = json::optString(j, "name");
    r.optionTypeId = json::optString(j, "optionTypeId");
    r.productOptions = json::optRecordList<ProductOption>(j, "productOptions");
    r.maximum = json::optInt(j, "maximum");
    r.sortOptions();
    return r;
}

json::OJson ProductOptionType::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["productId"] = json::str(productId);
    o["optionTypeId"] = json::str(optionTypeId);
    o["name"] = json::str(name);
    o["isMultiChoice"] = isMultiChoice;
    o["productOptions"] = json::records(productOptions);
    o["maximum"] = json::opt(maximum);
    return o;
}

namespace ProductOptionExt {
const std::vector<ProductOption>& options(const ProductOptionType& g) {
    static const std::vector<ProductOption> none;
    return g.productOptions ? *g.productOptions : none;
}

int selectedCount(const ProductOptionType& g) {
    const auto& opts = options(g);
    return int(std::count_if(opts.begin(), opts.end(), [](const ProductOption& o) { return o.isSelected; }));
}

bool validate(const ProductOptionType& g) {
    if (options(g).empty()) return true;
    const int n = selectedCount(g);
    if (!g.isMultiChoice) return n == 1;
    return !g.maximum || n <= *g.maximum;
}

bool maxChoice(const ProductOptionType& g) {
    if (!g.isMultiChoice || options(g).empty()) return false;
    return g.maximum && selectedCount(g) >= *g.maximum;
}

bool hasSelected(const ProductOptionType& g) { return selectedCount(g) > 0; }
}  // namespace ProductOptionExt

}  // namespace pos
