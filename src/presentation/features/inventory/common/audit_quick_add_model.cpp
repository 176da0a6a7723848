#include "presentation/features/inventory/common/audit_quick_add_model.h"

#include "common/core/clock.h"
#include "common/utils/barcode_reader.h"
#include "common/utils/string_utils.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "shell/services/shell_services.h"

#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

namespace pos::inventory {

QString AuditQuickAddModel::countText() const { return S::current().invIngredientCount(count()); }

struct AuditQuickAddModel::Offer {
    QString id;
    QString name;
    QString sku;
    QString foldedName;  // accents removed, lower case
    QString foldedSku;
    QString skuKey;  // lower case, as stored: what a code must equal
};

namespace {

// The last code taken by a keyboard route, over every panel: the field's submit and the
// reader both see one scan of a reader that types into the focused field.
struct QuickAddKeyboardScan {
    QString code;  // lower case
    qint64 atMs = 0;
    bool taken = false;
};
QuickAddKeyboardScan& quickAddLastKeyboardScan() {
    static QuickAddKeyboardScan last;
    return last;
}
}  // namespace

AuditQuickAddModel::AuditQuickAddModel(QObject* parent)
    : QAbstractListModel(parent),
      reader_(std::make_unique<BarcodeKeyboardReader>([this](const QString& code) { onSkuScanned(code, Route::reader); })) {
    // A new panel starts a new count: no scan before it is one of its own.
    quickAddLastKeyboardScan() = {};
}

QString AuditQuickAddModel::fold(const QString& text) {
    ++folds_;
    return removeDiacritics(text).toLower();
}

AuditQuickAddModel::~AuditQuickAddModel() {
    if (keyWindow_) keyWindow_->removeEventFilter(this);
}

int AuditQuickAddModel::offeredCount() const { return static_cast<int>(offered_.size()); }

int AuditQuickAddModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> AuditQuickAddModel::roleNames() const {
    return {{IngredientIdRole, "ingredientId"}, {NameRole, "name"},         {SkuRole, "sku"},
            {StockTextRole, "stockText"},       {UnitCodeRole, "unitCode"}, {SelectedRole, "selected"}};
}

QVariant AuditQuickAddModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const int at = shown_[std::size_t(index.row())];
    const Offer& offer = offered_[std::size_t(at)];
    const IngredientQuantityModel& quantity = quantities_[std::size_t(at)];
    switch (role) {
    case IngredientIdRole: return offer.id;
    case NameRole: return offer.name;
    case SkuRole: return offer.sku;
    case StockTextRole: return quantityText(quantity.inStockQty.value_or(0));
    case UnitCodeRole: return quantity.measureUnitCode.value_or(QString());
    case SelectedRole: return selected_.contains(offer.id);
    default: return {};
    }
}

QObject* AuditQuickAddModel::keyWindow() const { return keyWindow_.data(); }

void AuditQuickAddModel::setKeyWindow(QObject* window) {
    auto* next = qobject_cast<QWindow*>(window);
    if (next == keyWindow_) return;
    if (keyWindow_) keyWindow_->removeEventFilter(this);
    keyWindow_ = next;
    if (keyWindow_) keyWindow_->installEventFilter(this);
    Q_EMIT keyWindowChanged();
}

void AuditQuickAddModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

bool AuditQuickAddModel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keyWindow_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const KeyPhase phase = event->type() == QEvent::KeyRelease ? KeyPhase::release
                               : key->isAutoRepeat()                ? KeyPhase::repeat
                                                                    : KeyPhase::press;
        reader_->onHardwareKey(phase, key->key(), key->modifiers());
    }
    return QAbstractListModel::eventFilter(watched, event);
}

