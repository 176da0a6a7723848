#pragma once
// The static QML modules of the terminal, for test programs that load its screens: a static
// module's types are registered only where its plugin is imported.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Pos_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Pos_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Pos_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Pos_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ShiftStartPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ReportPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_PaymentPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_HomePlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_CartPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ShiftPlugin)
