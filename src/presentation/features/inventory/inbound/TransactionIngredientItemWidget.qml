pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The editing card of one stock request line, a delegate of RequestLineCardsModel: the banner of
// missing values, the number, name, SKU and stock chip, the measure unit (a choice when the
// ingredient has two or more), the quantity and the money-masked unit cost with their shortcut
// keys, the line total and the stock figures. Swiped towards its start it uncovers the delete
// action. Each field starts from the line and follows it while it is not being typed in.
SlidableRow {
    id: root
    objectName: "lineCard_" + root.index
    required property int index
    required property string lineKey
    required property int number
    required property string name
    required property string sku
    required property bool invalid
    required property bool highlighted
    required property string missingText
    required property string chip
    required property bool hasUnit
    required property string unitName
    required property bool unitChoosable
    required property string quantityText
    required property bool quantityOutlined
    required property string costText
    required property bool showTotal
    required property string totalFormula
    required property string totalText
    required property bool hasStock
    required property string inStockText
    required property string requestedText
    required property string lostText
    required property string defectiveText
    // The model the card edits through.
    required property RequestLineCardsModel lines

    // The field being typed in ("quantity", "unitCost" or "").
    readonly property string focusedField: quantity.activeFocus ? "quantity" : (cost.activeFocus ? "unitCost" : "")

    height: card.height
    actions: InventorySlideActions.requestLine()
    actionFraction: 0.2
    faceColor: "transparent"
    Connections {
        target: root
        function onTriggered(key: string) { if (key === "delete") root.lines.remove(root.index) }
    }

    InventoryModal {
        id: modal
        onOptionChosen: (value) => root.lines.chooseUnit(root.index, value)
    }

    function insertIntoQuantity(label: string) {
        const at = Math.min(quantity.selectionStart, quantity.selectionEnd)
        const composed = root.lines.insertText(quantity.text, quantity.selectionStart, quantity.selectionEnd, label)
        quantity.text = composed
        quantity.cursorPosition = at + label.length
        root.lines.setQuantity(root.index, composed)
        quantity.forceActiveFocus()
    }
    function insertIntoCost(label: string) {
        const at = Math.min(cost.selectionStart, cost.selectionEnd)
        const composed = root.lines.keepCostText(root.lines.insertText(cost.text, cost.selectionStart, cost.selectionEnd, label))
        cost.text = composed
        cost.cursorPosition = Math.min(composed.length, at + label.length)
        root.lines.setUnitCostText(root.index, composed)
        cost.forceActiveFocus()
    }
    function chooseUnit() {
        if (!root.unitChoosable) return
        // The sheet takes the place of the typing: its bar goes.
        quantity.focus = false
        cost.focus = false
        modal.showSelectBottomSheet(root.lines.unitOptions(root.index), S.findByName, undefined, false,
                                    S.invActionsChangeMeasureUnit)
    }
    onQuantityTextChanged: if (!quantity.activeFocus) quantity.text = root.quantityText
    onCostTextChanged: if (!cost.activeFocus) cost.text = root.costText

    // The keys of the field being typed in, at the foot of the window.
    KeyboardShortcutAccessory {
        objectName: "lineShortcutBar"
        parent: T.Overlay.overlay
        keys: root.lines.shortcutKeys(root.focusedField)
        onTriggered: function (label) {
            if (root.focusedField === "quantity") root.insertIntoQuantity(label)
            else if (root.focusedField === "unitCost") root.insertIntoCost(label)
        }
    }

    Rectangle {
        id: card
        objectName: "lineCardFace"
        width: root.faceWidth
        height: content.height + 24
        radius: 12
        color: root.invalid ? Theme.negativeSurface : Theme.surfaceSubtle
        border.width: 1
        border.color: root.highlighted ? Theme.negative : Theme.rowBorder
        opacity: root.invalid ? 0.72 : 1
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Column {
            id: content
            x: 12
            y: 12
            width: card.width - 24
            spacing: 10

            Rectangle {
                objectName: "lineMissingBanner"
                visible: root.invalid
                width: content.width
                height: missing.implicitHeight + 16
                radius: 8
                color: "white"
                border.width: 1
                border.color: Theme.negativeOutline
                MaterialIcon { x: 8; y: 8; name: "error_outline"; size: 16; color: Theme.negative }
                Text {
                    id: missing
                    objectName: "lineMissingText"
                    x: 30
                    y: 8
                    width: parent.width - 38
                    text: root.missingText
                    wrapMode: Text.Wrap
                    color: Theme.negative
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                    font.weight: Font.Bold
                }
            }

            Item {
                width: content.width
                height: Math.max(28, heading.height, chipBox.height)
                Rectangle {
                    id: badge
                    width: 24
                    height: 24
                    radius: 12
                    color: root.invalid ? Theme.negative : Theme.primary
                    Text {
                        anchors.centerIn: parent
                        text: root.number
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelSmall
                        font.weight: Font.Bold
                    }
                }
                Column {
                    id: heading
                    x: badge.width + 8
                    width: parent.width - x - (chipBox.visible ? chipBox.width + 8 : 0)
                    spacing: 2
                    Text {
                        objectName: "lineName"
                        width: heading.width
                        text: root.name
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: root.invalid ? Theme.negative : Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        font.weight: Font.DemiBold
                    }
                    Row {
                        visible: root.sku.length > 0
                        spacing: 4
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "qr_code"; size: 12; color: Theme.hint }
                        Text {
                            width: Math.min(implicitWidth, heading.width - 16)
                            text: root.sku
                            elide: Text.ElideRight
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelSmall
                        }
                    }
                }
                Rectangle {
                    id: chipBox
                    objectName: "lineStockChip"
                    readonly property color tint: root.chip === "ok" ? Theme.positive : (root.chip === "short" ? Theme.shortage : Theme.statusNeutral)
                    property string kind: root.chip
                    visible: root.chip !== "none"
                    anchors.right: parent.right
                    width: chipRow.implicitWidth + 16
                    height: 24
                    radius: 12
                    color: Qt.rgba(chipBox.tint.r, chipBox.tint.g, chipBox.tint.b, 0.12)
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.chip === "ok" ? "check_circle" : (root.chip === "short" ? "warning_amber" : "help_outline")
                            size: 14
                            color: chipBox.tint
                        }
                        Text {
                            objectName: "lineStockChipText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.chip === "ok" ? "OK" : S.invStockInStock
                            color: chipBox.tint
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelSmall
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Rectangle { width: content.width; height: 1; color: Theme.chipBorder }

            Column {
                width: content.width
                spacing: 6
                visible: root.hasUnit
                LineFieldLabel { icon: "straighten"; label: S.invActionsChangeMeasureUnit }
                Rectangle {
                    id: unitBox
                    objectName: "lineUnit"
                    width: Math.min(content.width, unitRow.implicitWidth + 24)
                    height: 44
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: Theme.border
                    opacity: root.unitChoosable ? 1 : 0.7
                    Row {
                        id: unitRow
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            objectName: "lineUnitName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, content.width - 60)
                            text: root.unitName
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                        }
                        MaterialIcon {
                            objectName: "lineUnitArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.unitChoosable
                            name: "expand_more"
                            size: 16
                            color: Theme.text
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.chooseUnit()
                    }
                }
            }

            Row {
                id: fields
                width: content.width
                spacing: 12
                readonly property real share: (fields.width - fields.spacing) / 3
                Column {
                    width: fields.share
                    spacing: 6
                    LineFieldLabel { icon: "tag"; label: S.invStockQty }
                    Rectangle {
                        width: parent.width
                        height: 44
                        radius: 8
                        color: "white"
                        border.width: root.quantityOutlined ? 2 : 1
                        border.color: root.quantityOutlined ? Theme.shortage : (quantity.activeFocus ? Theme.primary : Theme.border)
                        TextInput {
                            id: quantity
                            objectName: "lineQuantity"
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
                            Component.onCompleted: quantity.text = root.quantityText
                            onTextEdited: {
                                var kept = root.lines.keepQuantityText(quantity.text)
                                if (kept !== quantity.text) quantity.text = kept
                                root.lines.setQuantity(root.index, kept)
                            }
                            onAccepted: quantity.focus = false
                            Keys.onEscapePressed: quantity.focus = false
                            Text {
                                anchors.fill: parent
                                visible: quantity.text.length === 0
                                text: "0"
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.hint
                                font: quantity.font
                            }
                        }
                    }
                }
                Column {
                    width: 2 * fields.share
                    spacing: 6
                    LineFieldLabel { icon: "payments"; label: S.invStockUnitCost }
                    Rectangle {
                        width: parent.width
                        height: 44
                        radius: 8
                        color: "white"
                        border.width: 1
                        border.color: cost.activeFocus ? Theme.primary : Theme.border
                        TextInput {
                            id: cost
                            objectName: "lineUnitCost"
                            anchors.left: parent.left
                            anchors.right: symbol.left
                            anchors.leftMargin: 8
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: TextInput.AlignHCenter
                            clip: true
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            Component.onCompleted: cost.text = root.costText
                            onTextEdited: {
                                var kept = root.lines.keepCostText(cost.text)
                                if (cost.text !== kept) {
                                    var at = cost.cursorPosition
                                    cost.text = kept
                                    cost.cursorPosition = Math.min(kept.length, at)
                                }
                                root.lines.setUnitCostText(root.index, kept)
                            }
                            // Leaving the field shows the cost as the line holds it.
                            onActiveFocusChanged: if (!cost.activeFocus) cost.text = root.costText
                            onAccepted: cost.focus = false
                            Keys.onEscapePressed: cost.focus = false
                            Text {
                                anchors.fill: parent
                                visible: cost.text.length === 0
                                text: S.invStockUnitCost
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                color: Theme.hint
                                font: cost.font
                            }
                        }
                        Text {
                            id: symbol
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.lines.currencySymbol
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                        }
                    }
                }
            }

            Row {
                objectName: "lineTotal"
                visible: root.showTotal
                anchors.right: parent.right
                spacing: 4
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "calculate"; size: 14; color: Theme.hint }
                Text {
                    objectName: "lineTotalFormula"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.totalFormula
                    color: Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
                Text {
                    objectName: "lineTotalText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.totalText
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                    font.weight: Font.Bold
                }
            }

            Rectangle {
                visible: root.hasStock
                width: content.width
                height: stock.height + 16
                radius: 8
                color: "white"
                TransactionQuantityWidget {
                    id: stock
                    x: 8
                    y: 8
                    width: parent.width - 16
                    inStockText: root.inStockText
                    requestedText: root.requestedText
                    lostText: root.lostText
                    defectiveText: root.defectiveText
                }
            }
        }
    }

    // A field's caption: a small grey icon and its text.
    component LineFieldLabel: Row {
        id: fieldLabel
        property string icon
        property string label
        spacing: 4
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: fieldLabel.icon; size: 14; color: Theme.hint }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: fieldLabel.label
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
}
