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

bool ChoiceFilterModel::isHeading(const QVariantMap& item) {
    const auto it = item.constFind(QStringLiteral("value"));
    return it == item.constEnd() || !it->isValid() || it->isNull();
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
    QVariantList next;
    if (query.isEmpty()) {
        next = items_;
    } else {
        for (const QVariant& v : items_)
            if (matches(v.toMap().value(QStringLiteral("label")).toString(), query)) next.append(v);
    }
    if (next == shown_) return;
    shown_ = next;
    Q_EMIT shownChanged();
}

QVariant ChoiceFilterModel::valueAt(int shownIndex) const {
    if (shownIndex < 0 || shownIndex >= shown_.size()) return {};
    const QVariantMap item = shown_.at(shownIndex).toMap();
    return isHeading(item) ? QVariant() : item.value(QStringLiteral("value"));
}

}  // namespace pos
