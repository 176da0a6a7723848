#pragma once
// The smaller pages of the hardware settings: this terminal's station name, the list of its
// printers, and the category or product chooser of a printer's options.
#include "common/core/state_holder.h"
#include "presentation/features/settings/setting_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pos {

class PaymentTerminalCubit;
class PrinterDeviceBloc;
class SyncPrinterProfileCubit;

// Keeps the typed name; "Save change" only while it differs from the saved one and is not blank.
class DeviceNameViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY textChanged FINAL)
    Q_PROPERTY(QString savedName READ savedName NOTIFY textChanged FINAL)
    Q_PROPERTY(bool showSave READ showSave NOTIFY textChanged FINAL)
public:
    explicit DeviceNameViewModel(QObject* parent = nullptr);
    DeviceNameViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t) { toasts_ = t; }
    QString savedName() const { return saved_; }
    bool showSave() const;

    Q_INVOKABLE void setText(const QString& text);
    // Desktop: stores the trimmed name, which becomes the saved one.
    Q_INVOKABLE void save();
    // Small device: stores it, says so and asks to close the page.
    Q_INVOKABLE void saveAndClose();

Q_SIGNALS:
    void textChanged();
    void closeRequested();

private:
    std::shared_ptr<PrinterDeviceBloc> printers_;
    QPointer<QObject> toasts_;
    QString saved_, text_;
};

// The configured printers as rows {id, name, connection, detail}, in the holder's order.
class PrinterListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
public:
    explicit PrinterListViewModel(QObject* parent = nullptr);
    PrinterListViewModel(std::shared_ptr<PrinterDeviceBloc> printers, QObject* parent = nullptr);

    QVariantList rows() const;

Q_SIGNALS:
    void rowsChanged();

private:
    std::shared_ptr<PrinterDeviceBloc> printers_;
    Subscription sub_;
};

// A chooser over catalogue items (their id and name): search by name, toggle ids, confirm the
// list. Products are listed by name; categories in the catalogue's order.
class CatalogPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<pos::SettingCatalogRow> items READ items WRITE setItems NOTIFY itemsChanged FINAL)
    Q_PROPERTY(bool sortByName READ sortByName WRITE setSortByName NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QStringList chosen READ chosen WRITE setChosen NOTIFY chosenChanged FINAL)
    Q_PROPERTY(QList<pos::SettingCatalogRow> shown READ shown NOTIFY shownChanged FINAL)
public:
    explicit CatalogPickerViewModel(QObject* parent = nullptr) : QObject(parent) {}

    QList<SettingCatalogRow> items() const { return items_; }
    void setItems(const QList<SettingCatalogRow>& items);
    bool sortByName() const { return sort_; }
    void setSortByName(bool s);
    QStringList chosen() const { return chosen_; }
    void setChosen(const QStringList& ids);
    QList<SettingCatalogRow> shown() const;

    Q_INVOKABLE void search(const QString& query);
    Q_INVOKABLE void toggle(const QString& id);

Q_SIGNALS:
    void itemsChanged();
    void chosenChanged();
    void shownChanged();

private:
    QList<SettingCatalogRow> items_;
    bool sort_ = false;
    QStringList chosen_;
    QString query_;
};

// The payment terminal page: the shop's terminals {serial, name, sn, picked}; the pick stays
// on the page until "Save change".
class PaymentTerminalViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(bool showSave READ showSave NOTIFY changed FINAL)
    Q_PROPERTY(bool needsChoice READ needsChoice NOTIFY changed FINAL)
public:
    explicit PaymentTerminalViewModel(QObject* parent = nullptr);
    PaymentTerminalViewModel(std::shared_ptr<PaymentTerminalCubit> terminals, QObject* parent = nullptr);

    QVariantList rows() const;
    bool showSave() const;
    bool needsChoice() const;
    QString pick() const { return pick_; }

    // Reloads the terminals (after the page's first layout).
    Q_INVOKABLE void load();
    Q_INVOKABLE void choose(const QString& serial);
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PaymentTerminalCubit> terminals_;
    Subscription sub_;
    QString pick_;
};

// Taking a back-office printer profile: the profiles as cards, one picked, then "Confirm"
// (which asks first) replaces this terminal's printers by the profile's.
class SyncPrinterProfileViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    // {id, name, picked, printers: [{name, connection, detail, supported}]}
    Q_PROPERTY(QVariantList profiles READ profiles NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit SyncPrinterProfileViewModel(QObject* parent = nullptr);
    SyncPrinterProfileViewModel(std::shared_ptr<SyncPrinterProfileCubit> profiles, std::shared_ptr<PrinterDeviceBloc> printers,
                                QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool loading() const;
    bool busy() const { return busy_; }
    QVariantList profiles() const;
    bool canConfirm() const { return !pick_.isEmpty(); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void choose(const QString& id);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    void apply();
    std::shared_ptr<SyncPrinterProfileCubit> profiles_;
    std::shared_ptr<PrinterDeviceBloc> printers_;
    Subscription sub_;
    QPointer<QObject> toasts_;
    QString pick_;
    bool busy_ = false;
};

}  // namespace pos
