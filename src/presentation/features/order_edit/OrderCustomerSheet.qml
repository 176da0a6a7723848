pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// The customer of a to-go edit that has none: a name and a phone number; Confirm puts them on
// the edit and the interrupted save goes on.
BaseBottomSheet {
    id: sheet
    objectName: "editCustomerSheet"
    required property OrderEditViewModel vm
    title: S.addCustomerInfo
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: 24
            spacing: 16
            CustomTextFormField { id: nameField; objectName: "editCustomerName"; width: sheet.width - 48; hintText: S.customerName; clearButton: true }
            CustomTextFormField { id: phoneField; objectName: "editCustomerPhone"; width: sheet.width - 48; hintText: S.phone; clearButton: true }
            ButtonContainer {
                objectName: "editCustomerConfirm"
                width: sheet.width - 48
                text: S.confirm
                disabled: nameField.text.trim().length === 0
                throttleTag: "editCustomerConfirm"
                onPressed: { sheet.vm.enterCustomer(nameField.text, phoneField.text); sheet.close() }
            }
        }
    }
}
