#include "presentation/features/inventory/common/select_option_models.h"

#include "common/core/gadget_rows.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_rows.h"

#include <chrono>

namespace pos::inventory {

void SelectFieldModel::setOptions(const QVariantList& options) {
    options_ = options;
    parsed_ = SelectOptionRules::fromVariantList(options);
    Q_EMIT changed();
}

void SelectFieldModel::setSelectedValue(const QVariant& value) {
    selectedValue_ = value;
    Q_EMIT changed();
}

void SelectFieldModel::setClearable(bool clearable) {
    if (clearable_ == clearable) return;
    clearable_ = clearable;
    Q_EMIT changed();
}

std::optional<QString> SelectFieldModel::label() const { return SelectOptionRules::selectedLabel(parsed_, selectedValue_); }

SelectOptionSheetModel::SelectOptionSheetModel(QObject* parent) : QObject(parent), pauses_(new KeyedDebounce(this)) {}

SelectOptionSheetModel::~SelectOptionSheetModel() = default;

void SelectOptionSheetModel::setOptions(const QVariantList& options) {
    // Options handed in while the sheet is open are not taken: each opening starts from its own.
    if (complete_) return;
    options_ = options;
    all_ = SelectOptionRules::fromVariantList(options);
    shown_ = all_;
    Q_EMIT optionsChanged();
    Q_EMIT rowsChanged();
}

void SelectOptionSheetModel::componentComplete() { complete_ = true; }

void SelectOptionSheetModel::setSelectedValue(const QVariant& value) {
    selectedValue_ = value;
    Q_EMIT rowsChanged();
}

void SelectOptionSheetModel::setShowSearch(bool show) {
    if (showSearch_ == show) return;
    showSearch_ = show;
    Q_EMIT changed();
}

void SelectOptionSheetModel::setSearchHint(const QVariant& hint) {
    searchHint_ = hint;
    Q_EMIT changed();
}

QString SelectOptionSheetModel::hintText() const {
    if (SelectOptionRules::isPresent(searchHint_)) return searchHint_.toString();
    return S::isLoaded() ? S::current().search() : QStringLiteral("Search");
}

QVariantList SelectOptionSheetModel::rows() const {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(shown_.size()));
    for (const SelectOption& option : shown_)
        out.push_back(rowValue(SelectOptionRow{option.title, option.value, SelectOptionRules::sameValue(option.value, selectedValue_)}));
    return out;
}

void SelectOptionSheetModel::search(const QString& text) {
    if (closed_) return;
    pauses_->run(QString::fromLatin1(kInventorySearchPauseName), std::chrono::milliseconds(kInventorySearchPauseMs),
                 [this, text] { apply(text); });
}

void SelectOptionSheetModel::apply(const QString& query) {
    shown_ = SelectOptionRules::filter(all_, query);
    Q_EMIT rowsChanged();
}

QVariant SelectOptionSheetModel::valueAt(int row) const {
    if (row < 0 || row >= count()) return {};
    return shown_[static_cast<size_t>(row)].value;
}

void SelectOptionSheetModel::close() {
    closed_ = true;
    pauses_->cancel(QString::fromLatin1(kInventorySearchPauseName));
}

}  // namespace pos::inventory
