#pragma once
// What the unit list's card shows of one unit, as QML reads it.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace pos::inventory {

struct UnitModel;

// One card (typed for QML, see common/core/gadget_rows.h).
struct UnitCardRow {
    Q_GADGET
    QML_VALUE_TYPE(unitCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString code MEMBER code FINAL)
    Q_PROPERTY(QString badge MEMBER badge FINAL)
    Q_PROPERTY(bool isDefault MEMBER isDefault FINAL)
    Q_PROPERTY(QString typeText MEMBER typeText FINAL)
    Q_PROPERTY(QString factorText MEMBER factorText FINAL)
    Q_PROPERTY(bool canDelete MEMBER canDelete FINAL)
    Q_PROPERTY(bool editable MEMBER editable FINAL)
public:
    QString id;
    QString name;
    QString code;
    QString badge;
    bool isDefault = false;
    QString typeText;
    QString factorText;
    bool canDelete = false;
    bool editable = false;
    bool operator==(const UnitCardRow&) const = default;
};

namespace UnitCard {
// { id, name ("—" for none), code (as stored, empty for none), badge, isDefault, typeText,
// factorText (empty for none), canDelete, editable }. A unit is a default one only when its type
// says so; every other unit, one without a type included, is a manual one: it can be edited, and
// deleted only when the back end says it can (a missing answer is no).
UnitCardRow row(const UnitModel& unit);
// The same as a map (C++ readers).
QVariantMap of(const UnitModel& unit);
// The code badge: the code, else the name, else "?", upper-cased and cut to its first 4 characters.
QString badge(const UnitModel& unit);
// "×" and the factor (no decimals when whole, else exactly 2), or empty for none, 0 or less.
QString factorText(const std::optional<double>& factor);
}  // namespace UnitCard

}  // namespace pos::inventory
