#pragma once
// The route table of the inventory section's nested navigator: a route name and its argument
// record become a page. A page that works on a holder of its own names it in `provides`; the
// page's view model makes that holder from the registry's factory when the page is made and
// closes it when the page goes, so two pages of one route never share one. Pages without a
// holder read the section's shared InventoryCubit.
//
// "/" (the home menu) exists only on small devices; "/inOut" is a different screen by device.
// A name the table lacks, or a wrong argument record, opens the "Page not found" page.
#include "shell/routes/routes.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pos::inventory {

struct InventoryPage {
    QString name;      // the route's name
    QString screen;    // the screen shown ("InventoryDashboardScreen" …, "ErrorScreen")
    QString provides;  // the holder the page makes for itself; empty for none
    QString url;       // the QML file of the page
    QVariantMap properties;

    bool isError() const { return screen == QLatin1String("ErrorScreen"); }
};

class InventoryRoutes {
public:
    static const QString kHome;       // "/"
    static const QString kDashboard;  // "/dashboard"

    // The names of the table on this kind of device, in table order.
    static QStringList names(bool isSmallDevice);
    // The table is read at each navigation, so the device flag is the one of that moment.
    static InventoryPage generateRoute(const RouteSettings& settings, bool isSmallDevice);
    static InventoryPage errorPage(const QString& name);
};

}  // namespace pos::inventory
