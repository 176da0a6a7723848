#include "presentation/features/inventory/common/select_option.h"

#include "common/core/variant_number.h"

namespace pos::inventory {

QVariantMap SelectOption::toVariant() const {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("selected"), selected}};
}

SelectOption SelectOption::fromVariant(const QVariant& item) {
    const QVariantMap map = item.toMap();
    SelectOption out;
    out.title = map.value(QStringLiteral("title")).toString();
    out.value = map.value(QStringLiteral("value"));
    out.selected = map.value(QStringLiteral("selected")).toBool();
    return out;
}

namespace SelectOptionRules {

bool isPresent(const QVariant& value) { return value.isValid() && !value.isNull(); }

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool hasA = isPresent(a);
    const bool hasB = isPresent(b);
    if (!hasA || !hasB) return hasA == hasB;
    if (holdsNumber(a) && holdsNumber(b)) return a.toDouble() == b.toDouble();
    return a.metaType() == b.metaType() && a == b;
}

std::optional<QString> selectedLabel(const std::vector<SelectOption>& options, const QVariant& selectedValue) {
    if (!isPresent(selectedValue) || options.empty()) return std::nullopt;
    for (const SelectOption& option : options)
        if (sameValue(option.value, selectedValue)) return option.title;
    return std::nullopt;
}

std::vector<SelectOption> filter(const std::vector<SelectOption>& options, const QString& query) {
    if (query.isEmpty()) return options;
    const QString wanted = query.toLower();
    std::vector<SelectOption> out;
    for (const SelectOption& option : options)
        if (option.title.toLower().contains(wanted)) out.push_back(option);
    return out;
}

std::vector<SelectOption> fromVariantList(const QVariantList& items) {
    std::vector<SelectOption> out;
    out.reserve(static_cast<size_t>(items.size()));
    for (const QVariant& item : items) out.push_back(SelectOption::fromVariant(item));
    return out;
}

QVariantList toVariantList(const std::vector<SelectOption>& options) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(options.size()));
    for (const SelectOption& option : options) out.push_back(option.toVariant());
    return out;
}

}  // namespace SelectOptionRules

}  // namespace pos::inventory
