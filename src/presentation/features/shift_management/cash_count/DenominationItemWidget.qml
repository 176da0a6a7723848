import QtQuick
import Pos.Shell
import Pos.Widgets

// One cell of the denomination grid: the label at the left (with the cell's subtotal under it
// once its count is above 0), a thin divider, the count at the right. The focused cell has a
// thicker border and its count in the accent colour.
Rectangle {
    id: root
    property string label
    property string countText: "0"
    property string subtotal
    property bool focusedCell: false
    property bool smallDevice: AppHandler.isSmallDevice
    signal tapped()
    implicitHeight: root.smallDevice ? 56 : 64
    radius: 10
    color: "white"
    border.width: root.focusedCell ? 2 : 1
    border.color: root.focusedCell ? Theme.primary : Theme.border

    Column {
        anchors { left: parent.left; leftMargin: 12; right: divider.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width
            text: root.label
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.smallDevice ? Theme.bodyMedium : Theme.bodyLarge
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            visible: root.subtotal.length > 0
            text: root.subtotal
            elide: Text.ElideRight
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
    Rectangle {
        id: divider
        anchors { right: count.left; rightMargin: 8; top: parent.top; bottom: parent.bottom; margins: 10 }
        width: 1
        color: Theme.border
    }
    Text {
        id: count
        objectName: "denominationCount"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: root.smallDevice ? 44 : 56
        horizontalAlignment: Text.AlignRight
        text: root.countText
        elide: Text.ElideLeft
        color: root.focusedCell ? Theme.primary : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.smallDevice ? Theme.titleMedium : Theme.titleLarge
        font.weight: Font.Bold
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
