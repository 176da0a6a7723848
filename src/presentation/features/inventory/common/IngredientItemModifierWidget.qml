pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One counted ingredient: the name with its SKU and the held quantity; the unit choice and the
// actual-quantity field; the difference while the host's row is counted at another figure. It
// slides towards its start to show its delete action. Everything comes from the row's roles of
// an IngredientItemModifierModel (`rows`); edits go back to it.
SlidableRow {
    id: card
    required property IngredientItemModifierModel rows
    required property int index
    required property string cardKey
    required property string ingredientName
    required property string sku
    required property string inStockText
    required property string unitCode
    required property list<var> unitOptions
    required property string actualText
    required property bool invalid
    required property string differenceText
    // What the typed figure is: the counted quantity of an audit, the lost one of a loss.
    property string fieldLabel: S.enterActualQuantity
    objectName: "countedCard_" + card.index
    implicitHeight: body.implicitHeight + 24
    actionFraction: 0.3
    actions: InventorySlideActions.countedRow()
    onTriggered: card.rows.remove(card.index)

    Column {
        id: body
        x: 12
        y: 12
        width: card.faceWidth - 24
        spacing: 10

        // The ingredient and what is held of it.
        Item {
            width: body.width
            height: Math.max(header.implicitHeight, stockChip.height)
            Rectangle {
                id: badge
                width: 28
                height: 28
                radius: 14
                color: Theme.primarySoft
                MaterialIcon {
                    anchors.centerIn: parent
                    name: "inventory"
                    size: 16
                    color: Theme.primary
                }
            }
            Column {
                id: header
                anchors.left: badge.right
                anchors.leftMargin: 8
                anchors.right: stockChip.left
                anchors.rightMargin: 8
                spacing: 2
                Text {
                    objectName: "countedName"
                    width: header.width
                    text: card.ingredientName
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSmall
                    font.weight: Font.Bold
                }
                Row {
                    objectName: "countedSku"
                    visible: card.sku.length > 0
                    spacing: 4
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "qr_code"
                        size: 14
                        color: Theme.disabledText
                    }
                    Text {
                        width: Math.min(implicitWidth, header.width - 18)
                        text: card.sku
                        elide: Text.ElideRight
                        color: Theme.disabledText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelMedium
                    }
                }
            }
            Rectangle {
                id: stockChip
                objectName: "countedStock"
                anchors.right: parent.right
                width: stockRow.implicitWidth + 16
                height: 28
                radius: 14
                color: Theme.successWashStrong
                Row {
                    id: stockRow
                    anchors.centerIn: parent
                    spacing: 4
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "inventory_2"
                        size: 14
                        color: Theme.success
                    }
                    Text {
                        objectName: "countedStockText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.inStockText
                        color: Theme.success
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelLarge
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Rectangle {
            width: body.width
            height: 1
            color: Theme.divider
        }

        // The unit over one part, the actual quantity over two.
        Row {
            id: inputs
            width: body.width
            spacing: 12
            readonly property real share: (inputs.width - inputs.spacing) / 3
            Column {
                width: inputs.share
                spacing: 4
                CountedFieldLabel {
                    width: parent.width
                    icon: "straighten"
                    text: S.measureUnit
                }
                SelectBottomSheetWidget {
                    objectName: "countedUnit"
                    width: parent.width
                    height: 44
                    leftPadding: 10
                    rightPadding: 10
                    title: S.measureUnit
                    options: card.unitOptions
                    selectedValue: card.unitCode
                    clearable: false
                    showSearch: false
                    onChanged: (value) => card.rows.chooseUnit(card.index, value === undefined ? "" : value)
                }
            }
            Column {
                width: inputs.width - inputs.share - inputs.spacing
                spacing: 4
                CountedFieldLabel {
                    width: parent.width
                    icon: "edit_note"
                    text: card.fieldLabel
                }
                Rectangle {
                    objectName: "countedActualBox"
                    width: parent.width
                    height: 44
                    radius: 8
                    color: "white"
                    border.width: card.invalid ? 2 : 1
                    border.color: card.invalid ? Theme.error : (actual.activeFocus ? Theme.primary : Theme.border)
                    TextInput {
                        id: actual
                        objectName: "countedActual"
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        verticalAlignment: TextInput.AlignVCenter
                        horizontalAlignment: TextInput.AlignHCenter
                        clip: true
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        Component.onCompleted: actual.text = card.actualText
                        onTextEdited: {
                            const kept = card.rows.editActual(card.index, actual.text, actual.cursorPosition)
                            if (kept.text !== actual.text) {
                                actual.text = kept.text
                                actual.cursorPosition = kept.cursor
                            }
                        }
                        onAccepted: actual.focus = false
                        Text {
                            anchors.fill: parent
                            visible: actual.text.length === 0
                            text: "0"
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.hint
                            font: actual.font
                        }
                    }
                }
                Text {
                    objectName: "countedError"
                    visible: card.invalid
                    width: parent.width
                    text: S.pleaseEnterValue
                    elide: Text.ElideRight
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
            }
        }

        // Counted less held, from the host's row.
        Row {
            objectName: "countedDifference"
            visible: card.differenceText.length > 0
            anchors.right: body.right
            spacing: 4
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "compare_arrows"
                size: 16
                color: Theme.dangerBright
            }
            Text {
                objectName: "countedDifferenceText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                text: S.difference + " <b>" + card.differenceText + "</b>"
                color: Theme.dangerBright
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLarge
            }
        }
    }
    // A figure the host gave anew (not one typed here) replaces the field's text.
    onActualTextChanged: if (!actual.activeFocus) actual.text = card.actualText
}
