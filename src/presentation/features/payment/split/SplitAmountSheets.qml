pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The two sheets of a share: "Adjust amount" (the amount, "Equally" and "Remaining", the
// keypad) and "Cash Received" (the cash handed over, the quick cash notes, the keypad); each
// opens while its view model says so.
Item {
    id: sheets
    required property SplitPaymentViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    Connections {
        target: sheets.vm
        function onChanged() { sheets.sync() }
    }
    function sync() {
        sheets.place(amountSheet, sheets.vm.amountSheetOpen)
        sheets.place(cashSheet, sheets.vm.cashSheetOpen)
    }
    function place(popup: BaseBottomSheet, wanted: bool) {
        if (wanted && !popup.visible) popup.show()
        else if (!wanted && popup.visible) popup.close()
    }

    BaseBottomSheet {
        id: amountSheet
        objectName: "splitAmountSheet"
        title: sheets.vm.texts.adjustAmount
        height: sheets.small ? Math.min(screenHeight * 0.8, implicitHeight) : screenHeight
        onClosed: sheets.vm.closeAmount()
        content: Component {
            // The slot gives its item the sheet's width; the margins lie inside it.
            Item {
                implicitHeight: amountSheetColumn.implicitHeight
                Column {
                    id: amountSheetColumn
                    x: 16
                    width: parent.width - 32
                    spacing: 12
                    PaymentAmountField {
                        objectName: "splitAmountField"
                        width: parent.width
                        text: sheets.vm.amountText
                        onCleared: sheets.vm.amountTyped("")
                    }
                    Row {
                        id: choices
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: sheets.vm.amountSuggestions
                            PaymentSuggestionButton {
                                id: choice
                                required property paymentChoiceChip modelData
                                required property int index
                                objectName: "splitAmountSuggestion_" + choice.index
                                width: (choices.width - choices.spacing * (sheets.vm.amountSuggestions.length - 1)) / Math.max(1, sheets.vm.amountSuggestions.length)
                                height: 48
                                label: choice.modelData.label
                                onTapped: sheets.vm.tapAmountSuggestion(choice.index)
                            }
                        }
                    }
                    CustomNumericKeyboard {
                        objectName: "splitAmountKeypad"
                        width: parent.width
                        keyHeight: sheets.small ? 48 : 56
                        controller: NumericKeyboardController {
                            isMoney: true
                            functionKey: sheets.vm.functionKey
                            text: sheets.vm.amountText
                            id: amountKeys
                        }
                    }
                    Connections {
                        target: amountKeys
                        function onTextChanged() { if (amountKeys.text !== sheets.vm.amountText) sheets.vm.amountTyped(amountKeys.text) }
                    }
                    ButtonContainer {
                        objectName: "splitAmountConfirm"
                        throttleTag: "splitAmountConfirm"
                        width: parent.width
                        implicitHeight: AppConstants.kIconButtonSize
                        text: sheets.vm.texts.confirm
                        onPressed: sheets.vm.confirmAmount()
                    }
                }
            }
        }
    }

    BaseBottomSheet {
        id: cashSheet
        objectName: "splitCashSheet"
        title: sheets.vm.texts.cashReceived
        height: sheets.small ? Math.min(screenHeight * 0.9, implicitHeight) : screenHeight
        onClosed: sheets.vm.closeCash()
        content: Component {
            // The slot gives its item the sheet's width; the margins lie inside it.
            Item {
                implicitHeight: cashSheetColumn.implicitHeight
                Column {
                    id: cashSheetColumn
                    x: 16
                    width: parent.width - 32
                    spacing: 12
                    PaymentAmountField {
                        objectName: "splitCashField"
                        width: parent.width
                        text: sheets.vm.cashText
                        errorText: sheets.vm.cashInvalid ? sheets.vm.texts.amountInvalid : ""
                        onCleared: sheets.vm.cashTyped("")
                    }
                    QuickCashRows {
                        id: quickCash
                        width: parent.width
                        namePrefix: "splitCash"
                        notes: sheets.vm.cashSuggestions
                        Connections { target: quickCash; function onPicked(index: int) { sheets.vm.tapCash(index) } }
                    }
                    CustomNumericKeyboard {
                        objectName: "splitCashKeypad"
                        width: parent.width
                        keyHeight: sheets.small ? 48 : 56
                        controller: NumericKeyboardController {
                            isMoney: true
                            functionKey: sheets.vm.functionKey
                            text: sheets.vm.cashText
                            id: cashKeys
                        }
                    }
                    Connections {
                        target: cashKeys
                        function onTextChanged() { if (cashKeys.text !== sheets.vm.cashText) sheets.vm.cashTyped(cashKeys.text) }
                    }
                    ButtonContainer {
                        objectName: "splitCashConfirm"
                        throttleTag: "splitCashConfirm"
                        width: parent.width
                        implicitHeight: AppConstants.kIconButtonSize
                        text: sheets.vm.texts.confirm
                        disabled: sheets.vm.cashInvalid
                        onPressed: sheets.vm.confirmCash()
                    }
                }
            }
        }
    }
}