void AuditQuickAddModel::setIngredientQuantities(const std::vector<IngredientQuantityModel>& quantities) {
    if (quantities == quantities_) return;
    beginResetModel();
    quantities_ = quantities;
    offered_.clear();
    offered_.reserve(quantities_.size());
    for (const auto& quantity : quantities_) {
        Offer offer;
        offer.id = quantity.ingredientId.value_or(QString());
        if (quantity.ingredient) {
            offer.name = quantity.ingredient->name.value_or(QString());
            offer.sku = quantity.ingredient->sku.value_or(QString());
        }
        offer.foldedName = fold(offer.name);
        offer.foldedSku = fold(offer.sku);
        offer.skuKey = offer.sku.toLower();
        offered_.push_back(std::move(offer));
    }
    // Another warehouse's list: the search starts again over all of it.
    const bool hadSearch = !searchText_.isEmpty();
    searchText_.clear();
    shown_.clear();
    shown_.reserve(offered_.size());
    for (int i = 0; i < int(offered_.size()); ++i) shown_.push_back(i);
    endResetModel();
    if (hadSearch) Q_EMIT searchTextChanged();
    Q_EMIT offeredChanged();
    Q_EMIT countChanged();
}

void AuditQuickAddModel::setSelectedIngredientIds(const QSet<QString>& ids) {
    if (ids == selected_) return;
    const QSet<QString> before = std::exchange(selected_, ids);
    for (int row = 0; row < count(); ++row) {
        const QString& id = offered_[std::size_t(shown_[std::size_t(row)])].id;
        if (before.contains(id) == selected_.contains(id)) continue;
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at, {SelectedRole});
    }
}

bool AuditQuickAddModel::counted(const QString& id) const { return isCounted_ ? isCounted_(id) : selected_.contains(id); }

void AuditQuickAddModel::showError(const QString& message) const {
    if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data())) toasts->showError(message, S::current().notification());
}

void AuditQuickAddModel::submitScan(const QString& text) { onSkuScanned(text, Route::field); }

void AuditQuickAddModel::cameraScanned(const QString& code) { onSkuScanned(code, Route::camera); }

void AuditQuickAddModel::onSkuScanned(const QString& code, Route route) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return;  // the field keeps its blanks
    Q_EMIT scanFieldCleared();
    const QString key = trimmed.toLower();
    if (route != Route::camera) {
        auto& last = quickAddLastKeyboardScan();
        const qint64 now = appClock().nowMs();
        // The second arrival of one scan: already handled where it first arrived.
        if (last.taken && last.code == key && now - last.atMs < kSameScanMs && now >= last.atMs) return;
        last = {key, now, true};
    }
    const auto found = std::find_if(offered_.begin(), offered_.end(),
                                    [&key](const Offer& offer) { return !offer.skuKey.isEmpty() && offer.skuKey == key; });
    if (found == offered_.end()) {
        showError(QStringLiteral("SKU \"") + trimmed + QStringLiteral("\" not found"));
        return;
    }
    if (counted(found->id)) {
        showError(S::current().invIngredientAlreadyAdded());
        return;
    }
    const QString id = found->id;
    if (onAdd_) onAdd_(id);
}

void AuditQuickAddModel::refilter() {
    const QString query = fold(searchText_.trimmed());
    std::vector<int> next;
    if (query.isEmpty()) {
        next.reserve(offered_.size());
        for (int i = 0; i < int(offered_.size()); ++i) next.push_back(i);
    } else {
        for (int i = 0; i < int(offered_.size()); ++i) {
            const Offer& offer = offered_[std::size_t(i)];
            if (offer.foldedName.contains(query) || offer.foldedSku.contains(query)) next.push_back(i);
        }
    }
    if (next == shown_) return;
    beginResetModel();
    shown_ = std::move(next);
    endResetModel();
    Q_EMIT countChanged();
}

void AuditQuickAddModel::search(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    Q_EMIT searchTextChanged();
    refilter();
}

void AuditQuickAddModel::tap(int row) {
    if (row < 0 || row >= count()) return;
    const QString id = offered_[std::size_t(shown_[std::size_t(row)])].id;
    // The host's rows decide, so a second tap before the host has redrawn the tile takes the
    // ingredient out again instead of adding it twice.
    if (counted(id)) {
        if (onRemove_) onRemove_(id);
    } else if (onAdd_) {
        onAdd_(id);
    }
}

void AuditQuickAddModel::toggleSearch() {
    searchExpanded_ = !searchExpanded_;
    Q_EMIT searchExpandedChanged();
}

}  // namespace pos::inventory
