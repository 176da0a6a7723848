#include "presentation/common/catalog/product_state.h"

#include "common/utils/phone_utils.h"
#include "common/utils/string_utils.h"
#include "data/models/catalog/product_utils.h"
#include "presentation/common/catalog/catalog_search_index.h"

#include <QSet>
#include <algorithm>

namespace pos {

ProductState ProductState::copyWith(const Patch& p) const {
    ProductState s = *this;
    if (p.categories) s.categories = *p.categories;
    if (p.category) s.category = *p.category;
    if (p.categoryFilter) s.categoryFilter = *p.categoryFilter;
    if (p.filter) s.filter = *p.filter;
    if (p.isV2) s.isV2 = *p.isV2;
    if (p.menu) s.menu = *p.menu;
    if (p.menus) s.menus = *p.menus;
    if (p.products) s.products = *p.products;
    if (p.sort) s.sort = *p.sort;
    if (p.status) s.status = *p.status;
    if (p.storedHead) s.storedHead = *p.storedHead;
    return s;
}

ProductState ProductState::removeCategory(std::optional<std::vector<Category>> newCategories,
                                          std::optional<QString> newFilter) const {
    ProductState s = *this;
    s.category.reset();
    if (newCategories) s.categories = std::move(*newCategories);
    if (newFilter) s.filter = std::move(*newFilter);
    return s;
}

std::vector<Product> ProductSelection::toVector() const {
    std::vector<Product> out;
    out.reserve(indices_.size());
    for (const auto i : indices_) out.push_back(list_[i]);
    return out;
}

QStringList ProductSelection::ids() const {
    QStringList out;
    for (const auto i : indices_) out << list_[i].id.value_or(QString());
    return out;
}

namespace {

bool categoryBefore(const Category& a, const Category& b) {
    const int byPriority = ProductUtils::comparePriority(CategoryExt::priority(a), CategoryExt::priority(b));
    if (byPriority != 0) return byPriority < 0;
    return a.name.value_or(QString()).toLower() < b.name.value_or(QString()).toLower();
}

}  // namespace

namespace ProductStateExt {

ProductSelection filterProducts(const ProductState& s) {
    if (s.products.empty() && !s.storedHead.empty()) {
        if (s.category || !s.filter.isEmpty() || s.sort != Sort::asc) return ProductSelection(ProductList(), {});
        ProductState head = s;
        head.products = s.storedHead;
        head.storedHead = ProductList();
        return filterProducts(head);
    }
    const ProductList& list = s.products;
    const CatalogSearchIndex& index = list.searchIndex();
    const QString key = CatalogSearchIndex::searchKey(s.filter);
    std::vector<std::uint8_t> hits;
    if (!key.isEmpty()) hits = index.matches(key);
    const auto keep = [&](std::uint32_t i) { return (key.isEmpty() || hits[i]) && index.sellableNow(i); };

    // Walked in name order for the sort asked, so only the priorities of a category are sorted.
    std::vector<std::uint32_t> picked;
    if (s.category) {
        std::vector<std::uint32_t> members;
        for (const QString& id : s.category->itemIds)
            for (const std::uint32_t i : index.withId(id)) members.push_back(i);
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        std::sort(members.begin(), members.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return index.rank(s.sort, a) < index.rank(s.sort, b); });
        picked.reserve(members.size());
        for (const std::uint32_t i : members)
            if (keep(i)) picked.push_back(i);
    } else {
        // One allocation per keystroke: growing a list of tens of thousands step by step costs
        // more in fresh pages than the whole walk.
        picked.reserve(index.size());
        for (const std::uint32_t i : index.byName(s.sort))
            if (keep(i)) picked.push_back(i);
    }
    if (s.category) {
        const QString categoryId = s.category->id.value_or(QString());
        std::vector<std::pair<std::optional<qint64>, std::uint32_t>> ranked;
        ranked.reserve(picked.size());
        for (const auto i : picked) ranked.emplace_back(ProductExt::productPriority(list[i], categoryId), i);
        std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
            return ProductUtils::comparePriority(a.first, b.first, s.sort) < 0;
        });
        for (std::size_t k = 0; k < ranked.size(); ++k) picked[k] = ranked[k].second;
    }
    return ProductSelection(list, std::move(picked));
}

std::vector<Category> sortedCategories(const ProductState& s) {
    std::vector<Category> out = s.categories;
    std::stable_sort(out.begin(), out.end(), categoryBefore);
    return out;
}

std::vector<Category> categoriesByMenu(const ProductState& s) {
    if (!s.menu) return s.categories;
    const QSet<QString> ids(s.menu->categoryIds.begin(), s.menu->categoryIds.end());
    std::vector<Category> out;
    for (const Category& c : s.categories)
        if (ids.contains(c.id.value_or(QString()))) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), categoryBefore);
    return out;
}

std::vector<std::pair<QString, std::vector<Category>>> mapCategories(const ProductState& s) {
    const QString key = PhoneNumberStringExt::clean(s.categoryFilter);
    std::vector<std::pair<QString, std::vector<Category>>> groups;
    for (const Category& c : s.categories) {
        const QString name = c.name.value_or(QString());
        if (!PhoneNumberStringExt::clean(name).contains(key)) continue;
        const QString letter = StringUtils::getFirstCharacter(name);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == letter; });
        if (group == groups.end()) {
            groups.emplace_back(letter, std::vector<Category>{c});
        } else if (std::find(group->second.begin(), group->second.end(), c) == group->second.end()) {
            group->second.push_back(c);
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return PhoneNumberStringExt::compare(a.first, b.first) < 0; });
    return groups;
}

}  // namespace ProductStateExt

}  // namespace pos
