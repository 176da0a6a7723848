#pragma once
// The rows of the table screens as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// One group tab of the table screens.
struct TableGroupTab {
    Q_GADGET
    QML_VALUE_TYPE(tableGroupTab)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id{};
    QString name{};
    bool selected = false;
    bool operator==(const TableGroupTab&) const = default;
};

// One table on the table screen (grid cell or floor-map element): status the shown status' name,
// tone its face and ink (a pos::Tone value), outlined whether the border takes the tone's ink,
// circle drawn round (a circle table on the map), seatTime ISO text (empty without).
struct TableTileRow {
    Q_GADGET
    QML_VALUE_TYPE(tableTileRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString status MEMBER status FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
    Q_PROPERTY(bool outlined MEMBER outlined FINAL)
    Q_PROPERTY(bool circle MEMBER circle FINAL)
    Q_PROPERTY(QString seatTime MEMBER seatTime FINAL)
public:
    QString id{};
    QString name{};
    QString status{};
    int tone = 0;
    bool outlined = false;
    bool circle = false;
    QString seatTime{};
    bool operator==(const TableTileRow&) const = default;
};

// One table in the table chooser: disabled takes no tap, selected is the table chosen now.
struct TableChoiceRow {
    Q_GADGET
    QML_VALUE_TYPE(tableChoiceRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool circle MEMBER circle FINAL)
public:
    QString id{};
    QString name{};
    bool disabled = false;
    bool selected = false;
    bool circle = false;
    bool operator==(const TableChoiceRow&) const = default;
};

}  // namespace pos
