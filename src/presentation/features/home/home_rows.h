#pragma once
// The rows of the home's catalogue drill-down as typed QML values (see common/core/gadget_rows.h).
#include "presentation/common/catalog/category_chips.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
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
    QString id{};
    QString name{};
    QString imageUrl{};
    QString color{};
    bool unavailable = false;
    bool selected = false;
};

// The categories under one index letter of the category sheet.
struct HomeCategorySection {
    Q_GADGET
    QML_VALUE_TYPE(homeCategorySection)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QList<pos::CategoryChip> categories MEMBER categories FINAL)
public:
    QString key{};
    QList<CategoryChip> categories{};
    bool operator==(const HomeCategorySection&) const = default;
};

// One grid-size toggle of the header: member the grid size's name, icon a Material icon's.
struct HomeGridToggle {
    Q_GADGET
    QML_VALUE_TYPE(homeGridToggle)
    Q_PROPERTY(QString member MEMBER member FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString member{};
    QString icon{};
    bool selected = false;
    bool operator==(const HomeGridToggle&) const = default;
};

// One entry of the side drawer.
struct HomeDrawerRow {
    Q_GADGET
    QML_VALUE_TYPE(homeDrawerRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool section MEMBER section FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString key{};
    QString title{};
    QString icon{};
    bool section = false;
    bool selected = false;
    bool operator==(const HomeDrawerRow&) const = default;
};

// One entry of the header's bar (the orders, the online orders, the tables): highlighted and
// count for what is new there.
struct HomeHeaderEntry {
    Q_GADGET
    QML_VALUE_TYPE(homeHeaderEntry)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool highlighted MEMBER highlighted FINAL)
    Q_PROPERTY(int count MEMBER count FINAL)
public:
    QString key{};
    QString title{};
    QString icon{};
    bool highlighted = false;
    int count = 0;
    bool operator==(const HomeHeaderEntry&) const = default;
};

}  // namespace pos
