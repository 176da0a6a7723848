pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One row of the ingredient stock report: number, name and id, the ending value, the current
// stock in the row's unit with its unit choice, the four flows of the period and the net change
// with the rebuild button. Everything comes from the row's roles; changes go out as signals.
Rectangle {
    id: card
    required property int index
    required property int number
    required property string name
    required property string idText
    required property bool hasId
    required property list<var> unitChoices
    required property int unitIndex
    required property string stock
    required property string begin
    required property string imported
    required property string exported
    required property string lost
    required property string beginAmount
    required property string importAmount
    required property string exportAmount
    required property string lostAmount
    required property string endAmount
    required property bool endPositive
    required property string netText
    required property bool netPositive
    signal unitChosen(int row, string code)

    // One flow of the period: its label, quantity and amount in its tint.
    component FlowCell: Rectangle {
        id: flowCell
        required property int index
        required property string label
        required property string qty
        required property string amount
        required property color tint
        required property string icon
        objectName: "stockFlow" + flowCell.index
        height: 76; radius: 8
        color: Qt.rgba(flowCell.tint.r, flowCell.tint.g, flowCell.tint.b, 0.08)
        Column {
            x: 6; y: 6; width: parent.width - 12; spacing: 2
            Row {
                spacing: 4
                MaterialIcon { name: flowCell.icon; size: 14; color: flowCell.tint }
                Text { width: flowCell.width - 30; text: flowCell.label; elide: Text.ElideRight; color: flowCell.tint; font.family: Theme.fontFamily; font.pixelSize: 12 }
            }
            Text { objectName: "stockFlowQty"; width: parent.width; text: flowCell.qty; elide: Text.ElideRight; color: flowCell.tint; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.Bold }
            Text { objectName: "stockFlowAmount"; width: parent.width; text: flowCell.amount; elide: Text.ElideRight; color: flowCell.tint; font.family: Theme.fontFamily; font.pixelSize: 11 }
        }
    }
    signal recreateRequested(int row)

    readonly property color accent: Theme.primary
    readonly property color green: Theme.positive
    readonly property color red: Theme.negative
    height: body.implicitHeight + 32
    radius: 12
    color: "white"
    border.color: Theme.divider

    Column {
        id: body
        x: 16; y: 16
        width: card.width - 32
        spacing: 12
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                width: 40; height: 40; radius: 8; color: card.accent
                Text { anchors.centerIn: parent; text: card.number; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.Bold }
            }
            Column {
                width: parent.width - 52 - ending.width - 12
                spacing: 4
                Text { width: parent.width; text: card.name; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.DemiBold }
                Row {
                    spacing: 4
                    MaterialIcon { name: "sell"; size: 14; color: Theme.textSecondary }
                    Text { objectName: "stockCardId"; text: card.idText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 12 }
                }
            }
            Rectangle {
                id: ending
                objectName: "stockCardEnding"
                width: endingColumn.implicitWidth + 20; height: 48; radius: 8
                color: card.endPositive ? Theme.positiveWash : Theme.negativeWash
                Column {
                    id: endingColumn
                    anchors.centerIn: parent
                    Row {
                        spacing: 4
                        MaterialIcon { name: card.endPositive ? "trending_up" : "trending_down"; size: 16; color: card.endPositive ? card.green : card.red }
                        Text { text: S.invStockEnding; color: card.endPositive ? card.green : card.red; font.family: Theme.fontFamily; font.pixelSize: 12 }
                    }
                    Text { text: card.endAmount; color: card.endPositive ? card.green : card.red; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.Bold }
                }
            }
        }
        Rectangle {
            width: parent.width; height: 52; radius: 8; color: Theme.primarySurfaceLight
            Row {
                x: 12; anchors.verticalCenter: parent.verticalCenter; spacing: 8
                MaterialIcon { name: "inventory_2"; size: 20; color: card.accent; anchors.verticalCenter: parent.verticalCenter }
                Text { text: S.invStockCurrentStock; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; spacing: 8
                Text { objectName: "stockCardQuantity"; text: card.stock; color: card.accent; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    objectName: "stockCardUnit"
                    width: Math.max(72, unitText.implicitWidth + (card.unitChoices.length > 1 ? 40 : 20)); height: 44; radius: 8
                    color: card.unitChoices.length > 1 ? card.accent : Theme.rowDivider
                    Row {
                        anchors.centerIn: parent; spacing: 2
                        Text {
                            id: unitText
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.unitChoices.length === 0 ? S.invTableNA
                                : (card.unitIndex >= 0 ? card.unitChoices[card.unitIndex].label : "")
                            color: card.unitChoices.length > 1 ? "white" : Theme.text
                            font.family: Theme.fontFamily; font.pixelSize: 14
                        }
                        MaterialIcon { visible: card.unitChoices.length > 1; name: "expand_more"; size: 18; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    }
                    TapHandler { enabled: card.unitChoices.length > 1; onTapped: unitMenu.open() }
                    KitMenu {
                        id: unitMenu
                        objectName: "stockCardUnitMenu"
                        y: parent.height
                        Repeater {
                            model: card.unitChoices
                            KitMenuItem {
                                id: unitEntry
                                required property stockUnitChoice modelData
                                required property int index
                                objectName: "unit_" + unitEntry.modelData.code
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
        Row {
            spacing: 6
            MaterialIcon { name: "swap_horiz"; size: 18; color: Theme.text }
            Text { text: "Stock Flow"; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold }
        }
        // Four across; two by two on a narrow card, so that every label and figure is read whole.
        Grid {
            id: flows
            width: parent.width
            spacing: 8
            columns: width < 420 ? 2 : 4
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            FlowCell { width: flows.cell; index: 0; label: S.invStockBegin; qty: card.begin; amount: card.beginAmount; tint: Theme.stockBlue; icon: "inventory" }
            FlowCell { width: flows.cell; index: 1; label: S.invStockImport; qty: card.imported; amount: card.importAmount; tint: Theme.positive; icon: "arrow_downward" }
            FlowCell { width: flows.cell; index: 2; label: S.invStockExport; qty: card.exported; amount: card.exportAmount; tint: Theme.stockWarm; icon: "arrow_upward" }
            FlowCell { width: flows.cell; index: 3; label: S.invStockLost; qty: card.lost; amount: card.lostAmount; tint: Theme.negative; icon: "warning_amber" }
        }
        Item {
            width: parent.width; height: 44
            Rectangle {
                objectName: "stockCardNet"
                anchors.verticalCenter: parent.verticalCenter
                width: netRow.implicitWidth + 16; height: 32; radius: 16
                color: card.netPositive ? Theme.positiveWash : Theme.negativeWash
                Row {
                    id: netRow
                    anchors.centerIn: parent; spacing: 4
                    MaterialIcon { name: card.netPositive ? "arrow_upward" : "arrow_downward"; size: 14; color: card.netPositive ? card.green : card.red; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: card.netText; color: card.netPositive ? card.green : card.red; font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.DemiBold }
                }
            }
            Rectangle {
                objectName: "stockCardRecreate"
                anchors.right: parent.right
                width: recreateRow.implicitWidth + 24; height: 44; radius: 8
                color: card.hasId ? card.accent : Theme.border
                Row {
                    id: recreateRow
                    anchors.centerIn: parent; spacing: 6
                    MaterialIcon { name: "refresh"; size: 18; color: card.hasId ? "white" : Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: S.invStockRecreate; color: card.hasId ? "white" : Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                }
                TapHandler { enabled: card.hasId; onTapped: card.recreateRequested(card.index) }
            }
        }
    }
}
