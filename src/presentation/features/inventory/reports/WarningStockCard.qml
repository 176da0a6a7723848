pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One row of the warning stock report, framed in its status colour: number, name and status
// badge; under a rule the stock and the warning level in the row's unit, and the unit choice.
// Everything comes from the row's roles; a unit choice goes out as a signal.
Rectangle {
    id: card
    required property int index
    required property int number
    required property string name
    required property string statusTitle
    required property int statusTone
    required property string statusIcon
    required property string stock
    required property bool hasWarning
    required property string warning
    required property list<var> unitChoices
    required property int unitIndex
    required property string singleUnit
    signal unitChosen(int row, string code)

    readonly property color accent: Theme.primary
    readonly property color amber: Theme.caution
    readonly property color grey: Theme.textSecondary
    height: body.implicitHeight + 28
    radius: 12
    color: "white"
    border.color: Theme.toneInk(card.statusTone)
    border.width: 1.5

    Column {
        id: body
        x: 14; y: 14
        width: card.width - 28
        spacing: 10
        Item {
            width: parent.width
            height: Math.max(36, nameText.implicitHeight)
            Rectangle {
                id: numberBadge
                width: 36; height: 36; radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.toneInk(card.statusTone)
                Text { objectName: "warningCardNumber"; anchors.centerIn: parent; text: card.number; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.Bold }
            }
            Text {
                id: nameText
                objectName: "warningCardName"
                anchors { left: numberBadge.right; leftMargin: 10; right: badge.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: card.name
                maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold
            }
            Rectangle {
                id: badge
                objectName: "warningCardStatus"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: badgeRow.implicitWidth + 16; height: 30; radius: 15
                color: Theme.toneTint(card.statusTone, 0.1)
                Row {
                    id: badgeRow
                    anchors.centerIn: parent; spacing: 4
                    MaterialIcon { name: card.statusIcon; size: 16; color: Theme.toneInk(card.statusTone); anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: statusText
                        width: Math.min(statusText.implicitWidth, card.width * 0.45 - 36)
                        text: card.statusTitle; elide: Text.ElideRight
                        color: Theme.toneInk(card.statusTone); font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.rowDivider }
        Item {
            id: figures
            width: parent.width
            height: 48
            readonly property real half: (width - unit.width - 12) / 2
            Column {
                id: stockFigure
                width: figures.half
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Row {
                    spacing: 4
                    MaterialIcon { name: "inventory_2"; size: 14; color: card.accent; anchors.verticalCenter: parent.verticalCenter }
                    Text { width: stockFigure.width - 18; text: S.invWarningStockTableInStock; elide: Text.ElideRight; color: card.accent; font.family: Theme.fontFamily; font.pixelSize: 12 }
                }
                Text { objectName: "warningCardStock"; width: stockFigure.width; text: card.stock; elide: Text.ElideRight; color: card.accent; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold }
            }
            Column {
                id: warningFigure
                x: figures.half + 6
                width: figures.half
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                readonly property color tint: card.hasWarning ? card.amber : card.grey
                Row {
                    spacing: 4
                    MaterialIcon { name: "warning_amber"; size: 14; color: warningFigure.tint; anchors.verticalCenter: parent.verticalCenter }
                    Text { width: warningFigure.width - 18; text: S.invWarningStockTableWarningStock; elide: Text.ElideRight; color: warningFigure.tint; font.family: Theme.fontFamily; font.pixelSize: 12 }
                }
                Text {
                    objectName: "warningCardLevel"
                    width: warningFigure.width; text: card.warning; elide: Text.ElideRight
                    color: warningFigure.tint; font.family: Theme.fontFamily
                    font.pixelSize: card.hasWarning ? 18 : 14; font.weight: card.hasWarning ? Font.Bold : Font.Normal
                }
            }
            Rectangle {
                id: unit
                objectName: "warningCardUnit"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                readonly property bool choice: card.unitChoices.length > 1
                width: Math.min(Math.max(64, unitText.implicitWidth + (unit.choice ? 40 : 20)), 150); height: 44; radius: 8
                color: unit.choice ? card.accent : Theme.rowDivider
                Row {
                    anchors.centerIn: parent; spacing: 2
                    Text {
                        id: unitText
                        width: Math.min(implicitWidth, 110)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: card.unitChoices.length === 0 ? S.invTableNA
                            : (!unit.choice ? card.singleUnit : (card.unitIndex >= 0 ? card.unitChoices[card.unitIndex].label : ""))
                        color: unit.choice ? "white" : Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: 14
                    }
                    MaterialIcon { visible: unit.choice; name: "expand_more"; size: 18; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                }
                TapHandler { enabled: unit.choice; onTapped: unitMenu.open() }
                // The kit's menu, as on the ingredient stock report: the unit in use checked.
                KitMenu {
                    id: unitMenu
                    objectName: "warningCardUnitMenu"
                    y: parent.height
                    Repeater {
                        model: card.unitChoices
                        KitMenuItem {
                            id: unitEntry
                            required property stockUnitChoice modelData
                            required property int index
                            objectName: "warningUnit_" + unitEntry.modelData.code
                            text: unitEntry.modelData.label
                            checkable: true
                            checked: unitEntry.index === card.unitIndex
                            onTriggered: card.unitChosen(card.index, unitEntry.modelData.code)
                        }
                    }
                }
            }
        }
    }
}
