#pragma once
// The rows the kit's lists take, as typed values: the kit registers each in Pos.Widgets
// (kit_types.h), so a delegate declares `required property kitTab modelData` and its bindings
// compile to C++. A caller's view model hands a QList<Row> (or rows put into a QVariantList with
// pos::rowValue(), which C++ may still read as maps).
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace pos {

// One tab of a tab row (TabPrimaryWidget, TabPrimaryMobileWidget): a disabled tab does not react.
struct KitTab {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
public:
    QString key{};
    QString title{};
    bool disabled = false;
    bool operator==(const KitTab&) const = default;
};

// One choice of a drop-down field or of the searchable choice sheet: a choice without a value is
// a heading. `valueText` names the value in an object name.
struct KitOption {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QVariant value MEMBER value FINAL)
    Q_PROPERTY(QString valueText READ valueText FINAL)
    Q_PROPERTY(bool heading READ heading FINAL)
public:
    QString label{};
    QVariant value{};
    QString valueText() const { return value.toString(); }
    bool heading() const { return !value.isValid() || value.isNull(); }
    bool operator==(const KitOption&) const = default;
};

// One label and count pair of a count strip (CountListWidget).
struct KitCount {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(int count MEMBER count FINAL)
    Q_PROPERTY(QString countText READ countText FINAL)
public:
    QString label{};
    int count = 0;
    QString countText() const { return QString::number(count); }
    bool operator==(const KitCount&) const = default;
};

// One entry of the tablet side menu, numbered from 0 in the order it was added.
struct KitMenuEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(int index MEMBER index FINAL)
public:
    QString id{};
    QString title{};
    QString icon{};
    int index = 0;
    bool operator==(const KitMenuEntry&) const = default;
};

// One cell of a calendar's month grid.
struct CalendarDay {
    Q_GADGET
    Q_PROPERTY(int day MEMBER day FINAL)
    Q_PROPERTY(QString dayText READ dayText FINAL)
    Q_PROPERTY(QString iso MEMBER iso FINAL)
    Q_PROPERTY(bool inMonth MEMBER inMonth FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool inRange MEMBER inRange FINAL)
    Q_PROPERTY(bool today MEMBER today FINAL)
public:
    int day = 0;
    QString iso{};
    bool inMonth = false;
    bool enabled = false;
    bool selected = false;
    bool inRange = false;
    bool today = false;
    QString dayText() const { return QString::number(day); }
    bool operator==(const CalendarDay&) const = default;
};

// One action behind a sliding row: a Material icon (`icon`) in `color`, or a kit icon (`svg`),
// on `background`; an empty name shows no icon of that kind, an invalid colour the default.
struct SlideAction {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString svg MEMBER svg FINAL)
    Q_PROPERTY(QColor color MEMBER color FINAL)
    Q_PROPERTY(bool hasColor READ hasColor FINAL)
    Q_PROPERTY(QColor background MEMBER background FINAL)
    Q_PROPERTY(bool hasBackground READ hasBackground FINAL)
public:
    QString key{};
    QString icon{};
    QString svg{};
    QColor color{};
    QColor background{};
    bool hasColor() const { return color.isValid(); }
    bool hasBackground() const { return background.isValid(); }
    bool operator==(const SlideAction&) const = default;
};

}  // namespace pos

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace pos {

// Typed rows out of lists written in QML ({key, title} objects and the like): QML cannot make a
// gadget itself. An element that is already the row passes as it is.
class KitRows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static KitTab tabOf(const QVariant& v);
    static KitOption optionOf(const QVariant& v);
    static KitCount countOf(const QVariant& v);
    static SlideAction slideActionOf(const QVariant& v);

    // [{key, title, disabled}]
    Q_INVOKABLE static QList<pos::KitTab> tabs(const QVariantList& list);
    // [{label, value}]
    Q_INVOKABLE static QList<pos::KitOption> options(const QVariantList& list);
    // [{label, count}]
    Q_INVOKABLE static QList<pos::KitCount> counts(const QVariantList& list);
    // [{key, icon or svg, color, background}]
    Q_INVOKABLE static QList<pos::SlideAction> slideActions(const QVariantList& list);

    // The key of the first tab of a list of tabs; empty without tabs.
    Q_INVOKABLE static QString firstTabKey(const QVariant& tabs);
    // Where `value` is in `list`; -1 where it is not.
    Q_INVOKABLE static int indexIn(const QVariant& list, int value);
    // The number of rows of a list (a QML array or a list of rows); 0 for anything else.
    Q_INVOKABLE static int lengthOf(const QVariant& list);
    // The label of the choice whose value is `value` among `options` (choices or {label, value}
    // objects); the value itself as text where none has it, empty for no value.
    Q_INVOKABLE static QString labelOf(const QVariant& options, const QVariant& value);
    // Whether two values are the same choice: numbers by their amount, anything else by type and
    // content; no value is no choice.
    Q_INVOKABLE static bool sameValue(const QVariant& a, const QVariant& b);
};

}  // namespace pos
