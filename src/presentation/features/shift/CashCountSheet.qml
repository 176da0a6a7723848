pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The cash-count sheet: the counted cash on the keypad, the shift's net cash and the over or
// short between them, a reason and Confirm. A recorded count closes the sheet.
BaseBottomSheet {
    id: sheet
    objectName: "cashCountSheet"
    required property QtObject cubit
    allowBottomInset: false
    title: S.cashCount
    height: smallDevice ? Math.min(screenHeight * 0.9, Math.max(screenHeight * 0.5, contentItem.implicitHeight)) : screenHeight

    CashCountSheetModel {
        id: vm
        cubit: sheet.cubit
        toasts: Toasts
        amountText: keys.text
        onSucceeded: sheet.close()
    }
    NumericKeyboardController {
        id: keys
        isMoney: true
        Component.onCompleted: {
            keys.useShopCurrencyKey()
            keys.text = "0.00"
        }
    }

    content: Component {
        Column {
            id: body
            readonly property real inner: sheet.width - 2 * body.padding
            readonly property int rowSize: sheet.smallDevice ? Theme.bodyLarge : Theme.titleMedium
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            topPadding: 0
            spacing: sheet.smallDevice ? 10 : 16
            CustomTextField {
                objectName: "cashCountAmount"
                width: body.inner
                text: keys.text
                Item {
                    objectName: "cashCountClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48; height: 48
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.textSecondary }
                    MouseArea { anchors.fill: parent; onClicked: keys.text = "0.00" }
                }
            }
            Item {
                width: body.inner
                height: netLabel.implicitHeight
                Text {
                    id: netLabel
                    width: parent.width * 0.5
                    elide: Text.ElideRight
                    text: S.netCash
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: body.rowSize
                }
                Text {
                    objectName: "cashCountNetCash"
                    anchors.right: parent.right
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: vm.netCashText
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: body.rowSize; font.weight: Font.DemiBold
                }
            }
            Item {
                width: body.inner
                height: diffLabel.implicitHeight
                Text {
                    id: diffLabel
                    objectName: "cashCountDifferenceLabel"
                    width: parent.width * 0.5
                    elide: Text.ElideRight
                    text: vm.differenceLabel
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: body.rowSize
                }
                Text {
                    objectName: "cashCountDifference"
                    anchors.right: parent.right
                    width: parent.width * 0.5
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: vm.differenceText
                    color: vm.differenceKind === "short" ? Theme.error : (vm.differenceKind === "over" ? Theme.balanced : Theme.text)
                    font.family: Theme.fontFamily; font.pixelSize: body.rowSize; font.weight: Font.DemiBold
                }
            }
            Column {
                width: body.inner
                spacing: 6
                Text {
                    text: S.reason
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                }
                CustomTextFormField {
                    id: reasonField
                    objectName: "cashCountReason"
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
                    objectName: "cashCountReasonError"
                    visible: vm.reasonError.length > 0
                    text: vm.reasonError
                    color: Theme.error; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
                }
            }
            CustomNumericKeyboard { width: body.inner; controller: keys }
            ButtonContainer {
                objectName: "cashCountConfirm"
                width: body.inner
                text: S.confirm
                disabled: !vm.canConfirm && !vm.busy
                loading: vm.busy
                throttleTag: "cashCountConfirm"
                onPressed: vm.confirm()
            }
        }
    }
}
