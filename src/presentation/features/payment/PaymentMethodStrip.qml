pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The small-device method strip: "Payment methods" over one row of tiles that scrolls sideways;
// the chosen tile is outlined. Tapping the chosen tile does nothing.
Rectangle {
    id: strip
    required property PaymentMethodListViewModel vm
    color: "#F3F6F8"
    radius: 12
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 10
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: strip.vm.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "paymentMethodEmpty"
            visible: strip.vm.empty
            width: parent.width
            wrapMode: Text.WordWrap
            text: strip.vm.emptyText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            color: Theme.error
        }
        ListView {
            id: tiles
            visible: !strip.vm.empty
            width: parent.width
            height: 60
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: strip.vm.methods
            delegate: Rectangle {
                id: tile
                required property var modelData
                required property int index
                objectName: "paymentMethod_" + tile.index
                width: Math.max(140, label.implicitWidth + 44 + 24)
                height: 60
                radius: 10
                color: "white"
                border.width: tile.modelData.selected ? 1.5 : 0
                border.color: Theme.primary
                SvgIcon { id: icon; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } width: 28; height: 28; source: tile.modelData.icon }
                Text {
                    id: label
                    anchors { left: icon.right; leftMargin: 8; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    text: tile.modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    color: Theme.text
                }
                TapHandler { onTapped: if (!tile.modelData.selected) strip.vm.select(tile.index) }
            }
        }
    }
}
