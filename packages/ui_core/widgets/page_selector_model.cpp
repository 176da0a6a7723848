#include "ui_core/widgets/page_selector_model.h"

#include <algorithm>

namespace pos {

int PageSelectorModel::totalPagesOf(int totalItems, int pageSize) {
    if (totalItems <= 0 || pageSize <= 0) return 1;
    return (totalItems + pageSize - 1) / pageSize;
}

std::vector<int> PageSelectorModel::pageButtons(int n, int c) {
    std::vector<int> out;
    if (n <= 7) {
        for (int i = 1; i <= n; ++i) out.push_back(i);
    } else if (c <= 4) {
        out = {1, 2, 3, 4, 5, 0, n};
    } else if (c < n - 3) {
        out = {1, 0, c - 1, c, c + 1, 0, n};
    } else {
        out = {1, 0};
        for (int i = n - 4; i <= n; ++i) out.push_back(i);
    }
    return out;
}

void PageSelectorModel::setCurrentPage(int page) {
    page = std::max(1, page);
    if (page == currentPage_) return;
    currentPage_ = page;
    Q_EMIT changed();
}

void PageSelectorModel::setTotalItems(int total) {
    total = std::max(0, total);
    if (total == totalItems_) return;
    totalItems_ = total;
    Q_EMIT changed();
}

void PageSelectorModel::setPageSize(int size) {
    size = std::max(1, size);
    if (size == pageSize_) return;
    pageSize_ = size;
    Q_EMIT changed();
}

void PageSelectorModel::setLoading(bool loading) {
    if (loading == loading_) return;
    loading_ = loading;
    Q_EMIT changed();
}

int PageSelectorModel::firstItemOf(int currentPage, int pageSize, int totalItems) {
    return totalItems <= 0 ? 0 : (std::max(1, currentPage) - 1) * std::max(1, pageSize) + 1;
}

int PageSelectorModel::lastItemOf(int currentPage, int pageSize, int totalItems) {
    return totalItems <= 0 ? 0 : std::min(std::max(1, currentPage) * std::max(1, pageSize), totalItems);
}

int PageSelectorModel::firstItem() const { return firstItemOf(currentPage_, pageSize_, totalItems_); }

int PageSelectorModel::lastItem() const { return lastItemOf(currentPage_, pageSize_, totalItems_); }

QVariantList PageSelectorModel::pagesVariant() const {
    QVariantList out;
    for (int p : pageButtons(totalPages(), currentPage_)) out.append(p);
    return out;
}

}  // namespace pos
