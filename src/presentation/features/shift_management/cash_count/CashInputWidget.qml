import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The desktop's total side of the cash count: the total box (highlighted while typing goes to
// the total; a tap sends typing there again from an empty input), the keypad (the total's money
// text while no denomination is focused, else the focused count) and Confirm.
Column {
    id: root
    required property CashCountViewModel count
    required property NumericKeyboardController totalKeys
    required property NumericKeyboardController denominationKeys
    spacing: 16

    Rectangle {
        id: box
        objectName: "cashCountTotalBox"
        width: root.width
        height: 64
        radius: 10
        color: "white"
        border.width: root.count.denominationFocused ? 1 : 2
        border.color: root.count.denominationFocused ? Theme.border : Theme.primary
        Text {
            objectName: "cashCountTotal"
            anchors { left: parent.left; right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }
            text: root.count.totalLine
            elide: Text.ElideLeft
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.headlineSmall
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: root.count.tapTotal() }
    }
    CustomNumericKeyboard {
        objectName: "cashCountKeypad"
        width: root.width
        controller: root.count.denominationFocused ? root.denominationKeys : root.totalKeys
    }
    ButtonContainer {
        objectName: "cashCountConfirm"
        width: root.width
        text: S.confirm
        disabled: !root.count.canConfirm
        throttleTag: "shiftCashCountConfirm"
        onPressed: root.count.confirm()
    }
}
