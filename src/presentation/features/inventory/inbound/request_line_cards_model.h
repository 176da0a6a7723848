#pragma once
// The editing cards of a stock request's lines on the create-and-edit screen: one row per line of
// RequestInboundEditBloc's state, in its order, with everything a card shows (number, name, SKU,
// stock chip, missing values, unit, quantity and unit cost, the line total, the stock figures).
// The stock join is worked out once per state for all cards. Rows are keyed by the line (its id,
// else its ingredient): a changed line changes its row in place, lines removed or added remove or
// insert their rows, so the other cards and a field being typed in stay as they are. Every edit
// goes to the holder as an event; the model holds no line of its own.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos::inventory {

class RequestInboundEditBloc;
struct RequestInboundEditState;
struct TransactionItemModel;

// What a line lacks to be sent, in the order the banner names it: the material, the measure
// unit, the ratio, the quantity, the unit cost (a zero counts as given).
QStringList missingLineFields(const TransactionItemModel& line);

// The quantity a typed text gives the line ("2,5" or "2.5"): the number to 6 decimals; absent for
// a text that holds no digit (empty, a lone mark), which leaves the line without a quantity; the
// line's own quantity for any other text that is not a number ("2.5.5"), which changes nothing.
std::optional<double> typedRequestQuantity(const QString& text, std::optional<double> current);

// The text after a shortcut key: the range from `start` to `end` (each the text's length when
// negative) replaced by `inserted`.
QString insertShortcutText(const QString& text, int start, int end, const QString& inserted);

// The shortcut keys of a field: the half in the language's decimal mark (",5" in Vietnamese and
// Spanish, ".5" in English), "00", "000" for the quantity, "00", "000" for the unit cost, none for
// anything else.
QStringList lineShortcutKeys(const QString& field);

class RequestLineCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The screen's RequestInboundEditBloc, used as it is and never closed.
    Q_PROPERTY(QObject* bloc READ bloc WRITE setBloc NOTIFY blocChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // The shop currency's symbol after a unit cost ("đ" or "$").
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY changed FINAL)
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IngredientIdRole,
        NumberRole,
        NameRole,
        SkuRole,
        InvalidRole,
        HighlightedRole,
        MissingTextRole,
        ChipRole,
        HasUnitRole,
        UnitNameRole,
        UnitChoosableRole,
        QuantityTextRole,
        QuantityOutlinedRole,
        CostTextRole,
        ShowTotalRole,
        TotalFormulaRole,
        TotalTextRole,
        HasStockRole,
        InStockTextRole,
        RequestedTextRole,
        LostTextRole,
        DefectiveTextRole,
    };
    struct Row {
        QString key;
        QString ingredientId;
        int number = 0;
        QString name;
        QString sku;
        QStringList missing;
        bool highlighted = false;
        // "none" (not out of a warehouse), "ok", "short", "unknown" (no stock known).
        QString chip;
        QString unitName;
        int measureCount = 0;
        std::optional<double> requestQuantity;
        std::optional<double> unitCost;
        bool quantityOutlined = false;
        bool hasStock = false;
        double inStock = 0, requested = 0, lost = 0, defective = 0;
        bool operator==(const Row&) const = default;
    };

    explicit RequestLineCardsModel(QObject* parent = nullptr);
    ~RequestLineCardsModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject* bloc() const;
    void setBloc(QObject* bloc);
    int count() const { return static_cast<int>(rows_.size()); }
    QString currencySymbol() const;
    const std::vector<Row>& rows() const { return rows_; }

    // The rows of a state, in its lines' order.
    static std::vector<Row> rowsOf(const RequestInboundEditState& state);

    // The quantity field of the row now reads `text`.
    Q_INVOKABLE void setQuantity(int row, const QString& text);
    // The unit cost of the row is `amount` (currency units, of the row's measure).
    Q_INVOKABLE void setUnitCost(int row, double amount);
    // The cost as typed into the line's field (the currency's decimal mark); cleared: no cost.
    Q_INVOKABLE void setUnitCostText(int row, const QString& text);
    // The row's recipe measures as options {title, value} (the unit's name, the unit code).
    Q_INVOKABLE QVariantList unitOptions(int row) const;
    // The row takes the recipe measure of `code` (its code and ratio); an unknown code does nothing.
    Q_INVOKABLE void chooseUnit(int row, const QVariant& code);
    Q_INVOKABLE void remove(int row);

    // The fields' edit filters: the quantity keeps its leading digits with at most one point,
    // the unit cost its digits and the currency's decimal mark (at most six decimals).
    Q_INVOKABLE static QString keepQuantityText(const QString& typed);
    Q_INVOKABLE static QString keepCostText(const QString& typed);
    Q_INVOKABLE static QString insertText(const QString& text, int start, int end, const QString& inserted) {
        return insertShortcutText(text, start, end, inserted);
    }
    Q_INVOKABLE static QStringList shortcutKeys(const QString& field) { return lineShortcutKeys(field); }

Q_SIGNALS:
    void blocChanged();
    void countChanged();
    void changed();

private:
    void show(std::vector<Row> rows);
    const TransactionItemModel* lineAt(int row) const;

    QPointer<RequestInboundEditBloc> bloc_;
    std::vector<Row> rows_;
    Subscription subscription_;
};

}  // namespace pos::inventory
