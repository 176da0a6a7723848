#include "data/models/catalog/product_error.h"

#include "generated/s.h"

namespace pos {

std::optional<ProductError> productErrorFromString(const QString& text) { return enumFromString(kProductErrorNames, text); }
QString toString(ProductError value) { return QString::fromLatin1(enumToString(kProductErrorNames, value)); }
QString enumName(ProductError value) { return QStringLiteral("ProductError.") + toString(value); }

std::optional<ProductEventEnum> productEventFromString(const QString& text) { return enumFromString(kProductEventNames, text); }
QString toString(ProductEventEnum value) { return QString::fromLatin1(enumToString(kProductEventNames, value)); }
QString enumName(ProductEventEnum value) { return QStringLiteral("ProductEventEnum.") + toString(value); }

namespace ProductErrorExt {
QString message(ProductError error, const QStringList& productNames) {
    const QString names = productNames.join(QStringLiteral(", "));
    switch (error) {
    case ProductError::products_expired:
    case ProductError::product_expired:
    case ProductError::order_contain_product_disable: return S::current().productErrorExpired(names);
    case ProductError::out_of_stock: return S::current().productErrorOutOfStock(names);
    case ProductError::billable_products_invalid_start_time: return S::current().productInvalidStartTime(names);
    case ProductError::product_has_changed: return S::current().productHasChanged(names);
    case ProductError::order_contain_billable_items: return S::current().serviceProcessingInOrderOrTable(names);
    case ProductError::unknown: break;
    }
    return {};
}

std::pair<std::optional<QString>, ProductError> checkError(const std::optional<json::Json>& payload) {
    if (!payload || !payload->is_object()) return {std::nullopt, ProductError::unknown};
    ProductError error = ProductError::unknown;
    if (auto it = payload->find("key"); it != payload->end() && it->is_string())
        error = enumFromString(kProductErrorNames, std::string_view(it->get_ref<const std::string&>()))
                    .value_or(ProductError::unknown);
    QStringList names;
    if (auto it = payload->find("items"); it != payload->end() && it->is_array()) {
        for (const auto& item : *it) {
            if (!item.is_object()) continue;
            auto name = item.find("productName");
            if (name == item.end() || !name->is_string()) continue;
            const QString text = json::toQString(name->get_ref<const std::string&>());
            if (!names.contains(text)) names.append(text);
        }
    }
    return {message(error, names), error};
}
}  // namespace ProductErrorExt

}  // namespace pos
