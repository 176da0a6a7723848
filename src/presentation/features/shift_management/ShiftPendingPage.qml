import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// A nested page whose screen comes later (the clock-in history, the cash count): the nested top
// bar with its back to the page below, over the shell's placeholder of the route.
Rectangle {
    id: root
    objectName: "shiftPendingPage"
    required property ShiftManagementViewModel vm
    property string routeName
    property string title
    readonly property bool small: AppHandler.isSmallDevice
    color: Theme.background

    ShiftAppBarWidget {
        id: desktopBar
        visible: !root.small
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: root.small ? 0 : 24 }
        height: root.small ? 0 : implicitHeight
        navigator: root.vm.navigator
        title: root.title
    }
    MainAppBar {
        id: mobileBar
        visible: root.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.small ? implicitHeight : 0
        title: root.title
        onBack: root.vm.navigator.pop()
    }
    Loader {
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: root.small ? mobileBar.bottom : desktopBar.bottom
            topMargin: root.small ? 0 : 16
        }
        Component.onCompleted: setSource("qrc:/qt/qml/Pos/Shell/routes/PlaceholderPage.qml",
                                         { routeName: root.routeName, showAppBar: false })
    }
}
