#pragma once
// The ingredient form sheet: name, cost per unit, purchase unit, warning stock, SKU, active and
// the recipe measures, checked only on save. Row 0 always carries the purchase unit with ratio
// 1 once one is chosen; a measure whose unit the terminal does not know is kept as it stands
// (shown with its code, not editable) and sent back unchanged. Creating checks the SKU for a
// duplicate first, with the form already locked, so a second tap creates nothing more.
#include "data/models/inventory/ingredient_operations.h"
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/master_data/ingredient/form_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

// One recipe measure row of the form (typed for QML, see common/core/gadget_rows.h); `options` are
// the unit choices of its select sheet.
struct IngredientMeasureRow {
    Q_GADGET
    QML_VALUE_TYPE(ingredientMeasureRow)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString unitText MEMBER unitText FINAL)
    Q_PROPERTY(QString ratio MEMBER ratio FINAL)
    Q_PROPERTY(bool known MEMBER known FINAL)
    Q_PROPERTY(bool unitEnabled MEMBER unitEnabled FINAL)
    Q_PROPERTY(bool ratioEnabled MEMBER ratioEnabled FINAL)
    Q_PROPERTY(bool removable MEMBER removable FINAL)
    Q_PROPERTY(QString unitError MEMBER unitError FINAL)
    Q_PROPERTY(QString ratioError MEMBER ratioError FINAL)
    Q_PROPERTY(QVariantList options MEMBER options FINAL)
public:
    QString code;
    QString unitText;
    QString ratio;
    bool known = false;
    bool unitEnabled = false;
    bool ratioEnabled = false;
    bool removable = false;
    QString unitError;
    QString ratioError;
    QVariantList options;
    bool operator==(const IngredientMeasureRow&) const = default;
};

class IngredientDetailCubit;

class IngredientFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the ingredient list")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString cost READ cost WRITE setCost NOTIFY changed FINAL)
    Q_PROPERTY(QString warningStock READ warningStock WRITE setWarningStock NOTIFY changed FINAL)
    Q_PROPERTY(QString sku READ sku WRITE setSku NOTIFY changed FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed FINAL)
    Q_PROPERTY(QString purchaseCode READ purchaseCode NOTIFY changed FINAL)
    Q_PROPERTY(QString purchaseText READ purchaseText NOTIFY changed FINAL)
    // [{label, value}] of the offered units.
    Q_PROPERTY(QVariantList unitOptions READ unitOptions CONSTANT FINAL)
    // The same units as the purchase unit's select sheet takes them: [{title, value, selected}].
    Q_PROPERTY(QVariantList purchaseOptions READ purchaseOptions NOTIFY changed FINAL)
    Q_PROPERTY(bool showMeasures READ showMeasures NOTIFY changed FINAL)
    // The recipe measures, one role "row" each: {code, unitText, ratio, known, unitEnabled,
    // ratioEnabled, removable, unitError, ratioError, options: [{label, title, value, selected}]}. Updated in place,
    // so a ratio being typed keeps its field.
    Q_PROPERTY(QAbstractItemModel* measureRows READ measureRows CONSTANT FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString purchaseError READ purchaseError NOTIFY changed FINAL)
    Q_PROPERTY(QString skuError READ skuError NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
public:
    static constexpr int kSkuMaxLength = 25;

    IngredientFormViewModel(std::optional<IngredientModel> ingredient, std::vector<UnitModel> units,
                            std::shared_ptr<IngredientDetailCubit> cubit, QObject* parent = nullptr);
    ~IngredientFormViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isEdit() const { return ingredient_ && ingredient_->id.has_value(); }
    QString name() const { return name_; }
    void setName(const QString& v);
    QString cost() const { return cost_; }
    void setCost(const QString& v);
    QString warningStock() const { return warningStock_; }
    void setWarningStock(const QString& v);
    QString sku() const { return sku_; }
    void setSku(const QString& v);
    bool active() const { return active_; }
    void setActive(bool v);
    QString purchaseCode() const { return purchaseCode_.value_or(QString()); }
    QString purchaseText() const;
    QVariantList unitOptions() const;
    QVariantList purchaseOptions() const;
    bool showMeasures() const { return purchaseCode_.has_value(); }
    // The rows the measure model shows.
    QVariantList rows() const;
    QAbstractItemModel* measureRows() const { return measureRows_; }
    QString nameError() const { return nameError_; }
    QString purchaseError() const { return purchaseError_; }
    QString skuError() const { return skuError_; }
    bool saving() const { return saving_; }

    Q_INVOKABLE void choosePurchaseUnit(const QString& code);
    Q_INVOKABLE void addRecipeMeasure();
    Q_INVOKABLE void removeRecipeMeasure(int index);
    Q_INVOKABLE void chooseRowUnit(int index, const QString& code);
    Q_INVOKABLE void setRowRatio(int index, const QString& text);
    Q_INVOKABLE void save();

    // The text that shows a unit: "Name (code)", the name, else the code.
    static QString unitDisplayName(const UnitModel& unit);
    // The units offered: the first of each non-empty code.
    static std::vector<UnitModel> uniqueUnits(const std::vector<UnitModel>& units);
    // A number as the form shows a stored one: a whole value keeps ".0" (12 -> "12.0").
    static QString numberText(double value);
    // Whether the last save was refused by the checks (for tests).
    bool lastCheckFailed() const { return lastCheckFailed_; }

Q_SIGNALS:
    void changed();
    void toastsChanged();
    // A save went through: the sheet closes with no result.
    void closeRequested();

private:
    struct Row {
        std::optional<QString> code;
        std::optional<double> ratio;
        bool editable = true;  // false: the back end does not let the measure change
        bool known = true;     // false: a unit the terminal does not offer, kept as loaded
        QString ratioText;
        QString unitError;
        QString ratioError;
    };
    void loadIngredient();
    std::optional<QString> validCode(const std::optional<QString>& code) const;
    QVariantList rowOptions(int index) const;
    bool validate();
    IngredientRequestArgs requestArgs() const;
    void finishSave(bool saved);
    void failCheck();

    std::optional<IngredientModel> ingredient_;
    std::vector<UnitModel> units_;
    std::shared_ptr<IngredientDetailCubit> cubit_;
    QPointer<QObject> toasts_;
    QString name_, cost_, warningStock_, sku_;
    bool active_ = true;
    std::optional<QString> purchaseCode_;
    std::vector<Row> rows_;
    FormRowsModel* measureRows_ = nullptr;
    QString nameError_, purchaseError_, skuError_;
    bool saving_ = false;
    bool lastCheckFailed_ = false;
};

}  // namespace pos::inventory
