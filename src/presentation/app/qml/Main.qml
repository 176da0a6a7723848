import QtQuick
import Pos.App
import QtQuick.Window
import QtQuick.Controls.Basic
import Pos.Shell

// The main window of a root view made on its own (the terminal itself makes the root view in its
// start window instead, AppRoot::loadInto, and gives that window these same properties). Its
// StackView only mirrors the C++ root navigator (RootNavigator): every navigation goes through
// AppNavigate, so state holders and hooks navigate without a page.
ApplicationWindow {
    id: root
    objectName: "mainWindow"
    // The small-device canvas (375 wide) when the layout switch says so.
    width: AppHandler.isSmallDevice ? 375 : 1280
    height: 900
    minimumWidth: AppHandler.isSmallDevice ? 375 : 1280
    minimumHeight: 900
    visible: false  // shown, centred and focused by the root view once ready
    title: ""
    color: Theme.background
    font.family: Theme.fontFamily

    RootView {}
}
