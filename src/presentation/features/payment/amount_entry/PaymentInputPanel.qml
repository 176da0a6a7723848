pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// Tablets: the cash received and the tip, the quick cash notes (or the tip percentages while
// the tip is typed) and the keypad that types into the active field.
Rectangle {
    id: panel
    objectName: "paymentInputPanel"
    required property PaymentAmountEntryViewModel vm
    color: "white"
    radius: 16
    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: 20; y: 20
            width: panel.width - 40
            spacing: 16
            Row {
                id: fields
                width: parent.width
                spacing: 16
                readonly property real cell: panel.vm.showTip ? (width - spacing) / 2 : width
                PaymentAmountField {
                    objectName: "receivedField"
                    width: fields.cell
                    label: panel.vm.texts.received
                    text: panel.vm.receivedText
                    active: !panel.vm.tipActive
                    errorText: panel.vm.receivedInvalid ? panel.vm.texts.amountInvalid : ""
                    onActivated: panel.vm.focusReceived()
                    onCleared: panel.vm.clearReceived()
                }
                PaymentAmountField {
                    objectName: "tipField"
                    visible: panel.vm.showTip
                    width: fields.cell
                    label: panel.vm.texts.tip
                    text: panel.vm.tipText
                    active: panel.vm.tipActive
                    onActivated: panel.vm.focusTip()
                    onCleared: panel.vm.clearTip()
                }
            }
            QuickCashRows {
                id: quickCash
                visible: panel.vm.showQuickCash
                width: parent.width
                notes: panel.vm.quickCash
                Connections { target: quickCash; function onPicked(index: int) { panel.vm.tapQuickCash(index) } }
            }
            Row {
                id: tips
                visible: !panel.vm.showQuickCash
                width: parent.width
                spacing: 10
                Repeater {
                    model: panel.vm.tipSuggestions
                    PaymentSuggestionButton {
                        id: tipButton
                        required property paymentChoiceChip modelData
                        required property int index
                        objectName: "tipSuggestion_" + tipButton.index
                        width: (tips.width - tips.spacing * (panel.vm.tipSuggestions.length - 1)) / Math.max(1, panel.vm.tipSuggestions.length)
                        height: 64
                        label: tipButton.modelData.label
                        detail: tipButton.modelData.amount
                        onTapped: panel.vm.tapTipSuggestion(tipButton.index)
                    }
                }
            }
            CustomNumericKeyboard {
                objectName: "paymentKeypad"
                width: parent.width
                keyHeight: 60
                keyColor: Theme.surfaceSubtle
                controller: NumericKeyboardController {
                    isMoney: true
                    functionKey: panel.vm.functionKey
                    text: panel.vm.activeText
                    id: panelKeys
                }
            }
            // Only the cashier's keys go back to the view model, not its own text coming in.
            Connections {
                target: panelKeys
                function onTextChanged() { if (panelKeys.text !== panel.vm.activeText) panel.vm.keypadTyped(panelKeys.text) }
            }
        }
    }
}
