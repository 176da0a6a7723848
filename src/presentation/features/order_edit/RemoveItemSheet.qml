pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// How much of one loaded line is removed, how much of it goes back to stock, and why.
BaseBottomSheet {
    id: sheet
    objectName: "removeItemSheet"
    property string lineId
    readonly property RemoveItemViewModel model: vm
    title: S.confirmVoidItem
    RemoveItemViewModel {
        id: vm
        toasts: Toasts
        lineId: sheet.lineId
        onDone: sheet.close()
    }
    component Stepper: Column {
        id: stepper
        property string label
        property int value
        property string prefix
        signal propose(int value)
        spacing: 8
        Text { width: stepper.width; elide: Text.ElideRight; text: stepper.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
        Row {
            spacing: 8
            Rectangle { objectName: stepper.prefix + "Minus"; width: 48; height: 48; radius: 10; color: Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: "remove"; color: Theme.text }
                MouseArea { anchors.fill: parent; onClicked: stepper.propose(stepper.value - 1) } }
            Rectangle { width: stepper.width - 112; height: 48; radius: 10; border.width: 1; border.color: Theme.divider
                Text { objectName: stepper.prefix + "Value"; anchors.centerIn: parent; text: stepper.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold } }
            Rectangle { objectName: stepper.prefix + "Plus"; width: 48; height: 48; radius: 10; color: Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: "add"; color: Theme.text }
                MouseArea { anchors.fill: parent; onClicked: stepper.propose(stepper.value + 1) } }
        }
    }
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: 24
            spacing: 16
            readonly property real inner: sheet.width - 48
            Text { width: body.inner; text: vm.productName; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Grid {
                columns: sheet.smallDevice || !vm.offersStock ? 1 : 2
                columnSpacing: 16
                rowSpacing: 12
                Stepper {
                    id: quantityStepper
                    width: vm.offersStock && !sheet.smallDevice ? (body.inner - 16) / 2 : body.inner
                    prefix: "removeQty"
                    label: S.quantity
                    value: vm.quantity
                    Connections { target: quantityStepper; function onPropose(v: int) { vm.changeQuantity(v) } }
                }
                Stepper {
                    id: stockStepper
                    visible: vm.offersStock
                    width: !sheet.smallDevice ? (body.inner - 16) / 2 : body.inner
                    prefix: "removeStock"
                    label: S.returnStock
                    value: vm.stock
                    Connections { target: stockStepper; function onPropose(v: int) { vm.changeStock(v) } }
                }
            }
            // A tracked bundle: the stock goes back per tracked linked product.
            Text { visible: vm.linkedStock.length > 0; text: S.returnStock; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
            Repeater {
                model: vm.linkedStock
                Stepper {
                    id: linked
                    required property returnStockRow modelData
                    width: body.inner
                    prefix: "linkedStock_" + linked.modelData.group + "_" + linked.modelData.index
                    label: linked.modelData.groupName.length > 0 ? linked.modelData.groupName + " · " + linked.modelData.name : linked.modelData.name
                    value: linked.modelData.value
                    Connections { target: linked; function onPropose(v: int) { vm.changeLinkedStock(linked.modelData.group, linked.modelData.index, v) } }
                }
            }
            Text { text: S.cancelReason; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
            Repeater {
                model: vm.reasons
                Item {
                    id: reasonRow
                    required property voidReasonRow modelData
                    objectName: "reason_" + reasonRow.modelData.key
                    width: body.inner
                    height: 44
                    CheckBoxWidget { id: box; anchors.verticalCenter: parent.verticalCenter; value: reasonRow.modelData.selected; activeColor: Theme.primary; onChanged: vm.selectReason(reasonRow.modelData.key) }
                    Text { anchors { left: box.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
text: reasonRow.modelData.title; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                    MouseArea { anchors.fill: parent; onClicked: vm.selectReason(reasonRow.modelData.key) }
                }
            }
            Rectangle {
                visible: vm.otherSelected
                width: body.inner
                height: 96
                radius: 10
                border.width: 1
                border.color: Theme.divider
                TextEdit {
                    id: otherField
                    objectName: "reasonOther"
                    anchors.fill: parent
                    anchors.margins: 12
                    text: vm.otherText
                    wrapMode: TextEdit.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    onTextChanged: { if (otherField.text.length > 200) otherField.remove(200, otherField.text.length); vm.otherText = otherField.text }
                    Text { visible: otherField.text.length === 0; text: S.reasonHint; color: Theme.hint; font: otherField.font }
                }
            }
            Row {
                spacing: 12
                ButtonContainer { objectName: "removeCancel"; width: (body.inner - 12) / 2; text: S.cancel; textColor: Theme.text; backgroundColor: Theme.surfaceMuted; throttleTag: "removeCancel"; onPressed: sheet.close() }
                ButtonContainer { objectName: "removeConfirm"; width: (body.inner - 12) / 2; text: S.confirm; loading: vm.sending; throttleTag: "removeConfirm"; onPressed: vm.confirm() }
            }
        }
    }
}
