pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Payment
import Pos.Shell
// The payment summary card: every amount of the payment, "Confirm" and "Quick Split". The card
// only lays out what its view model says.
Rectangle {
    id: card
    objectName: "paymentSummaryCard"
    required property PaymentSummaryViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    color: "white"
    radius: card.small ? 0 : 16
    implicitWidth: 360
    implicitHeight: 640

    Column {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        // A gift-card sale on a small device starts with the buyer.
        Column {
            objectName: "customerBlock"
            visible: card.small && card.vm.isGiftCardSale
            width: parent.width
            spacing: 6
            Text {
                text: card.vm.texts.customerInformation
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.bold: true
                color: Theme.text
            }
            CustomerLine { width: parent.width; label: card.vm.texts.name; value: card.vm.customerName }
            CustomerLine { width: parent.width; label: card.vm.texts.email; value: card.vm.customerEmail }
            CustomerLine { width: parent.width; label: card.vm.texts.phone; value: card.vm.customerPhone }
        }
        Text {
            objectName: "summaryTitle"
            width: parent.width
            text: card.vm.texts.title
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.bold: true
            color: Theme.text
        }
    }

    Flickable {
        id: amounts
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: buttons.top; margins: 16 }
        clip: true
        contentHeight: rowsColumn.height
        Column {
            id: rowsColumn
            width: amounts.width
            spacing: 10
            Repeater {
                model: card.vm.rows
                delegate: Item {
                    id: amountRow
                    required property paymentSummaryRow modelData
                    objectName: "summaryRow_" + amountRow.modelData.key
                    width: rowsColumn.width
                    height: Math.max(label.implicitHeight, value.implicitHeight)
                    readonly property color tone: amountRow.modelData.tone === "discount" ? Theme.paidTone
                                                 : amountRow.modelData.tone === "warning" ? Theme.warning : Theme.text
                    Text {
                        id: label
                        objectName: "summaryLabel_" + amountRow.modelData.key
                        anchors { left: parent.left; right: value.left; rightMargin: 8 }
                        text: amountRow.modelData.label
                        wrapMode: Text.WordWrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        font.bold: amountRow.modelData.key === "total" || amountRow.modelData.key === "balance"
                        color: amountRow.modelData.tone === "plain" ? Theme.text : amountRow.tone
                    }
                    Text {
                        id: value
                        objectName: "summaryAmount_" + amountRow.modelData.key
                        anchors.right: parent.right
                        text: amountRow.modelData.amount
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        font.bold: label.font.bold
                        color: amountRow.tone
                    }
                }
            }
            Rectangle {
                objectName: "changeBox"
                width: rowsColumn.width
                height: 52
                radius: 10
                color: Theme.surfaceMuted
                Text {
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter; right: changeValue.left; rightMargin: 8 }
                    text: card.vm.texts.change
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    id: changeValue
                    objectName: "changeAmount"
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: card.vm.changeAmount
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    color: Theme.primary
                }
            }
        }
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 56
        spacing: 12
        readonly property int count: card.vm.quickSplitVisible ? 2 : 1
        Button {
            id: confirmButton
            objectName: "payment-button-container"
            width: (buttons.width - buttons.spacing * (buttons.count - 1)) / buttons.count
            height: buttons.height
            enabled: card.vm.confirmEnabled && !card.vm.busy
            text: card.vm.texts.confirm
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.bold: true
            onClicked: card.vm.confirm()
            contentItem: Item {
                Text {
                    anchors.centerIn: parent
                    visible: !card.vm.busy
                    text: confirmButton.text
                    font: confirmButton.font
                    color: confirmButton.enabled ? "white" : Theme.disabledText
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: card.vm.busy
                    visible: card.vm.busy
                }
            }
            background: Rectangle { radius: 12; color: confirmButton.enabled ? Theme.primary : Theme.divider }
        }
        Button {
            id: quickSplitButton
            objectName: "quick-split-button-container"
            visible: card.vm.quickSplitVisible
            width: confirmButton.width
            height: buttons.height
            enabled: !card.vm.busy
            text: card.vm.texts.quickSplit
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.bold: true
            onClicked: card.vm.quickSplit()
            contentItem: Text {
                text: quickSplitButton.text
                font: quickSplitButton.font
                color: Theme.primary
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { radius: 12; color: "white"; border.width: 1.5; border.color: Theme.primary }
        }
    }

    // One line of the customer's details: the label, then the value at the end.
    component CustomerLine: Row {
        id: customerLine
        property string label
        property string value
        spacing: 8
        Text {
            width: customerLine.width * 0.35
            text: customerLine.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            color: Theme.hint
        }
        Text {
            width: customerLine.width * 0.65 - 8
            text: customerLine.value
            maximumLineCount: 2
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            color: Theme.text
        }
    }
}
