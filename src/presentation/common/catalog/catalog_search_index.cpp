#include "presentation/common/catalog/catalog_search_index.h"

#include "common/utils/phone_utils.h"
#include "data/models/catalog/product.h"

#include <QStringMatcher>
#include <algorithm>

namespace pos {

namespace {
// A non-character: no typed text carries it, so no match runs across two keys.
constexpr QChar kSeparator(0xFFFF);
}  // namespace

QString CatalogSearchIndex::searchKey(const QString& text) { return PhoneNumberStringExt::clean(text); }

void CatalogSearchIndex::Column::add(const QString& key) {
    starts.push_back(text.size());
    text.append(key);
    text.append(kSeparator);
}

void CatalogSearchIndex::Column::mark(const QString& key, std::vector<bool>& hit) const {
    const QStringMatcher matcher(key, Qt::CaseSensitive);
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0) break;
        const auto next = std::upper_bound(starts.begin(), starts.end(), at);
        const std::size_t i = std::size_t(next - starts.begin()) - 1;
        hit[i] = true;
        from = next == starts.end() ? text.size() : *next;  // one hit per key is enough
    }
}

CatalogSearchIndex::CatalogSearchIndex(const std::vector<Product>& products) {
    names_.starts.reserve(products.size());
    skus_.starts.reserve(products.size());
    sortNames_.reserve(products.size());
    for (const Product& p : products) {
        const QString name = p.name.value_or(QString());
        QString nameKey = searchKey(name);
        nameKey.remove(kSeparator);
        names_.add(nameKey);
        QString sku = p.skuCode.value_or(QString()).toLower();
        sku.remove(kSeparator);
        skus_.add(sku);
        sortNames_.push_back(name.toLower());
    }
}

std::vector<bool> CatalogSearchIndex::matches(const QString& key) const {
    std::vector<bool> hit(sortNames_.size(), false);
    if (key.isEmpty() || key.contains(kSeparator)) return hit;
    names_.mark(key, hit);
    skus_.mark(key, hit);
    return hit;
}

}  // namespace pos
