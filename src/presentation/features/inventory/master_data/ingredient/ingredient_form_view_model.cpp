#include "presentation/features/inventory/master_data/ingredient/ingredient_form_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "shell/services/shell_services.h"

#include <cmath>

namespace pos::inventory {

namespace {
// A typed number, or nothing for an empty text or one that does not parse.
std::optional<double> typedNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
QVariantMap unitOption(const UnitModel& unit) {
    return QVariantMap{{QStringLiteral("label"), IngredientFormViewModel::unitDisplayName(unit)},
                       {QStringLiteral("value"), unit.code.value_or(QString())}};
}
}  // namespace

IngredientFormViewModel::IngredientFormViewModel(std::optional<IngredientModel> ingredient, std::vector<UnitModel> units,
                                                 std::shared_ptr<IngredientDetailCubit> cubit, QObject* parent)
    : QObject(parent),
      ingredient_(std::move(ingredient)),
      units_(uniqueUnits(units)),
      cubit_(std::move(cubit)),
      measureRows_(new FormRowsModel(this)) {
    connect(this, &IngredientFormViewModel::changed, this, [this] { measureRows_->show(rows()); });
    loadIngredient();
    measureRows_->show(rows());
}

void IngredientFormViewModel::loadIngredient() {
    if (!ingredient_) return;
    const IngredientModel& i = *ingredient_;
    name_ = i.name.value_or(QString());
    cost_ = i.costPerUnit ? numberText(*i.costPerUnit) : QString();
    warningStock_ = i.warningStock ? numberText(*i.warningStock) : QString();
    sku_ = i.sku.value_or(QString());
    active_ = i.active;
    purchaseCode_ = validCode(i.purchaseMeasureCode);
    if (i.recipeMeasures) {
        for (const auto& m : *i.recipeMeasures) {
            Row row;
            row.code = validCode(m.measureUnitCode);
            row.ratio = m.ratio.value_or(1);
            row.editable = m.canEdit.value_or(true);
            row.ratioText = numberText(*row.ratio);
            // A measure of a unit the terminal does not offer stays as loaded: dropping it
            // would delete it on the back end at the next update.
            if (!row.code && m.measureUnitCode && !m.measureUnitCode->isEmpty()) {
                row.code = m.measureUnitCode;
                row.known = false;
            }
            if (row.code) rows_.push_back(std::move(row));
        }
    }
}

IngredientFormViewModel::~IngredientFormViewModel() {
    if (cubit_) cubit_->close();
}

void IngredientFormViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void IngredientFormViewModel::setName(const QString& v) {
    if (v == name_) return;
    name_ = v;
    Q_EMIT changed();
}
void IngredientFormViewModel::setCost(const QString& v) {
    if (v == cost_) return;
    cost_ = v;
    Q_EMIT changed();
}
void IngredientFormViewModel::setWarningStock(const QString& v) {
    if (v == warningStock_) return;
    warningStock_ = v;
    Q_EMIT changed();
}
void IngredientFormViewModel::setSku(const QString& v) {
    if (v == sku_) return;
    sku_ = v;
    // What was said of the SKU before (taken, too long) is of another text now.
    skuError_.clear();
    Q_EMIT changed();
}
void IngredientFormViewModel::setActive(bool v) {
    if (v == active_) return;
    active_ = v;
    Q_EMIT changed();
}

QString IngredientFormViewModel::unitDisplayName(const UnitModel& unit) {
    const QString name = unit.name.value_or(QString()).trimmed();
    const QString code = unit.code.value_or(QString()).trimmed();
    if (!name.isEmpty() && !code.isEmpty()) return name + QStringLiteral(" (") + code + QLatin1Char(')');
    if (!name.isEmpty()) return name;
    return code;
}

std::vector<UnitModel> IngredientFormViewModel::uniqueUnits(const std::vector<UnitModel>& units) {
    std::vector<UnitModel> out;
    for (const UnitModel& u : units) {
        if (!u.code || u.code->isEmpty()) continue;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const UnitModel& o) { return o.code == u.code; });
        if (!seen) out.push_back(u);
    }
    return out;
}

