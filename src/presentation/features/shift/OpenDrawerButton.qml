import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// "Open drawer": sends the drawer pulse through the printers of customer receipts. It draws
// nothing (no space either) while no such printer is set up. `compact`: the small-device
// header's square icon button.
Item {
    id: root
    objectName: "openDrawerButton"
    property bool compact: AppHandler.isSmallDevice
    visible: drawer.available
    implicitWidth: visible ? (compact ? AppConstants.kIconButtonSize : button.implicitWidth + 16) : 0
    implicitHeight: compact ? AppConstants.kIconButtonSize : AppConstants.kButtonHight
    ShiftDrawerModel { id: drawer }
    Component { id: icon; MaterialIcon { name: "inbox"; color: Theme.primary } }
    ButtonContainer {
        id: button
        objectName: "openDrawerTap"
        anchors.right: parent.right
        width: root.compact ? AppConstants.kIconButtonSize : implicitWidth
        height: root.implicitHeight
        padding: root.compact ? 0 : 16
        text: root.compact ? "" : S.openCashDrawer
        textColor: Theme.primary
        backgroundColor: Theme.primarySurface
        throttleTag: "openDrawer"
        leading: root.compact ? null : icon
        titleComponent: root.compact ? icon : null
        onPressed: drawer.openDrawer()
    }
}
