pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The cash-safe sheet: a deposit into the shop's safe or a withdrawal from it, approved by the
// manager whose check opened it. The reason (three chips; "Other" asks for a text) beside the
// amount on the desktop, above it on a phone; the amount on the keypad of the shop currency.
BaseBottomSheet {
    id: sheet
    objectName: "cashSafeSheet"
    required property QtObject cubit
    property string managerId
    property string direction: "deposits"
    readonly property CashSafeSheetModel model: vm
    allowBottomInset: false
    title: vm.title
    height: smallDevice ? Math.min(screenHeight * 0.95, Math.max(screenHeight * 0.5, contentItem.implicitHeight)) : screenHeight

    CashSafeSheetModel {
        id: vm
        cubit: sheet.cubit
        toasts: Toasts
        managerId: sheet.managerId
        direction: sheet.direction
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
        Item {
            id: body
            readonly property real pad: sheet.smallDevice ? 16 : 24
            readonly property real columnWidth: sheet.smallDevice ? grid.width : (grid.width - grid.columnSpacing) / 2
            width: sheet.width
            implicitHeight: grid.implicitHeight + 16
            Grid {
                id: grid
                x: body.pad
                width: body.width - 2 * body.pad
                columns: sheet.smallDevice ? 1 : 2
                columnSpacing: 24
                rowSpacing: 16
                Column {
                    id: reasonBlock
                    width: body.columnWidth
                    spacing: 12
                    Text {
                        text: S.cashSafeSelectReason
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                    }
                    Flickable {
                        width: reasonBlock.width
                        height: 48
                        contentWidth: chips.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        Row {
                            id: chips
                            spacing: 8
                            Repeater {
                                model: vm.reasons
                                Rectangle {
                                    id: chip
                                    required property shiftMgmChoice modelData
                                    objectName: "cashSafeReason_" + chip.modelData.key
                                    height: 44
                                    width: chipText.implicitWidth + (sheet.smallDevice ? 20 : 32)
                                    radius: 22
                                    color: chip.modelData.selected ? Theme.primary : "white"
                                    border.width: 1
                                    border.color: chip.modelData.selected ? Theme.primary : Theme.border
                                    Text {
                                        id: chipText
                                        anchors.centerIn: parent
                                        text: chip.modelData.label
                                        color: chip.modelData.selected ? "white" : Theme.text
                                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: vm.selectReason(chip.modelData.key) }
                                }
                            }
                        }
                    }
                    Text {
                        visible: vm.otherSelected
                        text: S.cashSafeReasonDescription
                        color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    }
                    Column {
                        visible: vm.otherSelected
                        width: reasonBlock.width
                        spacing: 6
                        Text {
                            text: S.reason
                            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                        }
                        CustomTextFormField {
                            id: reasonField
                            objectName: "cashSafeOtherReason"
                            width: parent.width
                            implicitHeight: 48
                            hintText: S.reasonHint
                            border.color: vm.reasonError.length > 0 ? Theme.error : (reasonField.textInput.activeFocus ? Theme.primary : Theme.border)
                        }
                        Connections {
                            target: reasonField
                            function onChanged(text: string) { vm.otherReason = text }
                        }
                        Text {
                            objectName: "cashSafeReasonError"
                            visible: vm.reasonError.length > 0
                            text: vm.reasonError
                            color: Theme.error; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium
                        }
                    }
                }
                Column {
                    id: amountBlock
                    width: body.columnWidth
                    spacing: 12
                    Text {
                        text: vm.amountHeading
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                    }
                    CustomTextField {
                        objectName: "cashSafeAmount"
                        width: amountBlock.width
                        text: keys.text
                        errorText: vm.amountError
                        Item {
                            objectName: "cashSafeAmountClear"
                            anchors.right: parent.right
                            y: 4
                            width: 48; height: 48
                            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.textSecondary }
                            MouseArea { anchors.fill: parent; onClicked: keys.text = "" }
                        }
                    }
                    CustomNumericKeyboard { objectName: "cashSafeKeypad"; width: amountBlock.width; controller: keys }
                    ButtonContainer {
                        objectName: "cashSafeConfirm"
                        width: amountBlock.width
                        text: S.confirm
                        disabled: !vm.canConfirm
                        throttleTag: "cashSafeConfirm"
                        onPressed: vm.confirm()
                    }
                }
            }
        }
    }
}
