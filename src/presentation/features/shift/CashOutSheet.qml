pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The pay-out sheet: a reason, an amount on the keypad (on the desktop also a suggested
// amount) and Confirm. A recorded pay-out closes the sheet and hands its amount in cents to
// succeeded(); a refused one leaves the sheet open with what was typed.
BaseBottomSheet {
    id: sheet
    objectName: "cashOutSheet"
    // The shift screen's holder.
    required property QtObject cubit
    signal succeeded(real cents)
    function moneyText(cents: real): string { return vm.moneyText(cents) }
    allowBottomInset: false
    title: vm.title
    height: smallDevice ? Math.min(screenHeight * 0.8, Math.max(screenHeight * 0.5, contentItem.implicitHeight)) : screenHeight

    CashOutSheetModel {
        id: vm
        cubit: sheet.cubit
        toasts: Toasts
        amountText: keys.text
        onSucceeded: function (cents) {
            sheet.close()
            sheet.succeeded(cents)
        }
    }
    NumericKeyboardController {
        id: keys
        isMoney: true
        Component.onCompleted: keys.useShopCurrencyKey()
    }

    content: Component {
        Column {
            id: body
            readonly property real inner: sheet.width - 2 * body.padding
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            topPadding: 0
            spacing: sheet.smallDevice ? 12 : 16
            Column {
                width: body.inner
                spacing: 6
                Text {
                    text: S.reason
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                }
                CustomTextFormField {
                    id: reasonField
                    objectName: "cashOutReason"
                    width: parent.width
                    implicitHeight: sheet.smallDevice ? 44 : 52
                    hintText: S.reasonHint
                    border.color: vm.reasonError.length > 0 ? Theme.error : (reasonField.textInput.activeFocus ? Theme.primary : Theme.border)
                }
                Connections {
                    target: reasonField
                    function onChanged(text: string) { vm.reason = text }
                }
                Text {
                    objectName: "cashOutReasonError"
                    visible: vm.reasonError.length > 0
                    text: vm.reasonError
                    color: Theme.error; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
                }
            }
            CustomTextField {
                objectName: "cashOutAmount"
                width: body.inner
                text: keys.text
                hintText: "0"
                errorText: vm.amountError
                Item {
                    objectName: "cashOutClear"
                    visible: keys.text.length > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 48; height: 48
                    anchors.topMargin: 4
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.textSecondary }
                    MouseArea { anchors.fill: parent; onClicked: keys.text = "" }
                }
            }
            Row {
                id: suggestionRow
                visible: !sheet.smallDevice
                width: body.inner
                spacing: 8
                Repeater {
                    model: vm.suggestions
                    Rectangle {
                        id: suggestion
                        required property shiftAmountSuggestion modelData
                        required property int index
                        objectName: "cashOutSuggestion_" + suggestion.index
                        width: (suggestionRow.width - 3 * suggestionRow.spacing) / 4
                        height: AppConstants.kIconButtonSize
                        radius: 8
                        color: Theme.surfaceMuted
                        border.width: 1
                        border.color: Theme.divider
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: suggestion.modelData.label
                            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                        }
                        MouseArea { anchors.fill: parent; onClicked: keys.text = suggestion.modelData.fieldText }
                    }
                }
            }
            CustomNumericKeyboard { width: body.inner; controller: keys }
            ButtonContainer {
                objectName: "cashOutConfirm"
                width: body.inner
                text: S.confirm
                disabled: !vm.canConfirm && !vm.busy
                loading: vm.busy
                throttleTag: "cashOutConfirm"
                onPressed: vm.confirm()
            }
        }
    }
}
