pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The customer form: "Create Customer" (empty) or "Customer" (the detail card over the filled
// form). A refused save keeps what was typed; a saved one closes the sheet.
BaseBottomSheet {
    id: sheet
    objectName: "customerFormSheet"
    property CustomerListViewModel list
    property string customerId
    readonly property bool small: AppHandler.isSmallDevice
    title: sheet.customerId.length > 0 ? S.customer : S.createCustomer
    readonly property CustomerFormViewModel model: form
    CustomerFormViewModel { id: form; toasts: Toasts; list: sheet.list; customerId: sheet.customerId; onSaved: sheet.closeWith(true) }
    MaskedTextController { id: phoneMask }
    Component.onCompleted: phoneMask.text = form.phone

    content: Component {
        Item {
            width: sheet.width
            implicitHeight: sheet.screenHeight * 0.85 - 80
            Flickable {
                id: scroller
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; leftMargin: 24; rightMargin: 24 }
                contentHeight: fields.height + 16
                clip: true
                Column {
                    id: fields
                    width: scroller.width
                    spacing: 16
                    Rectangle {
                        objectName: "customerCard"
                        visible: form.editMode
                        width: parent.width
                        height: sheet.small ? 76 : 100
                        radius: 12
                        color: Theme.surfaceMuted
                        Rectangle {
                            id: avatar
                            width: sheet.small ? 56 : 76; height: width; radius: 12
                            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            color: "white"
                            Text { anchors.centerIn: parent; text: form.initials; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.headlineSmall; font.weight: Font.Bold }
                        }
                        Column {
                            anchors { left: avatar.right; leftMargin: 16; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            spacing: 4
                            Text { width: parent.width; text: form.name; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                            Text { width: parent.width; text: form.contact; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                        }
                    }
                    component FieldBox: Column {
                        id: box
                        property string label
                        property bool required: false
                        property string error
                        default property alias input: frame.data
                        spacing: 4
                        Text { text: box.label + (box.required ? " *" : ""); color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
                        Rectangle {
                            id: frame
                            width: box.width
                            height: 48
                            radius: 8
                            color: box.enabled ? "white" : Theme.surfaceMuted
                            border.width: 1
                            border.color: box.error.length > 0 ? Theme.error : Theme.border
                        }
                        Text { visible: box.error.length > 0; width: box.width; text: box.error; wrapMode: Text.Wrap; color: Theme.error; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                    }
                    component Input: TextInput {
                        id: input
                        property string hint
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        color: input.enabled ? Theme.text : Theme.hint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        Text { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; visible: input.text.length === 0; text: input.hint; color: Theme.hint; font: input.font; elide: Text.ElideRight }
                    }
                    Grid {
                        width: parent.width
                        columns: sheet.small ? 1 : 2
                        columnSpacing: 16
                        rowSpacing: 12
                        readonly property real cell: sheet.small ? width : (width - 16) / 2
                        id: pairs
                        FieldBox {
                            width: pairs.cell; label: S.email; required: true; error: form.emailError; enabled: form.enableForm
                            Input { objectName: "formEmail"; hint: S.customerEmailHint; text: form.email; enabled: form.enableForm; inputMethodHints: Qt.ImhEmailCharactersOnly; onTextEdited: form.setField("email", text) }
                        }
                        FieldBox {
                            width: pairs.cell; label: S.phone; required: true; error: form.phoneNumberError; enabled: form.phoneEnabled
                            Input {
                                objectName: "formPhone"
                                hint: S.customerPhoneHint
                                text: phoneMask.text
                                enabled: form.phoneEnabled
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onTextEdited: { phoneMask.text = text; if (text !== phoneMask.text) text = phoneMask.text; cursorPosition = length; form.setField("phoneNumber", phoneMask.text) }
                            }
                        }
                        FieldBox {
                            width: pairs.cell; label: S.customerFirstName; required: true; error: form.firstNameError; enabled: form.enableForm
                            Input { objectName: "formFirstName"; hint: S.customerFirstNameHint; text: form.firstName; maximumLength: 50; enabled: form.enableForm; onTextEdited: form.setField("firstName", text) }
                        }
                        FieldBox {
                            width: pairs.cell; label: S.customerLastName; required: true; error: form.lastNameError; enabled: form.enableForm
                            Input { objectName: "formLastName"; hint: S.customersLastNameHint; text: form.lastName; maximumLength: 50; enabled: form.enableForm; onTextEdited: form.setField("lastName", text) }
                        }
                        Column {
                            width: pairs.cell
                            spacing: 4
                            Text { text: S.customerDob; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
                            DateTimeField {
                                id: dobField
                                objectName: "formDob"
                                width: pairs.cell
                                name: "dob"
                                enabled: form.enableForm
                                value: form.dob
                                placeholder: S.customerDobHint
                                lastDate: new Date()
                                Connections { target: dobField; function onChanged(value: var) { form.setDob(value) } }
                            }
                        }
                        Column {
                            width: pairs.cell
                            spacing: 4
                            Text { text: S.customerGender; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
                            DropdownField {
                                id: genderField
                                objectName: "formGender"
                                width: pairs.cell
                                name: "gender"
                                enabled: form.enableForm
                                items: form.genders
                                value: form.gender
                                hint: S.customerGenderHint
                                Connections { target: genderField; function onChanged(value: var) { form.setGender(value) } }
                            }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        Text { text: S.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
                        TextArea {
                            objectName: "formNote"
                            width: parent.width
                            height: 100
                            enabled: form.enableForm
                            text: form.note
                            placeholderText: S.customerNoteHint
                            wrapMode: TextEdit.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyLarge
                            onTextChanged: if (text !== form.note) form.setField("note", text)
                            background: Rectangle { radius: 8; border.width: 1; border.color: Theme.border; color: form.enableForm ? "white" : Theme.surfaceMuted }
                        }
                    }
                }
            }
            ConfirmationButtonGroupWidget {
                id: buttons
                objectName: "customerFormButtons"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                isDisableConfirm: !form.enableForm
                isLoading: form.busy
                onConfirm: form.confirm()
                onCancel: sheet.close()
            }
        }
    }
}
