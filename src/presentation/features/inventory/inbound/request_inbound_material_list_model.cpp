#include "presentation/features/inventory/inbound/request_inbound_material_list_model.h"

#include "common/core/clock.h"
#include "common/utils/barcode_reader.h"
#include "common/utils/string_utils.h"
#include "data/models/inventory/inventory_util.h"
#include "generated/s.h"
#include "presentation/features/inventory/inbound/request_inbound_edit_bloc.h"
#include "shell/services/shell_services.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

namespace pos::inventory {

namespace X = RequestInboundEditStateX;

QString ingredientSearchKey(const QString& text) { return removeDiacritics(text.trimmed()).toLower(); }

std::vector<IngredientModel> searchIngredients(const std::vector<IngredientModel>& offered, const QString& text) {
    const QString key = ingredientSearchKey(text);
    if (key.isEmpty()) return offered;
    std::vector<IngredientModel> found;
    for (const IngredientModel& i : offered) {
        const QString name = removeDiacritics(i.name.value_or(QString())).toLower();
        const QString sku = removeDiacritics(i.sku.value_or(QString())).toLower();
        if (name.contains(key) || sku.contains(key)) found.push_back(i);
    }
    return found;
}

namespace {

// The last code taken by any picker, and how: a reader typing into a focused SKU field hands its
// code over twice (the field's submit and the reader), once per picker that hears it.
struct LastScan {
    QString key;
    qint64 atMs = 0;
    RequestInboundMaterialListModel::CodeWay way{};
    const void* by = nullptr;
    bool set = false;
};
LastScan& lastScan() {
    static LastScan last;
    return last;
}

}  // namespace

// --- rows ---------------------------------------------------------------------------------

int IngredientPickerTileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> IngredientPickerTileModel::roleNames() const {
    return {{IngredientIdRole, "ingredientId"}, {NameRole, "name"},         {SkuRole, "sku"},
            {SelectedRole, "selected"},         {HasStockRole, "hasStock"}, {StockTextRole, "stockText"}};
}

QVariant IngredientPickerTileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const Row& r = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case IngredientIdRole: return r.ingredientId;
    case NameRole: return r.name;
    case SkuRole: return r.sku;
    case SelectedRole: return r.selected;
    case HasStockRole: return r.hasStock;
    case StockTextRole: return r.stockText;
    default: return {};
    }
}

void IngredientPickerTileModel::show(std::vector<Row> rows) {
    const bool sameIds = rows.size() == rows_.size() &&
                         std::equal(rows.begin(), rows.end(), rows_.begin(),
                                    [](const Row& a, const Row& b) { return a.ingredientId == b.ingredientId; });
    if (!sameIds) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(static_cast<int>(i));
        Q_EMIT dataChanged(at, at);
    }
}

// --- the view's model -------------------------------------------------------------------------

RequestInboundMaterialListModel::RequestInboundMaterialListModel(QObject* parent)
    : QObject(parent),
      tiles_(new IngredientPickerTileModel(this)),
      reader_(std::make_unique<BarcodeKeyboardReader>([this](const QString& code) { onSkuScanned(code, CodeWay::reader); })) {}

RequestInboundMaterialListModel::~RequestInboundMaterialListModel() {
    if (listening_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

QObject* RequestInboundMaterialListModel::bloc() const { return bloc_.data(); }

void RequestInboundMaterialListModel::setBloc(QObject* bloc) {
    auto* edit = dynamic_cast<RequestInboundEditBloc*>(bloc);
    if (bloc_ == edit) return;
    subscription_.cancel();
    bloc_ = edit;
    if (bloc_) subscription_ = bloc_->listen([this](const RequestInboundEditState&) { showState(); });
    showState();
    Q_EMIT blocChanged();
}

void RequestInboundMaterialListModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    Q_EMIT toastsChanged();
}

ToastCenter* RequestInboundMaterialListModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

const RequestInboundEditState* RequestInboundMaterialListModel::state() const { return bloc_ ? &bloc_->state() : nullptr; }

void RequestInboundMaterialListModel::setInitialMode(const QString& mode) {
    if (modeChosen_) return;
    const bool search = mode == QLatin1String("search");
    if (search == searchMode_) return;
    searchMode_ = search;
    Q_EMIT modeChanged();
}

void RequestInboundMaterialListModel::setListening(bool listening) {
    if (listening_ == listening) return;
    listening_ = listening;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (listening)
            app->installEventFilter(this);
        else
            app->removeEventFilter(this);
    }
    Q_EMIT listeningChanged();
}

