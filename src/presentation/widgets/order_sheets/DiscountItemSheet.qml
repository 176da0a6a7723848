pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// A manual unit price for one cart line: the new price or the discount, each following the other;
// the keypad writes into the field last tapped, whose outline stays marked.
BaseBottomSheet {
    id: sheet
    objectName: "discountItemSheet"
    property string managerId
    property string lineUuid
    readonly property DiscountItemViewModel model: vm
    title: S.createDiscountItem
    DiscountItemViewModel { id: vm; managerId: sheet.managerId; lineUuid: sheet.lineUuid; toasts: Toasts; onDone: sheet.closeWith(true) }
    NumericKeyboardController {
        id: keys
        text: vm.discountTarget ? vm.discountText : vm.newPriceText
        functionKey: vm.functionKey
        isMoney: vm.money
    }
    // What the keypad typed goes to the field it targets; the other one follows in the view model.
    property string typed: keys.text
    onTypedChanged: {
        if (vm.discountTarget) vm.discountText = sheet.typed
        else vm.newPriceText = sheet.typed
    }
    component Target: Rectangle {
        id: frame
        property bool target: false
        property string text
        property string hint
        signal tapped()
        height: field.height
        radius: 8
        color: "transparent"
        border.width: frame.target ? 4 : 2
        border.color: frame.target ? Theme.primary : Theme.divider
        CustomTextField { id: field; width: parent.width; text: frame.text; hintText: frame.hint; border.width: 0; color: "transparent" }
        MouseArea { anchors.fill: parent; onClicked: frame.tapped() }
    }
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            spacing: 12
            readonly property real inner: sheet.width - 2 * body.padding
            Text { width: body.inner; text: vm.lineName; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Target {
                objectName: "itemNewPrice"
                width: body.inner
                target: !vm.discountTarget
                text: vm.newPriceText
                hint: S.newPrice
                onTapped: vm.discountTarget = false
            }
            Item {
                width: body.inner
                height: discountField.height
                Target {
                    id: discountField
                    objectName: "itemDiscount"
                    width: parent.width
                    target: vm.discountTarget
                    text: vm.discountText
                    hint: S.discount
                    onTapped: vm.discountTarget = true
                }
                PercentAmountSwitch {
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    percent: vm.percent
                    currencySymbol: vm.currencySymbol
                    onChosen: (percent) => vm.setType(percent)
                }
            }
            CustomNumericKeyboard { width: body.inner; controller: keys }
            ButtonContainer {
                objectName: "discountItemConfirm"
                width: body.inner
                height: 48
                text: S.confirm
                throttleTag: "discountItemConfirm"
                onPressed: vm.confirm()
            }
        }
    }
}
