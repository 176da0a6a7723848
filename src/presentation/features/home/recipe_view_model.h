#pragma once
// The recipe sheet of a product whose stock is tracked: the product as the product sheet
// loaded it, its recipes fetched by a holder of the recipe sheet's own.
#include "common/core/state_holder.h"
#include "data/models/catalog/product.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class ProductDetailBloc;

// The recipe of one size (a typed QML value, see common/core/gadget_rows.h): one line per
// ingredient, then the add-on recipes offered with the size.
struct RecipeBlockRow {
    Q_GADGET
    QML_VALUE_TYPE(recipeBlockRow)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString sizeName MEMBER sizeName FINAL)
    Q_PROPERTY(QStringList ingredients MEMBER ingredients FINAL)
    Q_PROPERTY(QStringList addOns MEMBER addOns FINAL)
public:
    QString title{};
    QString sizeName{};
    QStringList ingredients{};
    QStringList addOns{};
    bool operator==(const RecipeBlockRow&) const = default;
};

// One group of a combo with its items' recipe lines.
struct RecipeComboRow {
    Q_GADGET
    QML_VALUE_TYPE(recipeComboRow)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QStringList lines MEMBER lines FINAL)
public:
    QString name{};
    QStringList lines{};
    bool operator==(const RecipeComboRow&) const = default;
};

class RecipeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The product sheet's view model whose product is shown.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool isCombo READ isCombo NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    // Ordinary products: blocks (RecipeBlockRow values) and the closing add-on lines; combos:
    // groups (RecipeComboRow values).
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY changed FINAL)
    Q_PROPERTY(QStringList looseAddOns READ looseAddOns NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList comboGroups READ comboGroups NOTIFY changed FINAL)
public:
    explicit RecipeViewModel(QObject* parent = nullptr);
    RecipeViewModel(std::shared_ptr<ProductDetailBloc> recipes, QObject* parent = nullptr);
    ~RecipeViewModel() override;

    QObject* source() const { return source_; }
    void setSource(QObject* s);
    // Shows the recipes of `product` (fetched when it has an id).
    void showProduct(const Product& product);
    bool loading() const;
    bool isCombo() const;
    bool isEmpty() const;
    QVariantList blocks() const;
    QStringList looseAddOns() const;
    QVariantList comboGroups() const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<ProductDetailBloc> recipes_;
    QObject* source_ = nullptr;
    std::optional<Product> product_;
    Subscription sub_;
};

}  // namespace pos
