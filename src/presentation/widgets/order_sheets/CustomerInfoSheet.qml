pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The customer of a sale: name and phone number, both optional. Confirm checks the phone and
// reports the customer (none when both are empty), then closes.
BaseBottomSheet {
    id: sheet
    objectName: "customerInfoSheet"
    property string prefix: "customerInfo"
    signal confirmed(bool has, string name, string phone)
    title: S.addCustomerInfo
    CustomerInfoViewModel {
        id: vm
        onConfirmed: (has, name, phone) => { sheet.confirmed(has, name, phone); sheet.close() }
    }
    MaskedTextController { id: phoneMask }
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: sheet.smallDevice ? 16 : 24
            spacing: 16
            readonly property real inner: sheet.width - 2 * body.padding
            SingleTextField {
                id: nameField
                objectName: sheet.prefix + "Name"
                width: body.inner
                name: "name"
                isRequired: false
                label: S.customerName
                placeholder: S.customerNameHint
                inputMethodHints: Qt.ImhNone
                onSubmitted: phoneField.textInput.forceActiveFocus()
            }
            SingleTextField {
                id: phoneField
                objectName: sheet.prefix + "Phone"
                width: body.inner
                name: "phone"
                isRequired: false
                label: S.customerPhone
                placeholder: S.loginUserNameHint
                controller: phoneMask
                inputMethodHints: Qt.ImhDigitsOnly
            }
            Text {
                objectName: sheet.prefix + "PhoneError"
                visible: vm.phoneError.length > 0
                text: vm.phoneError
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
            ButtonContainer {
                objectName: sheet.prefix + "Confirm"
                width: body.inner
                height: 48
                text: S.confirm
                throttleTag: sheet.prefix + "Confirm"
                onPressed: vm.confirm(nameField.value, phoneField.value)
            }
        }
    }
}