QString IngredientFormViewModel::numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15) return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 15);
}

std::optional<QString> IngredientFormViewModel::validCode(const std::optional<QString>& code) const {
    if (!code || code->isEmpty()) return std::nullopt;
    for (const UnitModel& u : units_)
        if (u.code == code) return code;
    return std::nullopt;
}

QString IngredientFormViewModel::purchaseText() const {
    for (const UnitModel& u : units_)
        if (u.code == purchaseCode_) return unitDisplayName(u);
    return {};
}

QVariantList IngredientFormViewModel::unitOptions() const {
    QVariantList out;
    for (const UnitModel& u : units_) out << unitOption(u);
    return out;
}

QVariantList IngredientFormViewModel::purchaseOptions() const {
    std::vector<SelectOption> out;
    for (const UnitModel& u : units_) {
        const QString code = u.code.value_or(QString());
        out.push_back({unitDisplayName(u), code, code == purchaseCode_});
    }
    return SelectOptionRules::toVariantList(out);
}

// The units a row may pick: its own, and those no other row uses.
QVariantList IngredientFormViewModel::rowOptions(int index) const {
    QVariantList out;
    for (const UnitModel& u : units_) {
        bool taken = false;
        for (int j = 0; j < int(rows_.size()); ++j)
            if (j != index && rows_[size_t(j)].code == u.code) taken = true;
        if (rows_[size_t(index)].code != u.code && taken) continue;
        // The select sheet's shape, with the label the unit reads by.
        QVariantMap option = unitOption(u);
        option.insert(QStringLiteral("title"), option.value(QStringLiteral("label")));
        option.insert(QStringLiteral("selected"), rows_[size_t(index)].code == u.code);
        out << option;
    }
    return out;
}

QVariantList IngredientFormViewModel::rows() const {
    QVariantList out;
    for (int i = 0; i < int(rows_.size()); ++i) {
        const Row& r = rows_[size_t(i)];
        const bool locked = !r.editable || !r.known;
        const bool first = i == 0;
        const bool following = first && r.code && r.code == purchaseCode_;
        QString unitText;
        if (r.code) {
            unitText = *r.code;
            for (const UnitModel& u : units_)
                if (u.code == r.code) unitText = unitDisplayName(u);
        }
        out << rowValue(IngredientMeasureRow{r.code.value_or(QString()), unitText, r.ratioText, r.known, !first && !locked,
                                             !following && !locked, !first && !locked, r.unitError, r.ratioError,
                                             rowOptions(i)});
    }
    return out;
}

void IngredientFormViewModel::choosePurchaseUnit(const QString& code) {
    if (saving_ || !validCode(code)) return;
    purchaseCode_ = code;
    if (!rows_.empty()) {
        Row& r = rows_.front();
        r.code = code;
        r.ratio = 1;
        r.ratioText = QStringLiteral("1");
        r.known = true;
        r.unitError.clear();
        r.ratioError.clear();
    } else {
        rows_.push_back(Row{code, 1.0, true, true, QStringLiteral("1"), {}, {}});
    }
    Q_EMIT changed();
}

void IngredientFormViewModel::addRecipeMeasure() {
    if (saving_) return;
    rows_.push_back(Row{});
    Q_EMIT changed();
}

void IngredientFormViewModel::removeRecipeMeasure(int index) {
    if (saving_ || index <= 0 || index >= int(rows_.size())) return;
    if (!rows_[size_t(index)].editable || !rows_[size_t(index)].known) return;
    rows_.erase(rows_.begin() + index);
    Q_EMIT changed();
}

void IngredientFormViewModel::chooseRowUnit(int index, const QString& code) {
    if (saving_ || index <= 0 || index >= int(rows_.size())) return;
    Row& r = rows_[size_t(index)];
    if (!r.editable || !r.known || !validCode(code)) return;
    r.code = code;
    Q_EMIT changed();
}

void IngredientFormViewModel::setRowRatio(int index, const QString& text) {
    if (index < 0 || index >= int(rows_.size())) return;
    Row& r = rows_[size_t(index)];
    if (saving_ || r.ratioText == text) return;
    r.ratioText = text;
    Q_EMIT changed();
}

