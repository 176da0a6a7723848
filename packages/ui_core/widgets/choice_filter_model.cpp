#include "ui_core/widgets/choice_filter_model.h"

#include "common/utils/string_utils.h"

#include <algorithm>

namespace pos {

ChoiceFilterModel::ChoiceFilterModel(QObject* parent) : QObject(parent) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, [this] { apply(query_); });
}

bool ChoiceFilterModel::matches(const QString& label, const QString& query) {
    return removeDiacritics(label).toLower().contains(removeDiacritics(query).toLower());
}

double ChoiceFilterModel::sheetHeight(double screenHeight) const {
    const double rows = std::max<qsizetype>(items_.size(), 3) + 1;
    return std::min(rows * kRowHeight, screenHeight / 2);
}

void ChoiceFilterModel::setItems(const QVariantList& items) {
    items_ = items;
    Q_EMIT itemsChanged();
    apply(query_);
}

void ChoiceFilterModel::setQuery(const QString& query) {
    if (query != query_) {
        query_ = query;
        Q_EMIT queryChanged();
    }
    debounce_.start();
}

void ChoiceFilterModel::apply(const QString& query) {
    debounce_.stop();
    QList<KitOption> next;
    for (const QVariant& v : items_) {
        KitOption option = KitRows::optionOf(v);
        if (query.isEmpty() || matches(option.label, query)) next.append(std::move(option));
    }
    if (next == shown_) return;
    shown_ = next;
    Q_EMIT shownChanged();
}

QVariant ChoiceFilterModel::valueAt(int shownIndex) const {
    if (shownIndex < 0 || shownIndex >= shown_.size()) return {};
    const KitOption& item = shown_.at(shownIndex);
    return item.heading() ? QVariant() : item.value;
}

}  // namespace pos
