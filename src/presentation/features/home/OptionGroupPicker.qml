pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// One option group: its title (required star, or the multi-choice hint) and the option chips.
// Chips that may not be chosen now are dimmed and ignore taps.
Column {
    id: picker
    property productOptionGroupRow group
    property int columns: AppHandler.isSmallDevice ? 1 : 3
    signal toggled(string optionId)
    objectName: "optionGroup_" + picker.group.id
    spacing: 12
    Row {
        spacing: 4
        Text { text: picker.group.title; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
        Text { visible: picker.group.required; text: "*"; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
        Text { visible: picker.group.hint.length > 0; text: picker.group.hint; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.baseline: parent.children[0].baseline }
    }
    Grid {
        id: grid
        width: parent.width
        columns: picker.columns
        spacing: 12
        Repeater {
            model: picker.group.options
            delegate: Rectangle {
                id: chip
                required property productOptionChip modelData
                objectName: "optionChip_" + chip.modelData.id
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 48
                radius: 12
                opacity: chip.modelData.disabled ? 0.5 : 1
                color: chip.modelData.selected ? Theme.text : Theme.surfaceMuted
                Text {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, chip.width - 16)
                    elide: Text.ElideRight
                    text: chip.modelData.name
                    color: chip.modelData.selected ? "white" : Theme.text
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                }
                MouseArea { anchors.fill: parent; enabled: !chip.modelData.disabled; onClicked: picker.toggled(chip.modelData.id) }
            }
        }
    }
}
