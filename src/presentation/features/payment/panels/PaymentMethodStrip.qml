pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The small-device method strip: "Payment methods" over the tiles, two a row, every one in sight;
// the chosen tile is outlined. Tapping the chosen tile does nothing.
Rectangle {
    id: strip
    required property PaymentMethodListViewModel vm
    color: Theme.surfaceMuted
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
        // Every method in sight: two tiles a row (a row that scrolled sideways hid the last ones).
        Grid {
            id: tiles
            visible: !strip.vm.empty
            width: parent.width
            columns: 2
            spacing: 8
            Repeater {
                model: strip.vm.methods
                delegate: Rectangle {
                    id: tile
                    required property paymentMethodChip modelData
                    required property int index
                    objectName: "paymentMethod_" + tile.index
                    width: (tiles.width - tiles.spacing) / 2
                    height: 60
                    radius: 10
                    color: "white"
                    border.width: tile.modelData.selected ? 1.5 : 0
                    border.color: Theme.primary
                    SvgIcon { id: icon; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } width: 28; height: 28; source: tile.modelData.icon }
                    Text {
                        id: label
                        anchors { left: icon.right; leftMargin: 8; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: tile.modelData.name
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        color: Theme.text
                    }
                    TapHandler { onTapped: if (!tile.modelData.selected) strip.vm.select(tile.index) }
                }
            }
        }
    }
}