bool IngredientFormViewModel::validate() {
    const S& s = S::current();
    bool ok = true;
    nameError_ = name_.trimmed().isEmpty() ? s.invIngredientNameRequired() : QString();
    purchaseError_ = purchaseCode_ ? QString() : s.invIngredientPurchaseMeasureRequired();
    if (sku_.size() > kSkuMaxLength) skuError_ = s.invIngredientSkuMaxLength();
    ok = nameError_.isEmpty() && purchaseError_.isEmpty() && skuError_.isEmpty();
    for (Row& r : rows_) {
        r.unitError = r.code ? QString() : s.invIngredientMeasureUnitRequired();
        const std::optional<double> ratio = typedNumber(r.ratioText);
        r.ratioError = ratio && *ratio > 0 ? QString() : s.invIngredientRatioRequired();
        ok = ok && r.unitError.isEmpty() && r.ratioError.isEmpty();
    }
    Q_EMIT changed();
    return ok;
}

IngredientRequestArgs IngredientFormViewModel::requestArgs() const {
    IngredientRequestArgs args;
    args.name = name_.trimmed();
    args.purchaseMeasureCode = purchaseCode_.value_or(QString());
    args.costPerUnit = typedNumber(cost_);
    args.warningStock = typedNumber(warningStock_);
    const QString sku = sku_.trimmed();
    if (!sku.isEmpty()) args.sku = sku;
    for (const Row& r : rows_) {
        if (!r.code) continue;
        const double ratio = typedNumber(r.ratioText).value_or(r.ratio.value_or(1));
        const Input$RecipeMeasure::Args measure{*r.code, ratio};
        args.recipeMeasures.emplace_back(measure);
    }
    args.active = active_;
    return args;
}

void IngredientFormViewModel::failCheck() { lastCheckFailed_ = true; }

void IngredientFormViewModel::save() {
    if (saving_ || !cubit_) return;
    lastCheckFailed_ = false;
    skuError_.clear();
    if (!validate()) {
        failCheck();
        return;
    }
    // Locked from here: the duplicate check is part of the save, so a second tap meanwhile
    // starts nothing.
    saving_ = true;
    Q_EMIT changed();
    const IngredientRequestArgs args = requestArgs();
    const bool creating = !isEdit();
    std::shared_ptr<IngredientDetailCubit> cubit = cubit_;
    const QString id = isEdit() ? *ingredient_->id : QString();
    auto run = [](std::shared_ptr<IngredientDetailCubit> holder, IngredientRequestArgs request, bool create,
                  QString ingredientId) -> QCoro::Task<int> {
        // 1 saved, 0 refused, 2 duplicate SKU, 3 the duplicate check failed.
        if (create && request.sku) {
            const std::optional<bool> duplicate = co_await holder->isDuplicateSku(*request.sku);
            if (!duplicate) co_return 3;
            if (*duplicate) co_return 2;
        }
        if (create) {
            const Input$CreateIngredientRequest input(request);
            const bool created = co_await holder->createIngredient(input);
            co_return created ? 1 : 0;
        }
        Input$UpdateIngredientRequest::Args update;
        static_cast<IngredientRequestArgs&>(update) = request;
        update.id = ingredientId;
        const Input$UpdateIngredientRequest input(update);
        const bool updated = co_await holder->updateIngredient(input);
        co_return updated ? 1 : 0;
    };
    startBound(this, run(cubit, args, creating, id), [this](int outcome) {
        saving_ = false;
        const S& s = S::current();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        if (outcome == 1) {
            Q_EMIT changed();
            Q_EMIT closeRequested();
            return;
        }
        if (outcome == 2) {
            skuError_ = s.invIngredientSkuDuplicate();
            lastCheckFailed_ = true;
        } else if (outcome == 3) {
            if (toasts) toasts->showError(duplicateCheckFailedText(), s.error());
        } else if (toasts) {
            toasts->showError(s.invIngredientSaveFailed(), s.error());
        }
        Q_EMIT changed();
    });
}

}  // namespace pos::inventory
