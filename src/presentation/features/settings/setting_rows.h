#pragma once
// The rows the settings screens hand to QML (typed values, see common/core/gadget_rows.h).
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace pos {

// An entry of the settings menu: its id (the desktop's list), its route (the small device's),
// title and icon.
struct SettingMenuEntry {
    Q_GADGET
    QML_VALUE_TYPE(settingMenuEntry)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString route MEMBER route FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
public:
    QString id;
    QString route;
    QString title;
    QString icon;
    bool operator==(const SettingMenuEntry&) const = default;
};

// An entry of the hardware menu: its place, title and route.
struct SettingHardwareEntry {
    Q_GADGET
    QML_VALUE_TYPE(settingHardwareEntry)
    Q_PROPERTY(int index MEMBER index FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString route MEMBER route FINAL)
public:
    int index = 0;
    QString title;
    QString route;
    bool operator==(const SettingHardwareEntry&) const = default;
};

// A language the terminal offers.
struct SettingLanguage {
    Q_GADGET
    QML_VALUE_TYPE(settingLanguage)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
public:
    QString code;
    QString name;
    bool operator==(const SettingLanguage&) const = default;
};

// A printer of a list: its connection and what it prints.
struct SettingPrinterRow {
    Q_GADGET
    QML_VALUE_TYPE(settingPrinterRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString connection MEMBER connection FINAL)
    Q_PROPERTY(QString detail MEMBER detail FINAL)
    Q_PROPERTY(bool supported MEMBER supported FINAL)
public:
    QString id;
    QString name;
    QString connection;
    QString detail;
    bool supported = false;
    bool operator==(const SettingPrinterRow&) const = default;
};

// A printer profile of the back office; `printers` holds SettingPrinterRow rows.
struct SettingPrinterProfile {
    Q_GADGET
    QML_VALUE_TYPE(settingPrinterProfile)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool picked MEMBER picked FINAL)
    Q_PROPERTY(QVariantList printers MEMBER printers FINAL)
public:
    QString id;
    QString name;
    bool picked = false;
    QVariantList printers;
    bool operator==(const SettingPrinterProfile&) const = default;
};

// A payment terminal of the shop.
struct SettingPaymentTerminal {
    Q_GADGET
    QML_VALUE_TYPE(settingPaymentTerminal)
    Q_PROPERTY(QString serial MEMBER serial FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString sn MEMBER sn FINAL)
    Q_PROPERTY(bool picked MEMBER picked FINAL)
public:
    QString serial;
    QString name;
    QString sn;
    bool picked = false;
    bool operator==(const SettingPaymentTerminal&) const = default;
};

// The printer model of a station: its name, connection, kind, paper and size, and whether the
// model can be edited.
struct SettingPrinterModelCard {
    Q_GADGET
    QML_VALUE_TYPE(settingPrinterModelCard)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString connection MEMBER connection FINAL)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString paper MEMBER paper FINAL)
    Q_PROPERTY(QString size MEMBER size FINAL)
    Q_PROPERTY(bool editable MEMBER editable FINAL)
public:
    QString name;
    QString connection;
    QString kind;
    QString paper;
    QString size;
    bool editable = false;
    bool operator==(const SettingPrinterModelCard&) const = default;
};

// A bill type a station can print, on or off.
struct SettingBillTypeRow {
    Q_GADGET
    QML_VALUE_TYPE(settingBillTypeRow)
    Q_PROPERTY(int type MEMBER type FINAL)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool on MEMBER on FINAL)
    Q_PROPERTY(bool supported MEMBER supported FINAL)
public:
    int type = 0;
    QString key;
    QString title;
    QString icon;
    bool on = false;
    bool supported = false;
    bool operator==(const SettingBillTypeRow&) const = default;
};

// The list type of a station's bill types, as a QML sequence.
struct SettingBillTypeRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::SettingBillTypeRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::SettingBillTypeRow)
};

// A printer the discovery found: its title, connection, kind, paper and size, and whether it is
// the station's.
struct SettingFoundPrinter {
    Q_GADGET
    QML_VALUE_TYPE(settingFoundPrinter)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString info MEMBER info FINAL)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString paper MEMBER paper FINAL)
    Q_PROPERTY(QString size MEMBER size FINAL)
    Q_PROPERTY(bool chosen MEMBER chosen FINAL)
public:
    QString title;
    QString info;
    QString kind;
    QString paper;
    QString size;
    bool chosen = false;
    bool operator==(const SettingFoundPrinter&) const = default;
};

// The list type of the printers a discovery found, as a QML sequence.
struct SettingFoundPrinterList {
    Q_GADGET
    QML_FOREIGN(QList<pos::SettingFoundPrinter>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::SettingFoundPrinter)
};

// A category or product of the catalogue: a chip of the chosen ones, or a row of the picker
// (`chosen` there).
struct SettingCatalogRow {
    Q_GADGET
    QML_VALUE_TYPE(settingCatalogRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool chosen MEMBER chosen FINAL)
public:
    QString id;
    QString name;
    bool chosen = false;
    bool operator==(const SettingCatalogRow&) const = default;
};

