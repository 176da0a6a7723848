import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One ingredient of the picker: a tick circle, its name (bold while on the request), its SKU and,
// out of a warehouse, its stock there, and a plus or minus square. A tap anywhere runs tapped().
Rectangle {
    id: root
    required property string name
    required property string sku
    required property bool selected
    required property bool hasStock
    required property string stockText
    signal tapped()
    implicitHeight: Math.max(56, texts.implicitHeight + 16)
    radius: 10
    color: root.selected ? Theme.primarySurface : "white"
    border.color: root.selected ? Theme.primary : Theme.chipBorder
    border.width: 1
    Behavior on color { ColorAnimation { duration: 150 } }

    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    Rectangle {
        id: tick
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 22; height: 22; radius: 11
        color: root.selected ? Theme.primary : "white"
        border.color: root.selected ? Theme.primary : Theme.inactiveIcon
        border.width: 2
        Behavior on color { ColorAnimation { duration: 150 } }
        MaterialIcon { anchors.centerIn: parent; visible: root.selected; name: "check"; size: 16; color: "white" }
    }
    Column {
        id: texts
        anchors.left: tick.right
        anchors.leftMargin: 10
        anchors.right: square.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: texts.width
            text: root.name
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: root.selected ? Font.Bold : Font.Normal
        }
        Row {
            visible: root.sku.length > 0
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "qr_code"; size: 12; color: Theme.hint }
            Text {
                text: root.sku
                color: Theme.hint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
        Text {
            visible: root.hasStock
            text: root.stockText
            color: Theme.successDeep
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
    Rectangle {
        id: square
        objectName: "pickerTileSquare"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: 8
        color: root.selected ? Theme.primary : Theme.surfaceMuted
        Behavior on color { ColorAnimation { duration: 150 } }
        MaterialIcon { anchors.centerIn: parent; name: root.selected ? "remove" : "add"; size: 18; color: root.selected ? "white" : Theme.text }
    }
}
