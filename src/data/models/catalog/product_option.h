#pragma once
// Option groups offered with a product or a linked product, and their choices. A group is
// single-choice (exactly one option) or multi-choice (any number up to an optional maximum).
#include "common/core/codec.h"
#include "data/models/catalog/product_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ProductOption {
    std::optional<QString> id;
    std::optional<QString> productOptionTypeId;
    std::optional<QString> optionId;  // catalogue id of the option value
    std::optional<QString> name;
    bool isSelected = false;                                      // not in JSON
    ItemVisibilityEnum visibility = ItemVisibilityEnum::visible;  // not in JSON

    ProductOption copyWith(bool selected, std::optional<ItemVisibilityEnum> newVisibility = std::nullopt) const;

    static ProductOption fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProductOption&) const = default;
};

struct ProductOptionType {
    std::optional<QString> id;
    std::optional<QString> productId;
    std::optional<QString> optionTypeId;  // what the place-order request carries
    std::optional<QString> name;
    bool isMultiChoice = false;
    std::optional<std::vector<ProductOption>> productOptions;  // stays absent when missing
    std::optional<qint64> maximum;                             // absent: no limit

    // Puts the options in display order. Every way of making a group (JSON, copyWith, the
    // stored form's reader) calls it.
    void sortOptions();

    ProductOptionType copyWith(std::optional<std::vector<ProductOption>> options) const;

    static ProductOptionType fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProductOptionType&) const = default;
};

namespace ProductOptionExt {
const std::vector<ProductOption>& options(const ProductOptionType& g);  // empty when absent
int selectedCount(const ProductOptionType& g);
bool validate(const ProductOptionType& g);
bool maxChoice(const ProductOptionType& g);
bool hasSelected(const ProductOptionType& g);
}  // namespace ProductOptionExt

}  // namespace pos
