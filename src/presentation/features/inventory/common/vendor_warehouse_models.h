#pragma once
// The view models of the vendor-and-warehouse picker and of its two fields.
//
// VendorWarehousePickerModel: the sheet's list for the typed text (recomputed on every change, no
// pause), with the heading of the first kind shown and a heading wherever the kind changes, the
// marked and dimmed cards, the empty view ("No result found" with the trimmed text, or "No data"
// when nothing was typed), and what a tap on a card does.
//
// VendorWarehouseFieldModel: the filter field's text and its clear icon (shown while an id is set,
// even one that neither list holds).
//
// VendorWarehouseDropdownModel: the form field: it adds its required field to the form, and gives
// its items, the id the form holds under its name, whether a tap opens the picker (not with both
// lists empty) and what a choice changes.
#include "presentation/features/inventory/common/vendor_warehouse_picker.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace pos::inventory {

// One card of the picker's list (typed for QML, see common/core/gadget_rows.h): its texts trimmed
// (empty for none); headingBefore is the kind whose heading stands above the card ("" for a gap
// instead), never set on the first card.
struct VendorWarehousePickerRow {
    Q_GADGET
    QML_VALUE_TYPE(vendorWarehousePickerRow)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString entryId MEMBER entryId FINAL)
    Q_PROPERTY(QString codeText MEMBER codeText FINAL)
    Q_PROPERTY(QString phoneText MEMBER phoneText FINAL)
    Q_PROPERTY(QString addressText MEMBER addressText FINAL)
    Q_PROPERTY(bool isSelected MEMBER isSelected FINAL)
    Q_PROPERTY(bool isDisabled MEMBER isDisabled FINAL)
    Q_PROPERTY(QString headingBefore MEMBER headingBefore FINAL)
public:
    QString kind;
    QString name;
    QString entryId;
    QString codeText;
    QString phoneText;
    QString addressText;
    bool isSelected = false;
    bool isDisabled = false;
    QString headingBefore;
};

// What a tap on a card does: the sheet closes when `close` is set, then hands id and isVendor on
// when `notify` is set.
struct VendorWarehouseChoice {
    Q_GADGET
    QML_VALUE_TYPE(vendorWarehouseChoice)
    Q_PROPERTY(bool close MEMBER close FINAL)
    Q_PROPERTY(bool notify MEMBER notify FINAL)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(bool isVendor MEMBER isVendor FINAL)
public:
    bool close = false;
    bool notify = false;
    QString id;
    bool isVendor = false;
};

class InventoryFormModel;

class VendorWarehousePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Party maps (see vendor_warehouse_picker.h).
    Q_PROPERTY(QVariantList vendors READ vendors WRITE setVendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses WRITE setWarehouses NOTIFY changed FINAL)
    // A text, or absent.
    Q_PROPERTY(QVariant selectedId READ selectedId WRITE setSelectedId NOTIFY changed FINAL)
    Q_PROPERTY(QStringList disabledIds READ disabledIds WRITE setDisabledIds NOTIFY changed FINAL)
    // The search box's text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed FINAL)
    // VendorWarehousePickerRow values; the first card's kind is `headingKind`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    // "vendor" or "warehouse": the heading fixed above the list; "" when the list is empty.
    Q_PROPERTY(QString headingKind READ headingKind NOTIFY changed FINAL)
    // The typed text, trimmed: the empty view shows "No result found" and it, or "No data" without it.
    Q_PROPERTY(QString trimmedQuery READ trimmedQuery NOTIFY changed FINAL)
public:
    using QObject::QObject;

    QVariantList vendors() const { return vendors_; }
    void setVendors(const QVariantList& vendors);
    QVariantList warehouses() const { return warehouses_; }
    void setWarehouses(const QVariantList& warehouses);
    QVariant selectedId() const { return selectedId_; }
    void setSelectedId(const QVariant& id);
    QStringList disabledIds() const { return disabledIds_; }
    void setDisabledIds(const QStringList& ids);
    QString query() const { return query_; }
    void setQuery(const QString& query);

    QVariantList rows() const;
    int count() const { return static_cast<int>(shown_.size()); }
    QString headingKind() const;
    QString trimmedQuery() const { return query_.trimmed(); }

    // A tap on the card of a shown row.
    Q_INVOKABLE pos::inventory::VendorWarehouseChoice choose(int row) const;

Q_SIGNALS:
    void changed();

private:
    void refilter();
    QVariantList vendors_, warehouses_;
    QVariant selectedId_;
    QStringList disabledIds_;
    QString query_;
    std::vector<PickerEntry> all_, shown_;
};

class VendorWarehouseFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList vendors READ vendors WRITE setVendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses WRITE setWarehouses NOTIFY changed FINAL)
    Q_PROPERTY(QVariant selectedId READ selectedId WRITE setSelectedId NOTIFY changed FINAL)
    // Absent (undefined): the catalogue's "Select warehouse or vendor".
    Q_PROPERTY(QVariant hintText READ hintText WRITE setHintText NOTIFY changed FINAL)
    // The chosen party's name, else the hint.
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed FINAL)
public:
    using QObject::QObject;

    QVariantList vendors() const { return vendors_; }
    void setVendors(const QVariantList& vendors);
    QVariantList warehouses() const { return warehouses_; }
    void setWarehouses(const QVariantList& warehouses);
    QVariant selectedId() const { return selectedId_; }
    void setSelectedId(const QVariant& id);
    QVariant hintText() const { return hintText_; }
    void setHintText(const QVariant& hint);
    QString label() const;
    bool hasLabel() const;
    bool showsClear() const { return VendorWarehousePicker::idOf(selectedId_).has_value(); }

Q_SIGNALS:
    void changed();

private:
    QVariantList vendors_, warehouses_;
    QVariant selectedId_;
    QVariant hintText_;
};

class VendorWarehouseDropdownModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The enclosing form (an InventoryForm) and the name under which it holds the chosen id.
    Q_PROPERTY(QObject* form READ form WRITE setForm NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList vendors READ vendors WRITE setVendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses WRITE setWarehouses NOTIFY changed FINAL)
    // [{label, value}] for the kit's dropdown.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed FINAL)
    // The form's value under `name` when it is a text; absent otherwise.
    Q_PROPERTY(QVariant currentValue READ currentValue NOTIFY changed FINAL)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY changed FINAL)
    // The field's validation ("required") as the form shows it: after a change or a save.
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
public:
    using QObject::QObject;

    QObject* form() const;
    void setForm(QObject* form);
    QString name() const { return name_; }
    void setName(const QString& name);
    QVariantList vendors() const { return vendors_; }
    void setVendors(const QVariantList& vendors);
    QVariantList warehouses() const { return warehouses_; }
    void setWarehouses(const QVariantList& warehouses);
    QVariantList items() const { return VendorWarehousePicker::dropdownItems(vendors_, warehouses_); }
    QVariant currentValue() const;
    bool canOpen() const { return !vendors_.isEmpty() || !warehouses_.isEmpty(); }
    bool hasError() const;
    QString errorText() const;

    // A choice in the picker: nothing when the form already holds that id; otherwise the form's
    // field (when it has one) takes it as a user change. Answers whether the field's change
    // callback is to be called.
    Q_INVOKABLE bool applyChoice(const QString& id);

Q_SIGNALS:
    void changed();

private:
    // The form's field of this name, added with the required validator once form and name are set.
    void attach();
    QPointer<InventoryFormModel> form_;
    QMetaObject::Connection formChanges_;
    QString name_;
    QVariantList vendors_, warehouses_;
};

}  // namespace pos::inventory