bool RequestInboundMaterialListModel::eventFilter(QObject* watched, QEvent* event) {
    // A key goes to the window first and then on to its items: it is heard once, at the window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            reader_->onHardwareKey(event->type() == QEvent::KeyPress ? KeyPhase::press : KeyPhase::release, key->key(),
                                   key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

int RequestInboundMaterialListModel::offeredCount() const {
    return state() ? static_cast<int>(X::inStockIngredients(*state()).size()) : 0;
}
int RequestInboundMaterialListModel::lineCount() const {
    return state() ? static_cast<int>(state()->requestIngredients.size()) : 0;
}
bool RequestInboundMaterialListModel::showStock() const { return state() && X::isFormWarehouse(*state()); }

void RequestInboundMaterialListModel::showState() {
    std::vector<IngredientPickerTileModel::Row> rows;
    if (const RequestInboundEditState* s = state()) {
        const std::vector<IngredientModel> offered = X::inStockIngredients(*s);
        if (filtered_.empty() && searchText_.isEmpty()) filtered_ = offered;
        const bool stock = X::isFormWarehouse(*s);
        const IngredientStockMap stocks = X::mapIngredients(*s);
        QSet<QString> selected;
        for (const TransactionItemModel& l : s->requestIngredients) selected.insert(l.ingredientId.value_or(QString()));
        const std::vector<IngredientModel>& listed = filtered_.empty() && searchText_.isEmpty() ? offered : filtered_;
        rows.reserve(listed.size());
        for (const IngredientModel& i : listed) {
            IngredientPickerTileModel::Row r;
            r.ingredientId = i.id.value_or(QString());
            r.name = i.name.value_or(QString());
            r.sku = i.sku.value_or(QString());
            r.selected = selected.contains(r.ingredientId);
            const IngredientTransactionModel* entry = stock ? stocks.find(r.ingredientId) : nullptr;
            r.hasStock = entry != nullptr;
            if (entry) r.stockText = S::current().invPickerStock(InventoryUtil::formatQty(entry->inStockQty));
            rows.push_back(std::move(r));
        }
    }
    tiles_->show(std::move(rows));
    Q_EMIT changed();
}

void RequestInboundMaterialListModel::setSearchText(const QString& text) {
    if (text != searchText_) {
        searchText_ = text;
        Q_EMIT searchTextChanged();
    }
    filtered_ = state() ? searchIngredients(X::inStockIngredients(*state()), text) : std::vector<IngredientModel>{};
    showState();
}

void RequestInboundMaterialListModel::setScanText(const QString& text) {
    if (text == scanText_) return;
    scanText_ = text;
    Q_EMIT scanTextChanged();
}

void RequestInboundMaterialListModel::submitScan() { onSkuScanned(scanText_, CodeWay::field); }

void RequestInboundMaterialListModel::cameraCode(const QString& code) { onSkuScanned(code, CodeWay::camera); }

void RequestInboundMaterialListModel::scannerClosed() {
    if (!searchMode_) Q_EMIT focusScanField();
}

void RequestInboundMaterialListModel::toggleMode(const QString& mode) {
    modeChosen_ = true;
    const bool search = mode == QLatin1String("search");
    // The other mode's text goes.
    if (search)
        setScanText(QString());
    else if (!searchText_.isEmpty()) {
        searchText_.clear();
        Q_EMIT searchTextChanged();
    }
    if (search != searchMode_) {
        searchMode_ = search;
        Q_EMIT modeChanged();
    }
    if (!search) Q_EMIT focusScanField();
}

void RequestInboundMaterialListModel::toggleExpanded() {
    expanded_ = !expanded_;
    Q_EMIT expandedChanged();
}

void RequestInboundMaterialListModel::tapTile(const QString& ingredientId) {
    const RequestInboundEditState* s = state();
    if (!s) return;
    const bool selected = std::any_of(s->requestIngredients.begin(), s->requestIngredients.end(), [&](const TransactionItemModel& l) {
        return l.ingredientId.value_or(QString()) == ingredientId;
    });
    if (selected) {
        bloc_->add(DeleteIngredientInboundEvent{ingredientId});
        return;
    }
    const std::vector<IngredientModel> offered = X::inStockIngredients(*s);
    const auto found = std::find_if(offered.begin(), offered.end(), [&](const IngredientModel& i) { return i.id == ingredientId; });
    if (found != offered.end()) addIngredient(*found);
}

void RequestInboundMaterialListModel::addIngredient(const IngredientModel& ingredient) {
    if (!ingredient.id) return;
    if (!X::usableRecipeMeasure(ingredient)) {
        showInvalidUnitToast(ingredient.name);
        return;
    }
    bloc_->add(AddIngredientInboundEvent{*ingredient.id});
}

void RequestInboundMaterialListModel::showInvalidUnitToast(const std::optional<QString>& name) {
    const S& s = S::current();
    if (ToastCenter* toasts = toastCenter())
        toasts->showError(s.invMissingValidUnit(name.value_or(s.invInboundMaterial())), s.notification());
}

void RequestInboundMaterialListModel::onSkuScanned(const QString& raw, CodeWay way) {
    const QString code = raw.trimmed();
    if (code.isEmpty()) return;
    setScanText(QString());
    const QString key = code.toLower();
    const qint64 now = appClock().nowMs();
    LastScan& last = lastScan();
    // One scan heard by two ways, or by two pickers at once, is taken once (a clock set back since
    // the last scan makes no repeat of it).
    const bool sameScan = last.set && last.key == key && now >= last.atMs && now - last.atMs < kSameScanMs &&
                          (last.way != way || last.by != this);
    last = LastScan{key, now, way, this, true};
    if (sameScan) return;
    const RequestInboundEditState* s = state();
    if (!s) return;
    for (const TransactionItemModel& line : s->requestIngredients) {
        if (line.sku.value_or(QString()).toLower() != key) continue;
        TransactionItemModel raised = line;
        raised.requestQuantity = line.requestQuantity.value_or(1.0) + 1.0;
        bloc_->add(UpdateIngredientInboundEvent{std::move(raised)});
        return;
    }
    const std::vector<IngredientModel> offered = X::inStockIngredients(*s);
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](const IngredientModel& i) { return i.sku.value_or(QString()).toLower() == key; });
    const S& texts = S::current();
    if (found == offered.end()) {
        if (ToastCenter* toasts = toastCenter()) toasts->showError(texts.invSkuNotFound(code), texts.notification());
        return;
    }
    if (!X::usableRecipeMeasure(*found)) {
        showInvalidUnitToast(found->name);
        return;
    }
    bloc_->add(AddIngredientInboundEvent{*found->id});
}

}  // namespace pos::inventory
