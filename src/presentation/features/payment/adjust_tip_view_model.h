#pragma once
// The tip editor's logic: the shop's suggested tips on the amount being paid, a custom tip typed
// in the shop currency and "No tip". Every tip is integer minor units; the initial tip (one
// entered before the signature) is shown on top of the chosen one but never reported.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <vector>

namespace pos {

class SettingCubit;

class AdjustTipViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 amount READ amount WRITE setAmount NOTIFY changed FINAL)              // cents, without tip
    Q_PROPERTY(qint64 initialTip READ initialTip WRITE setInitialTip NOTIFY changed FINAL)  // cents, 0 for none
    Q_PROPERTY(qint64 tip READ tip NOTIFY changed FINAL)
    Q_PROPERTY(int choice READ choice NOTIFY changed FINAL)                     // 0 "No tip", k + 1 suggestion k, n + 1 custom
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY changed FINAL)  // [{label, amount, selected}]
    Q_PROPERTY(bool customSelected READ customSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString header READ header NOTIFY changed FINAL)
    Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString noTipText READ noTipText NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySuffix READ currencySuffix NOTIFY changed FINAL)
public:
    explicit AdjustTipViewModel(QObject* parent = nullptr);
    AdjustTipViewModel(std::vector<qint64> tipOptions, QObject* parent = nullptr);
    ~AdjustTipViewModel() override;

    qint64 amount() const { return amount_; }
    void setAmount(qint64 cents);
    qint64 initialTip() const { return initialTip_; }
    void setInitialTip(qint64 cents);
    qint64 tip() const { return tip_; }
    int choice() const { return choice_; }
    QVariantList suggestions() const;
    bool customSelected() const { return choice_ == int(options_.size()) + 1; }
    QString header() const;
    QString total() const;
    QString noTipText() const;
    QString currencySuffix() const;

    Q_INVOKABLE void chooseSuggestion(int index);
    Q_INVOKABLE void chooseNoTip();
    // Every change of the custom field's text, and the field gaining focus.
    Q_INVOKABLE void customTyped(const QString& text);

Q_SIGNALS:
    void changed();
    void tipChosen(qint64 cents);

private:
    void choose(int choice, qint64 tip);
    std::vector<qint64> options_;
    qint64 amount_ = 0;
    qint64 initialTip_ = 0;
    qint64 tip_ = 0;
    int choice_ = 0;
};

}  // namespace pos
