pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The sheet of a manager withdrawal or a purchase payout, approved by the manager whose check
// opened it: the amount (on the desktop four suggestions above the keypad), the reason and
// Confirm. A tap outside a field puts the keyboard away.
BaseBottomSheet {
    id: sheet
    objectName: "managerWithdrawSheet"
    required property QtObject modals
    property string managerId
    property string type: "manager_withdrawal"
    readonly property ManagerWithdrawSheetModel model: vm
    allowBottomInset: true
    title: vm.title
    height: smallDevice ? Math.min(screenHeight * 0.95, Math.max(screenHeight * 0.5, contentItem.implicitHeight)) : screenHeight

    ManagerWithdrawSheetModel {
        id: vm
        modals: sheet.modals
        toasts: Toasts
        managerId: sheet.managerId
        type: sheet.type
        amountText: keys.text
        onSucceeded: sheet.close()
    }
    NumericKeyboardController {
        id: keys
        isMoney: true
        Component.onCompleted: keys.useShopCurrencyKey()
    }

    content: Component {
        Item {
            id: body
            readonly property real pad: sheet.smallDevice ? 16 : 24
            width: sheet.width
            implicitHeight: column.implicitHeight + 16
            MouseArea { anchors.fill: parent; onPressed: function (mouse) { body.forceActiveFocus(); mouse.accepted = false } }
            Column {
                id: column
                x: body.pad
                width: body.width - 2 * body.pad
                spacing: sheet.smallDevice ? 10 : 16
                Text {
                    text: vm.amountHeading
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                }
                CustomTextField {
                    objectName: "withdrawAmount"
                    width: column.width
                    text: keys.text
                    hintText: "0"
                    errorText: vm.amountError
                    Item {
                        objectName: "withdrawAmountClear"
                        anchors.right: parent.right
                        y: 4
                        width: 48; height: 48
                        MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.textSecondary }
                        MouseArea { anchors.fill: parent; onClicked: keys.text = "" }
                    }
                }
                Row {
                    id: suggestions
                    visible: !sheet.smallDevice
                    width: column.width
                    spacing: 12
                    Repeater {
                        model: vm.suggestions
                        Rectangle {
                            id: suggestion
                            required property shiftMgmSuggestion modelData
                            required property int index
                            objectName: "withdrawSuggestion_" + suggestion.index
                            width: (suggestions.width - 3 * suggestions.spacing) / 4
                            height: 48
                            radius: 10
                            color: "white"
                            border.width: 1
                            border.color: Theme.primary
                            Text {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: suggestion.modelData.text
                                color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                            }
                            MouseArea { anchors.fill: parent; onClicked: keys.text = suggestion.modelData.fieldText }
                        }
                    }
                }
                CustomNumericKeyboard { objectName: "withdrawKeypad"; width: column.width; controller: keys }
                Text {
                    text: vm.reasonHeading
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                }
                Column {
                    width: column.width
                    spacing: 6
                    Text {
                        text: S.reason
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                    CustomTextFormField {
                        id: reasonField
                        objectName: "withdrawReason"
                        width: parent.width
                        implicitHeight: 48
                        hintText: S.reasonHint
                        border.color: vm.reasonError.length > 0 ? Theme.error : (reasonField.textInput.activeFocus ? Theme.primary : Theme.border)
                    }
                    Connections {
                        target: reasonField
                        function onChanged(text: string) { vm.reason = text }
                    }
                    Text {
                        objectName: "withdrawReasonError"
                        visible: vm.reasonError.length > 0
                        text: vm.reasonError
                        color: Theme.error; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
                    }
                }
                ButtonContainer {
                    objectName: "withdrawConfirm"
                    width: column.width
                    text: S.confirm
                    disabled: !vm.canConfirm
                    throttleTag: "managerWithdrawConfirm"
                    onPressed: vm.confirm()
                }
            }
        }
    }
}
