pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// "Successfully withdrawal" with the paid-out amount; a tap outside does not close it.
BasePopup {
    id: popup
    objectName: "cashOutSuccessDialog"
    // The amount as money text (cents of the shop currency, formatted by the sheet's model).
    required property string amountText
    isDismissible: false
    hasIconClose: true
    content: Component {
        Column {
            spacing: popup.smallDevice ? 12 : 16
            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "check_circle"
                size: popup.smallDevice ? 80 : 112
                color: Theme.primary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: S.successfullyWithdrawal
                color: Theme.text; font.family: Theme.fontFamily; font.weight: Font.Bold
                font.pixelSize: popup.smallDevice ? Theme.displaySmall : Theme.displayLarge
            }
            Text {
                objectName: "cashOutSuccessAmount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: popup.amountText
                color: Theme.primary; font.family: Theme.fontFamily; font.weight: Font.Bold
                font.pixelSize: popup.smallDevice ? Theme.displayMedium : 40
            }
            ButtonContainer {
                objectName: "cashOutSuccessConfirm"
                anchors.horizontalCenter: parent.horizontalCenter
                width: popup.smallDevice ? parent.width : 200
                text: S.confirm
                throttleTag: "cashOutSuccessConfirm"
                onPressed: popup.close()
            }
        }
    }
}
