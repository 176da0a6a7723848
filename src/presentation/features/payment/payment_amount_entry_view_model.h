#pragma once
// The amounts the cashier types on the payment screen: the cash received and the tip.
//
// Tablets: two read-only fields served by one keypad, the quick cash notes (the first tap
// replaces the prefilled amount due, later taps add a note) or, while the tip field is active,
// the shop's tip percentages. Small devices: two rows that open one sheet with a field, a
// suggestion, the keypad and "Done".
//
// Every amount is held and compared as integer minor units (whole dong for dong shops); a text
// that does not read counts as 0.
#include "common/core/state_holder.h"
#include "data/models/order/payment_method.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;
class SettingCubit;
struct PaymentState;

class PaymentAmountEntryTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString received READ received NOTIFY changed FINAL)
    Q_PROPERTY(QString tip READ tip NOTIFY changed FINAL)
    Q_PROPERTY(QString amountInvalid READ amountInvalid NOTIFY changed FINAL)
    Q_PROPERTY(QString done READ done NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString received() const;
    QString tip() const;
    QString amountInvalid() const;
    QString done() const;
Q_SIGNALS:
    void changed();
};

class PaymentAmountEntryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Tablet panel
    Q_PROPERTY(QString receivedText READ receivedText NOTIFY changed FINAL)
    Q_PROPERTY(QString tipText READ tipText NOTIFY changed FINAL)
    Q_PROPERTY(bool tipActive READ tipActive NOTIFY changed FINAL)
    Q_PROPERTY(QString activeText READ activeText NOTIFY changed FINAL)  // what the keypad edits
    Q_PROPERTY(bool showTip READ showTip NOTIFY changed FINAL)
    Q_PROPERTY(bool receivedInvalid READ receivedInvalid NOTIFY changed FINAL)
    Q_PROPERTY(bool showQuickCash READ showQuickCash NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList quickCash READ quickCash NOTIFY changed FINAL)            // [{label}]
    Q_PROPERTY(QVariantList tipSuggestions READ tipSuggestions NOTIFY changed FINAL)  // [{label, amount}]
    Q_PROPERTY(int functionKey READ functionKey NOTIFY changed FINAL)
    // Small-device rows
    Q_PROPERTY(QString receivedAmount READ receivedAmount NOTIFY changed FINAL)
    Q_PROPERTY(QString tipAmount READ tipAmount NOTIFY changed FINAL)
    // Small-device sheet
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY changed FINAL)
    Q_PROPERTY(bool sheetTip READ sheetTip NOTIFY changed FINAL)
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString sheetText READ sheetText NOTIFY changed FINAL)
    Q_PROPERTY(bool sheetInvalid READ sheetInvalid NOTIFY changed FINAL)
    // [{label, amount}]: "Remaining: $12.35" for the cash, the percentages for the tip.
    Q_PROPERTY(QVariantList sheetSuggestions READ sheetSuggestions NOTIFY changed FINAL)
    Q_PROPERTY(pos::PaymentAmountEntryTexts* texts READ texts CONSTANT FINAL)
public:
    explicit PaymentAmountEntryViewModel(QObject* parent = nullptr);
    PaymentAmountEntryViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<SettingCubit> setting,
                                QObject* parent = nullptr);
    ~PaymentAmountEntryViewModel() override;

    QString receivedText() const { return receivedText_; }
    QString tipText() const { return tipText_; }
    bool tipActive() const { return tipActive_; }
    QString activeText() const { return tipActive_ ? tipText_ : receivedText_; }
    bool showTip() const;
    bool receivedInvalid() const;
    bool showQuickCash() const { return !tipActive_ || !showTip(); }
    QVariantList quickCash() const;
    QVariantList tipSuggestions() const;
    int functionKey() const;
    QString receivedAmount() const;
    QString tipAmount() const;
    bool sheetOpen() const { return sheetOpen_; }
    bool sheetTip() const { return sheetTip_; }
    QString sheetTitle() const;
    QString sheetText() const { return sheetText_; }
    bool sheetInvalid() const;
    QVariantList sheetSuggestions() const;
    PaymentAmountEntryTexts* texts() const { return texts_.get(); }

    Q_INVOKABLE void focusReceived();
    Q_INVOKABLE void focusTip();
    // The keypad's text for the active field (tablet) or the sheet's field.
    Q_INVOKABLE void keypadTyped(const QString& text);
    Q_INVOKABLE void tapQuickCash(int index);
    Q_INVOKABLE void tapTipSuggestion(int index);
    Q_INVOKABLE void clearReceived();
    Q_INVOKABLE void clearTip();

    Q_INVOKABLE void openSheet(bool tip);
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void sheetTyped(const QString& text);
    Q_INVOKABLE void tapSheetSuggestion(int index);
    Q_INVOKABLE void clearSheet();
    // Sends the sheet's amount and closes it; refused while the cash typed is short.
    Q_INVOKABLE bool sheetDone();

Q_SIGNALS:
    void changed();

private:
    void onState(const PaymentState& st);
    void setReceived(const QString& text);
    void setTip(const QString& text);
    std::vector<qint64> tipAmounts() const;
    QVariantList percentButtons() const;

    std::shared_ptr<PaymentBloc> payment_;
    std::shared_ptr<SettingCubit> setting_;
    std::unique_ptr<PaymentAmountEntryTexts> texts_ = std::make_unique<PaymentAmountEntryTexts>();
    Subscription stateSub_;
    QString receivedText_;
    QString tipText_;
    bool tipActive_ = false;
    bool firstQuick_ = true;
    // The cashier typed a cash amount (keypad, note, sheet): until then it follows the amount due.
    bool receivedTyped_ = false;
    bool sheetOpen_ = false;
    bool sheetTip_ = false;
    QString sheetText_;
    std::optional<qint64> lastCash_;
    std::optional<PaymentMethodModel> lastMethod_;
};

}  // namespace pos
