pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// Small devices: the sheet of one amount (the cash received or the tip): the field, its
// suggestion, the keypad and "Done" (off while the cash typed is short).
BaseBottomSheet {
    id: sheet
    objectName: "paymentInputSheet"
    required property PaymentAmountEntryViewModel vm
    title: sheet.vm.sheetTitle
    height: Math.min(screenHeight * 0.8, implicitHeight)
    onClosed: sheet.vm.closeSheet()
    Connections {
        target: sheet.vm
        function onChanged() {
            if (sheet.vm.sheetOpen && !sheet.visible) sheet.show()
            else if (!sheet.vm.sheetOpen && sheet.visible) sheet.close()
        }
    }
    content: Component {
        // The slot gives its item the sheet's width; the margins lie inside it.
        Item {
            implicitHeight: body.implicitHeight + 16
            Column {
                id: body
                x: 16
                width: parent.width - 32
                spacing: 12
                PaymentAmountField {
                    objectName: "sheetField"
                    width: parent.width
                    text: sheet.vm.sheetText
                    errorText: sheet.vm.sheetInvalid ? sheet.vm.texts.amountInvalid : ""
                    onCleared: sheet.vm.clearSheet()
                }
                Row {
                    id: suggestions
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: sheet.vm.sheetSuggestions
                        PaymentSuggestionButton {
                            id: suggestion
                            required property paymentChoiceChip modelData
                            required property int index
                            objectName: "sheetSuggestion_" + suggestion.index
                            width: (suggestions.width - suggestions.spacing * (sheet.vm.sheetSuggestions.length - 1)) / Math.max(1, sheet.vm.sheetSuggestions.length)
                            height: suggestion.modelData.amount.length > 0 ? 60 : 48
                            label: suggestion.modelData.label
                            detail: suggestion.modelData.amount
                            onTapped: sheet.vm.tapSheetSuggestion(suggestion.index)
                        }
                    }
                }
                CustomNumericKeyboard {
                    objectName: "sheetKeypad"
                    width: parent.width
                    controller: NumericKeyboardController {
                        isMoney: true
                        functionKey: sheet.vm.functionKey
                        text: sheet.vm.sheetText
                        id: sheetKeys
                    }
                }
                Connections {
                    target: sheetKeys
                    function onTextChanged() { if (sheetKeys.text !== sheet.vm.sheetText) sheet.vm.sheetTyped(sheetKeys.text) }
                }
                ButtonContainer {
                    objectName: "sheetDone"
                    throttleTag: "sheetDone"
                    width: parent.width
                    implicitHeight: AppConstants.kIconButtonSize
                    text: sheet.vm.texts.done
                    disabled: sheet.vm.sheetInvalid
                    onPressed: sheet.vm.sheetDone()
                }
            }
        }
    }
}
