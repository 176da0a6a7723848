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

}  // namespace pos
