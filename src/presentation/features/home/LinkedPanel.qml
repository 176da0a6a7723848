pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// A linked group (add-ons or modifiers) as an expandable panel: a light orange pill with the
// arrow, the name, the required mark and the maximum (neither for modifiers), over the offered
// items as cards in three columns. A chosen card is light orange with an outline; an unavailable
// one, or an unchosen one once the group is full, is dimmed and takes no tap.
Column {
    id: panel
    property linkedGroupRow group
    property ProductDetailViewModel sheet
    property bool expanded: true
    readonly property bool small: AppHandler.isSmallDevice
    objectName: "linkedPanel_" + panel.group.id
    visible: panel.group.items.length > 0
    spacing: panel.expanded ? 20 : 0

    Rectangle {
        objectName: "panelHeader"
        width: Math.min(panel.width, headRow.implicitWidth + 32)
        height: 40
        radius: 20
        color: Theme.primarySurface
        Row {
            id: headRow
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "expand_more"; size: 20; color: Theme.primary; rotation: panel.expanded ? 0 : 180 }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, panel.width - 120)
                elide: Text.ElideRight
                text: panel.group.title
                color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
            }
            Text { visible: panel.group.panelRequired; anchors.verticalCenter: parent.verticalCenter; text: "* "; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Text { anchors.verticalCenter: parent.verticalCenter; text: panel.group.panelHint; color: Theme.primaryMuted; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        }
        MouseArea { anchors.fill: parent; onClicked: panel.expanded = !panel.expanded }
    }

    Grid {
        id: grid
        visible: panel.expanded
        width: panel.width
        columns: 3
        spacing: 12
        Repeater {
            model: grid.visible ? panel.group.items : []
            delegate: Rectangle {
                id: card
                required property linkedItemCard modelData
                objectName: "linkedItem_" + card.modelData.id
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: panel.small ? 64 : cardColumn.implicitHeight + 24
                radius: 12
                opacity: card.modelData.disabled ? 0.5 : 1
                color: card.modelData.qty >= 1 ? Theme.primarySoft : Theme.surfaceMuted
                border.width: card.modelData.qty >= 1 ? 1 : 0
                border.color: Theme.primaryOutline
                Column {
                    id: cardColumn
                    anchors { left: parent.left; right: panel.small ? stepper.left : parent.right; top: parent.top; margins: 12 }
                    spacing: 6
                    Text {
                        width: parent.width
                        text: card.modelData.name
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
                    }
                    Row {
                        spacing: 4
                        Text { text: card.modelData.priceText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold }
                        Text { visible: card.modelData.oldPriceText.length > 0; text: card.modelData.oldPriceText; font.strikeout: true; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 12 }
                    }
                    Item { visible: !panel.small; width: 1; height: 40 }
                }
                QuantityStepper {
                    id: stepper
                    width: panel.small ? 108 : card.width - 24
                    x: panel.small ? card.width - width - 12 : 12
                    y: panel.small ? (card.height - height) / 2 : card.height - height - 12
                    value: card.modelData.qty
                    onMinus: panel.sheet.stepLinked(panel.group.id, card.modelData.id, -1)
                    onPlus: panel.sheet.stepLinked(panel.group.id, card.modelData.id, 1)
                }
                MouseArea { anchors.fill: parent; visible: card.modelData.disabled }
            }
        }
    }
}
