#pragma once
// The product sheet: one product (or a cart line being changed) configured with a holder of its
// own — size, option groups, add-ons, combo groups, quantity and note — then handed to the
// active cart. QML draws the pickers from the lists here and sends the taps back.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class ProductDetailBloc;
class CartBloc;
class UserCubit;
struct ProductDetailState;
struct LinkedProductGroup;

namespace ProductDetailTexts {
// A combo group's header hint: "(Select 3 items)", "(Select 1 item - Max quantity per item 1)".
QString comboRange(const LinkedProductGroup& g);
}  // namespace ProductDetailTexts

class ProductDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed FINAL)
    // "initial", "loading", "success", "failure"; `hasProduct` false shows the empty picture.
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(bool hasProduct READ hasProduct NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(bool isCombo READ isCombo NOTIFY changed FINAL)
    Q_PROPERTY(bool tracksRecipe READ tracksRecipe NOTIFY changed FINAL)
    // Sizes {id, text, oldPriceText, selected}; empty for a product without sizes or a
    // configurable one (its options choose the size).
    Q_PROPERTY(QVariantList sizes READ sizes NOTIFY changed FINAL)
    // Option groups {id, title, hint, multi, options: [{id, name, selected, disabled}]}.
    Q_PROPERTY(QVariantList optionGroups READ optionGroups NOTIFY changed FINAL)
    // Add-on groups (or combo groups) {id, title, hint, required, items: [{id, name, priceText,
    // oldPriceText, qty, disabled, options: [...] (combo items with options)}]}.
    Q_PROPERTY(QVariantList linkedGroups READ linkedGroups NOTIFY changed FINAL)
    Q_PROPERTY(bool showsModifiers READ showsModifiers NOTIFY changed FINAL)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed FINAL)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed FINAL)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(QString photo READ photo NOTIFY changed FINAL)
    // The expandable pickers: whether their panels start open (the shop's setting, open without a
    // shop), and whether the brand uses them for the option groups and add-ons too (combo items
    // always use them). `optionPanels` lists every option group, those without options included.
    Q_PROPERTY(bool panelsExpanded READ panelsExpanded NOTIFY changed FINAL)
    Q_PROPERTY(bool expandablePickers READ expandablePickers CONSTANT FINAL)
    // The tablet sheet of the brand with modifier tabs: {key ("modifier", "addOns"), title}. The
    // first while there is an option group or a modifier group, the second while an add-on
    // group has products; neither gives a bar without tabs.
    Q_PROPERTY(bool showsModifierTabs READ showsModifierTabs NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList modifierTabs READ modifierTabs NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList optionPanels READ optionPanels NOTIFY changed FINAL)
public:
    explicit ProductDetailViewModel(QObject* parent = nullptr);
    ProductDetailViewModel(std::shared_ptr<ProductDetailBloc> detail, std::shared_ptr<CartBloc> carts,
                           std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~ProductDetailViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool isEdit() const { return isEdit_; }
    QString status() const;
    bool hasProduct() const;
    QString name() const;
    bool isCombo() const;
    bool tracksRecipe() const;
    QVariantList sizes() const;
    QVariantList optionGroups() const;
    QVariantList linkedGroups() const;
    bool showsModifiers() const;
    int quantity() const;
    QString priceText() const;
    bool canAdd() const;
    QString note() const;
    QString photo() const;
    bool panelsExpanded() const;
    bool expandablePickers() const;
    bool showsModifierTabs() const;
    QVariantList modifierTabs() const;
    QVariantList optionPanels() const;
    ProductDetailBloc* holder() const { return detail_.get(); }

    // Loads a catalogue product for the current shop (nothing for an empty id).
    Q_INVOKABLE void open(const QString& productId);
    // Starts from a line of the active cart; the sheet then updates that line.
    Q_INVOKABLE void openLine(const QString& uuid);
    Q_INVOKABLE void selectSize(const QString& sizeId);
    Q_INVOKABLE void toggleOption(const QString& groupId, const QString& optionId);
    // A step of an add-on or combo item's stepper (+1 / -1).
    Q_INVOKABLE void stepLinked(const QString& groupId, const QString& linkedId, int delta);
    // An option of a chosen combo item.
    Q_INVOKABLE void toggleLinkedOption(const QString& groupId, const QString& linkedId, const QString& optionId);
    Q_INVOKABLE void plus();
    // Below 1 only for a cart line on the small-device page: 0 then removes the line.
    Q_INVOKABLE void minus();
    Q_INVOKABLE void setNote(const QString& note);
    // Hands the line to the cart; `added` follows when the cart took it. A changed line that
    // is at 0 leaves the cart; one that left the cart meanwhile goes back in as a new line.
    Q_INVOKABLE void add();

Q_SIGNALS:
    void toastsChanged();
    void changed();
    void added();

private:
    const ProductDetailState& st() const;

    std::shared_ptr<ProductDetailBloc> detail_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<UserCubit> user_;
    QPointer<QObject> toasts_;
    Subscription sub_;
    bool isEdit_ = false;
    QString lineUuid_;  // the cart line being changed
    bool adding_ = false;
};

}  // namespace pos
