pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// A manual discount on the whole sale: reason, value (percent or amount) on the keypad or a quick
// percentage, Confirm. Closes with true once the discount is made and chosen.
BaseBottomSheet {
    id: sheet
    objectName: "createDiscountSheet"
    property string managerId
    readonly property CreateDiscountViewModel model: vm
    title: S.createDiscount
    CreateDiscountViewModel { id: vm; managerId: sheet.managerId; toasts: Toasts; onDone: sheet.closeWith(true) }
    NumericKeyboardController {
        id: keys
        text: vm.valueText
        functionKey: vm.functionKey
        isMoney: vm.money
    }
    // What the keypad typed goes to the view model, which may empty it (a type change).
    property string typed: keys.text
    onTypedChanged: vm.valueText = sheet.typed
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            spacing: 12
            readonly property real inner: sheet.width - 2 * body.padding
            Text { text: S.reason; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
            CustomTextFormField {
                objectName: "discountReason"
                width: body.inner
                height: 48
                hintText: S.reasonHint
                clearButton: false
                onChanged: (text) => { vm.reason = text }
            }
            Item {
                width: body.inner
                height: Math.max(valueField.height, typeSwitch.height)
                CustomTextField {
                    id: valueField
                    objectName: "discountValue"
                    width: parent.width
                    text: vm.valueText
                    hintText: "0"
                }
                PercentAmountSwitch {
                    id: typeSwitch
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: valueField.verticalCenter }
                    percent: vm.percent
                    currencySymbol: vm.currencySymbol
                    onChosen: (percent) => vm.setType(percent)
                }
            }
            Row {
                spacing: 8
                Repeater {
                    model: vm.suggestions
                    Rectangle {
                        id: quick
                        required property string modelData
                        required property int index
                        objectName: "quickPercent_" + quick.index
                        width: (body.inner - 24) / 4
                        height: 44
                        radius: 8
                        color: Theme.surfaceMuted
                        Text { anchors.centerIn: parent; text: quick.modelData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        MouseArea { anchors.fill: parent; onClicked: vm.suggest(quick.index) }
                    }
                }
            }
            CustomNumericKeyboard { width: body.inner; controller: keys }
            ButtonContainer {
                objectName: "createDiscountConfirm"
                width: body.inner
                height: 48
                text: S.confirm
                throttleTag: "createDiscountConfirm"
                onPressed: vm.confirm()
            }
        }
    }
}