// The list type of the SettingCatalogRow values a record holds, as a QML sequence.
struct SettingCatalogRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::SettingCatalogRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::SettingCatalogRow)
};

// What a printer's "Apply for" shows: "category" or "product" (byProduct), whether all
// categories print, the chosen ids of each kind, and the chips of the kind it applies for (in the
// catalogue's order; ids the catalogue no longer knows show none).
struct SettingCatalogChoice {
    Q_GADGET
    QML_VALUE_TYPE(settingCatalogChoice)
    Q_PROPERTY(QString applyFor MEMBER applyFor FINAL)
    Q_PROPERTY(bool byProduct MEMBER byProduct FINAL)
    Q_PROPERTY(bool allCategories MEMBER allCategories FINAL)
    Q_PROPERTY(QStringList categoryIds MEMBER categoryIds FINAL)
    Q_PROPERTY(QStringList productIds MEMBER productIds FINAL)
    Q_PROPERTY(QList<pos::SettingCatalogRow> chips MEMBER chips FINAL)
    Q_PROPERTY(int chipCount MEMBER chipCount FINAL)
public:
    QString applyFor = QStringLiteral("category");
    bool byProduct = false;
    bool allCategories = true;
    QStringList categoryIds;
    QStringList productIds;
    QList<SettingCatalogRow> chips;
    int chipCount = 0;
    bool operator==(const SettingCatalogChoice&) const = default;
};

// The options editor's working copy of one bill type: its type and title, whether the printer
// prints it, the receipt's and the kitchen ticket's switches, the catalogue choice, and the
// copies as typed with what is wrong with them.
struct SettingPrinterOptions {
    Q_GADGET
    QML_VALUE_TYPE(settingPrinterOptions)
    Q_PROPERTY(QString type MEMBER type FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool on MEMBER on FINAL)
    Q_PROPERTY(bool showLogo MEMBER showLogo FINAL)
    Q_PROPERTY(bool autoPrintCustomer MEMBER autoPrintCustomer FINAL)
    Q_PROPERTY(bool showPrice MEMBER showPrice FINAL)
    Q_PROPERTY(bool separateItems MEMBER separateItems FINAL)
    Q_PROPERTY(QString fontWeight MEMBER fontWeight FINAL)
    Q_PROPERTY(bool printWhenPay MEMBER printWhenPay FINAL)
    Q_PROPERTY(pos::SettingCatalogChoice choice MEMBER choice FINAL)
    Q_PROPERTY(bool showRelevant MEMBER showRelevant FINAL)
    Q_PROPERTY(bool allowRelevant MEMBER allowRelevant FINAL)
    Q_PROPERTY(QString copies MEMBER copies FINAL)
    Q_PROPERTY(QString copiesError MEMBER copiesError FINAL)
public:
    QString type;
    QString title;
    bool on = false;
    bool showLogo = false;
    bool autoPrintCustomer = false;
    bool showPrice = false;
    bool separateItems = false;
    QString fontWeight;
    bool printWhenPay = false;
    SettingCatalogChoice choice;
    bool showRelevant = false;
    bool allowRelevant = false;
    QString copies;
    QString copiesError;
    bool operator==(const SettingPrinterOptions&) const = default;
};

// A label printer's options: the paper's sides as typed with what is wrong with them, the
// resolution, when it prints, the catalogue choice and the copies as typed.
struct SettingLabelOptions {
    Q_GADGET
    QML_VALUE_TYPE(settingLabelOptions)
    Q_PROPERTY(QString width MEMBER width FINAL)
    Q_PROPERTY(QString height MEMBER height FINAL)
    Q_PROPERTY(QString widthError MEMBER widthError FINAL)
    Q_PROPERTY(QString heightError MEMBER heightError FINAL)
    Q_PROPERTY(QString dpi MEMBER dpi FINAL)
    Q_PROPERTY(bool printWhenPay MEMBER printWhenPay FINAL)
    Q_PROPERTY(pos::SettingCatalogChoice choice MEMBER choice FINAL)
    Q_PROPERTY(QString copies MEMBER copies FINAL)
    Q_PROPERTY(QString copiesError MEMBER copiesError FINAL)
public:
    QString width;
    QString height;
    QString widthError;
    QString heightError;
    QString dpi;
    bool printWhenPay = false;
    SettingCatalogChoice choice;
    QString copies;
    QString copiesError;
    bool operator==(const SettingLabelOptions&) const = default;
};

// A line of a payout account's card.
struct SettingPayoutLine {
    Q_GADGET
    QML_VALUE_TYPE(settingPayoutLine)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString label;
    QString value;
    bool operator==(const SettingPayoutLine&) const = default;
};

// A payout account's card: its lines (SettingPayoutLine rows).
struct SettingPayoutCard {
    Q_GADGET
    QML_VALUE_TYPE(settingPayoutCard)
    Q_PROPERTY(QVariantList lines MEMBER lines FINAL)
public:
    QVariantList lines;
    bool operator==(const SettingPayoutCard&) const = default;
};

}  // namespace pos
