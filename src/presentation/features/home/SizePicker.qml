pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The sizes with their prices; one is always required and the chosen one cannot be undone.
Column {
    id: picker
    property ProductDetailViewModel sheet
    readonly property bool small: AppHandler.isSmallDevice
    visible: picker.sheet && picker.sheet.sizes.length > 0
    spacing: 12
    Row {
        spacing: 2
        Text { text: S.size; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
        Text { text: "*"; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
    }
    Grid {
        id: grid
        width: parent.width
        columns: picker.small ? 1 : 3
        spacing: 12
        Repeater {
            model: picker.sheet ? picker.sheet.sizes : []
            delegate: Rectangle {
                id: chip
                required property productSizeChip modelData
                objectName: "sizeChip_" + chip.modelData.id
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 56
                radius: 12
                color: chip.modelData.selected ? Theme.text : Theme.surfaceMuted
                Row {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, chip.width - 16)
                    spacing: 4
                    Text {
                        text: chip.modelData.name + " (" + chip.modelData.priceText + (chip.modelData.oldPriceText.length > 0 ? "" : ")")
                        color: chip.modelData.selected ? "white" : Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    }
                    Text {
                        visible: chip.modelData.oldPriceText.length > 0
                        text: chip.modelData.oldPriceText
                        font.strikeout: true
                        color: chip.modelData.selected ? "white" : Theme.hint
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                    Text {
                        visible: chip.modelData.oldPriceText.length > 0
                        text: ")"
                        color: chip.modelData.selected ? "white" : Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: picker.sheet.selectSize(chip.modelData.id) }
            }
        }
    }
}
