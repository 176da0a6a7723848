#include "data/models/catalog/product_option.h"

#include "common/core/codec/json_reader.h"
#include "data/models/catalog/name_order.h"
#include "data/models/catalog/product_option_fields.h"

#include <algorithm>

namespace pos {

ProductOption ProductOption::copyWith(bool selected, std::optional<ItemVisibilityEnum> newVisibility) const {
    ProductOption r = *this;
    r.isSelected = selected;
    if (newVisibility) r.visibility = *newVisibility;
    return r;
}

POS_JSON_RECORD(ProductOption)

void ProductOptionType::sortOptions() {
    if (productOptions) name_order::sortByName(*productOptions);
}

ProductOptionType ProductOptionType::copyWith(std::optional<std::vector<ProductOption>> options) const {
    ProductOptionType r = *this;
    r.productOptions = std::move(options);
    r.sortOptions();
    return r;
}

POS_JSON_RECORD(ProductOptionType)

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
