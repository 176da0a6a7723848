import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The top bar of the nested desktop pages of the shift area: the back square (only while the
// nested navigator can pop; it returns to the page below), the title on one line, the caller's
// trailing view.
Rectangle {
    id: root
    objectName: "shiftAppBarWidget"
    required property ShiftNavigate navigator
    property string title
    property Component trailing
    property real padding: 16
    implicitHeight: 48 + 2 * padding
    radius: 16
    color: "white"

    Item {
        id: back
        objectName: "shiftNestedBack"
        visible: root.navigator.canPop
        anchors { left: parent.left; leftMargin: root.padding; verticalCenter: parent.verticalCenter }
        width: visible ? 48 : 0
        height: 48
        Rectangle { anchors.fill: parent; radius: 12; color: Theme.background }
        MaterialIcon { anchors.centerIn: parent; name: "arrow_back"; color: Theme.text }
        MouseArea { anchors.fill: parent; onClicked: if (TapThrottle.tap("shiftNestedBack")) root.navigator.pop() }
    }
    Text {
        objectName: "shiftAppBarTitle"
        anchors {
            left: back.right; leftMargin: back.visible ? 16 : root.padding
            right: trailingSlot.left; rightMargin: 16; verticalCenter: parent.verticalCenter
        }
        text: root.title
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.displaySmall
        font.weight: Font.Bold
    }
    ComponentSlot {
        id: trailingSlot
        anchors { right: parent.right; rightMargin: root.padding; verticalCenter: parent.verticalCenter }
        sourceComponent: root.trailing
    }
}
