pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// Minus, the number, plus; the number cannot be typed. The face is as tall as its keys (44 px), so
// a finger meets a key wherever it meets the stepper's ends.
Rectangle {
    id: stepper
    property int value: 0
    signal minus()
    signal plus()
    implicitWidth: 160
    height: 44
    radius: 8
    color: "white"
    border.width: 1
    border.color: Theme.divider
    ActionButton { id: minusButton; objectName: "stepMinus"; icon: "assets/icons/ic_subtract.svg"; onTapped: stepper.minus() }
    Text {
        objectName: "stepValue"
        anchors.centerIn: parent
        text: String(stepper.value)
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
    }
    ActionButton { objectName: "stepPlus"; anchors.right: parent.right; icon: "assets/icons/ic_add.svg"; onTapped: stepper.plus() }
}
