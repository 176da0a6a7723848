pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The money movements of an order, one card each: number, time, amount, tip, method and kind,
// the reader and card of a Finix payment; "Re - Print" of the card bill and "Adjust" of the tip.
BaseBottomSheet {
    id: sheet
    objectName: "transactionSheet"
    required property PosOrderViewModel history
    required property string orderId
    readonly property TransactionListViewModel model: list
    title: S.transactions
    TransactionListViewModel {
        id: list
        toasts: Toasts
        history: sheet.history
        smallDevice: sheet.smallDevice
        orderId: sheet.orderId
        onOpenTipSheet: function (transactionId, startText) {
            // Beside this sheet, in the item it is shown over: a sheet is no item and has no window of its own.
            const s = tipComponent.createObject(sheet.parent, { vm: list, transactionId: transactionId, startText: startText })
            s.finished.connect(function () { s.destroy() })
            s.show()
        }
    }
    Component { id: tipComponent; TipSheet {} }
    onOpened: list.start()
    content: Component {
        Item {
            width: sheet.width
            implicitHeight: sheet.smallDevice ? Math.min(column.implicitHeight + 32, sheet.screenHeight * 0.8 - 80) : sheet.height - 96
            Column {
                x: 24; y: 8
                width: sheet.width - 48
                spacing: 12
                visible: list.loading
                Repeater { model: 4; Skeleton { width: sheet.width - 48; height: 120; radius: 12 } }
            }
            MaterialIcon {
                objectName: "transactionsEmpty"
                anchors.centerIn: parent
                visible: list.empty
                size: 106
                name: "inbox"
                color: Theme.border
            }
            Flickable {
                anchors.fill: parent
                visible: !list.loading && !list.empty
                contentHeight: column.implicitHeight + 16
                clip: true
                Column {
                    id: column
                    x: 24; y: 8
                    width: sheet.width - 48
                    spacing: sheet.smallDevice ? 16 : 12
                    Repeater {
                        model: list.transactions
                        Rectangle {
                            id: card
                            required property transactionCardRow modelData
                            objectName: "transaction_" + card.modelData.id
                            width: column.width
                            height: cardColumn.implicitHeight + 24
                            radius: 12
                            color: Theme.surfaceMuted
                            opacity: card.modelData.adjusted ? 0.8 : 1
                            Column {
                                id: cardColumn
                                x: 16; y: 12
                                width: card.width - 32
                                spacing: 6
                                Row {
                                    spacing: 12
                                    Text { text: card.modelData.numberText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                                    Text { text: card.modelData.timeText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
                                }
                                Text { visible: card.modelData.processorText.length > 0; text: card.modelData.processorText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                                Flow {
                                    width: parent.width
                                    spacing: 16
                                    Text { text: card.modelData.amountText; color: Theme.primary; font.strikeout: card.modelData.adjusted; font.family: Theme.fontFamily; font.pixelSize: Theme.headlineSmall; font.weight: Font.Bold }
                                    Text { text: card.modelData.tipText; color: Theme.textSecondary; font.strikeout: card.modelData.adjusted; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                                    Text { text: S.method + ": " + card.modelData.methodText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                                    Text { text: S.type + ": "; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                                        Text { anchors.left: parent.right; text: card.modelData.typeText; color: Theme.toneInk(card.modelData.typeTone); font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge } }
                                }
                                Row {
                                    visible: card.modelData.canPrint || card.modelData.canAdjust
                                    spacing: 8
                                    topPadding: 8
                                    Rectangle {
                                        objectName: "transactionReprint"
                                        visible: card.modelData.canPrint
                                        width: reprintText.implicitWidth + 32; height: 44; radius: 10
                                        color: Theme.divider
                                        Text { id: reprintText; anchors.centerIn: parent; text: S.rePrint; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                                        MouseArea { anchors.fill: parent; onClicked: list.reprint(card.modelData.id) }
                                    }
                                    Rectangle {
                                        objectName: "transactionAdjust"
                                        visible: card.modelData.canAdjust
                                        width: adjustText.implicitWidth + 32; height: 44; radius: 10
                                        color: card.modelData.adjustEnabled ? Theme.primary : Theme.divider
                                        Text { id: adjustText; anchors.centerIn: parent; text: S.adjust; color: card.modelData.adjustEnabled ? "white" : Theme.unselected; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                                        MouseArea { anchors.fill: parent; enabled: card.modelData.adjustEnabled; onClicked: list.adjust(card.modelData.id) }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
