#pragma once
// What the shared holders read of the build and the loaded configuration. Kept apart from the
// data-layer headers: the build's device record shares its name with the stored one.
#include <QCoroTask>
#include <QString>
#include <utility>

namespace pos::shared_env {

QCoro::Task<QString> versionName();                          // "1.4.2.57"
QCoro::Task<std::pair<QString, QString>> deviceNameAndId();  // (computer name, device id)
QString portalWebUrl();                                      // with "{tenant}"
QString backOfficeUrl();
bool newShift();  // v2 check-out; false before the configuration loads

}  // namespace pos::shared_env
