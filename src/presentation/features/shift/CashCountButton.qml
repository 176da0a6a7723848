import QtQuick
import Pos.Shell
import Pos.Widgets

// "Enter cash count" in the desktop shift header, or the small-device header's square icon
// button (`compact`); it opens the cash-count sheet.
ButtonContainer {
    id: root
    objectName: "cashCountButton"
    property bool compact: AppHandler.isSmallDevice
    signal tapped()
    implicitHeight: compact ? AppConstants.kIconButtonSize : AppConstants.kButtonHight
    implicitWidth: compact ? AppConstants.kIconButtonSize : Math.max(implicitHeight, 180)
    padding: compact ? 0 : 16
    text: compact ? "" : S.enterCashCount
    textColor: "#1F9D55"
    backgroundColor: "#E8F7EE"
    throttleTag: "cashCount"
    leading: compact ? null : icon
    titleComponent: compact ? icon : null
    Component { id: icon; MaterialIcon { name: "account_balance_wallet"; color: "#1F9D55" } }
    onPressed: root.tapped()
}
