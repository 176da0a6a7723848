pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// An add-on group, or a combo group: the title with its limit, then one card per offered item
// with its stepper (and, for a chosen combo item, the item's own options).
Column {
    id: picker
    property linkedGroupRow group
    property bool combo: false
    property ProductDetailViewModel sheet
    readonly property bool small: AppHandler.isSmallDevice
    objectName: "linkedGroup_" + picker.group.id
    spacing: 12
    Row {
        spacing: 4
        Text { text: picker.group.title; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
        Text { visible: picker.group.required; text: "* "; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
        Text { objectName: "linkedGroupHint"; text: picker.group.hint; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.baseline: parent.children[0].baseline }
    }
    Grid {
        id: grid
        width: parent.width
        columns: picker.small ? 1 : 2
        spacing: 12
        Repeater {
            model: picker.group.items
            delegate: Rectangle {
                id: card
                required property linkedItemCard modelData
                objectName: "linkedItem_" + card.modelData.id
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: cardColumn.implicitHeight + 24
                radius: 12
                opacity: card.modelData.disabled ? 0.5 : 1
                color: card.modelData.qty >= 1 ? Theme.primarySurface : Theme.surfaceMuted
                border.width: card.modelData.qty >= 1 ? 1 : 0
                border.color: Theme.primary
                Column {
                    id: cardColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 8
                    Text {
                        width: parent.width
                        text: card.modelData.name
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
                    }
                    Row {
                        visible: card.modelData.priceText.length > 0
                        spacing: 4
                        Text { text: card.modelData.priceText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        Text { visible: card.modelData.oldPriceText.length > 0; text: card.modelData.oldPriceText; font.strikeout: true; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                    }
                    // A chosen combo item's own options, as folding panels.
                    Repeater {
                        model: card.modelData.options
                        OptionPanel {
                            id: itemOptions
                            required property productOptionGroupRow modelData
                            width: cardColumn.width
                            pill: false
                            columns: 0
                            expanded: picker.sheet ? picker.sheet.panelsExpanded : true
                            group: itemOptions.modelData
                            onToggled: function (optionId) { picker.sheet.toggleLinkedOption(picker.group.id, card.modelData.id, optionId) }
                        }
                    }
                    QuantityStepper {
                        width: parent.width
                        value: card.modelData.qty
                        onMinus: picker.sheet.stepLinked(picker.group.id, card.modelData.id, -1)
                        onPlus: picker.sheet.stepLinked(picker.group.id, card.modelData.id, 1)
                    }
                }
                // A dimmed card takes no tap, its stepper included.
                MouseArea { anchors.fill: parent; visible: card.modelData.disabled }
            }
        }
    }
}
