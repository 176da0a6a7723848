import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The phone's foot of the cash count: the total box (highlighted while typing goes to the
// total; a tap sends the system keyboard's digits there, as cents) beside Confirm.
Rectangle {
    id: root
    required property CashCountViewModel count
    signal totalTapped()
    implicitHeight: 76
    color: "white"
    Rectangle {
        id: box
        objectName: "cashCountTotalBox"
        anchors { left: parent.left; leftMargin: 16; right: confirm.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        height: 48
        radius: 10
        color: "white"
        border.width: root.count.denominationFocused ? 1 : 2
        border.color: root.count.denominationFocused ? Theme.border : Theme.primary
        Text {
            objectName: "cashCountTotal"
            anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
            text: root.count.totalLine
            elide: Text.ElideLeft
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.Bold
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.count.tapTotal()
                root.totalTapped()
            }
        }
    }
    ButtonContainer {
        id: confirm
        objectName: "cashCountConfirm"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 120
        height: 48
        text: S.confirm
        disabled: !root.count.canConfirm
        throttleTag: "shiftCashCountConfirm"
        onPressed: root.count.confirm()
    }
}
