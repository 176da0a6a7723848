#pragma once
// The view models of the inventory select field and of its option sheet.
//
// SelectFieldModel: what the field shows for the caller's current value: the chosen option's
// title (dark) or the field's title (grey), and the clear icon, which follows the value alone
// (a value that no option has still shows it when the field is clearable).
//
// SelectOptionSheetModel: the sheet's rows, each marked when its value equals the current one
// (two options of one value are both marked). The options are taken once, when the sheet is
// made; a typed search runs after a pause of 500 ms under the inventory search name, the last
// text of a quick run of changes winning, and keeps the options whose title contains the text
// regardless of case. A search still waiting when the sheet closes is dropped.
#include "presentation/features/inventory/widgets/select_option.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class SelectFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{title, value, selected}]
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY changed FINAL)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY changed FINAL)
    Q_PROPERTY(bool clearable READ clearable WRITE setClearable NOTIFY changed FINAL)
    // The chosen option's title; empty when hasLabel is false (the field shows its title then).
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed FINAL)
public:
    using QObject::QObject;

    QVariantList options() const { return options_; }
    void setOptions(const QVariantList& options);
    QVariant selectedValue() const { return selectedValue_; }
    void setSelectedValue(const QVariant& value);
    bool clearable() const { return clearable_; }
    void setClearable(bool clearable);
    QString selectedLabel() const { return label().value_or(QString()); }
    bool hasLabel() const { return label().has_value(); }
    bool showsClear() const { return clearable_ && SelectOptionRules::isPresent(selectedValue_); }

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> label() const;
    QVariantList options_;
    std::vector<SelectOption> parsed_;
    QVariant selectedValue_;
    bool clearable_ = false;
};

class SelectOptionSheetModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool showSearch READ showSearch WRITE setShowSearch NOTIFY changed FINAL)
    // Absent (undefined) shows the catalogue's "Search".
    Q_PROPERTY(QVariant searchHint READ searchHint WRITE setSearchHint NOTIFY changed FINAL)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed FINAL)
    // [{title, value, isSelected}], in the options' order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged FINAL)
public:
    explicit SelectOptionSheetModel(QObject* parent = nullptr);
    ~SelectOptionSheetModel() override;

    QVariantList options() const { return options_; }
    void setOptions(const QVariantList& options);
    QVariant selectedValue() const { return selectedValue_; }
    void setSelectedValue(const QVariant& value);
    bool showSearch() const { return showSearch_; }
    void setShowSearch(bool show);
    QVariant searchHint() const { return searchHint_; }
    void setSearchHint(const QVariant& hint);
    QString hintText() const;
    QVariantList rows() const;
    int count() const { return static_cast<int>(shown_.size()); }

    // A change of the search box: applied after the pause, unless another change comes first.
    Q_INVOKABLE void search(const QString& text);
    // The value of a shown row (absent for a row that is not there).
    Q_INVOKABLE QVariant valueAt(int row) const;
    // The sheet is closing: a search still waiting is dropped.
    Q_INVOKABLE void close();

    // The sheet's pauses (one per sheet), for tests that end a pause at once.
    KeyedDebounce* pauses() const { return pauses_; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void optionsChanged();
    void changed();
    void rowsChanged();

private:
    void apply(const QString& query);
    KeyedDebounce* pauses_;
    QVariantList options_;
    std::vector<SelectOption> all_;
    std::vector<SelectOption> shown_;
    QVariant selectedValue_;
    QVariant searchHint_;
    bool showSearch_ = false;
    bool complete_ = false;
    bool closed_ = false;
};

}  // namespace pos::inventory
