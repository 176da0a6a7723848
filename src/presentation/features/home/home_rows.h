#pragma once
// The rows of the home's catalogue drill-down as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// A menu or category as a tile or a strip chip: its colour as "#aarrggbb" (empty for none).
struct HomeCatalogTile {
    Q_GADGET
    QML_VALUE_TYPE(homeCatalogTile)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl FINAL)
    Q_PROPERTY(QString color MEMBER color FINAL)
    Q_PROPERTY(bool unavailable MEMBER unavailable FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id;
    QString name;
    QString imageUrl;
    QString color;
    bool unavailable = false;
    bool selected = false;
};

}  // namespace pos
