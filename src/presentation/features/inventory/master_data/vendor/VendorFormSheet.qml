pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The vendor form in its bottom sheet: name, code (at most 25, with its counter), phone and
// address, and Create / Update.
MasterDataFormSheet {
    id: sheet
    objectName: "vendorFormSheet"
    property VendorFormViewModel form: null
    namePrefix: "vendor"
    formTitle: sheet.form ? sheet.form.title : ""
    saving: sheet.form ? sheet.form.saving : false
    saveText: sheet.form && sheet.form.isEdit ? S.update : S.create
    onSaveRequested: if (sheet.form) sheet.form.save()
    Connections {
        target: sheet.form
        function onCloseRequested() { sheet.closeWith(undefined) }
    }

    fields: Component {
        Column {
            spacing: 16
            MasterDataField {
                id: vendorNameField
                width: parent.width
                fieldName: "vendorNameField"
                label: S.name; required: true
                hint: S.invVendorsEnterName
                text: sheet.form ? sheet.form.name : ""
                error: sheet.form ? sheet.form.nameError : ""
            }
            Connections {
                target: vendorNameField
                function onEdited(t: string) { if (sheet.form) sheet.form.name = t }
            }
            MasterDataField {
                id: vendorCodeField
                width: parent.width
                fieldName: "vendorCodeField"
                label: S.code
                hint: S.invVendorsEnterCode
                counter: true
                // A stored code longer than the limit shows whole; typing stops at it.
                maximumLength: Math.max(25, sheet.form ? sheet.form.code.length : 0)
                text: sheet.form ? sheet.form.code : ""
                error: sheet.form ? sheet.form.codeError : ""
            }
            Connections {
                target: vendorCodeField
                function onEdited(t: string) { if (sheet.form) sheet.form.code = t }
            }
            MasterDataField {
                id: vendorPhoneField
                width: parent.width
                fieldName: "vendorPhoneField"
                label: S.invVendorsPhoneNumber; required: true
                hint: S.invVendorsEnterPhone
                inputHints: Qt.ImhDialableCharactersOnly
                text: sheet.form ? sheet.form.phone : ""
                error: sheet.form ? sheet.form.phoneError : ""
            }
            Connections {
                target: vendorPhoneField
                function onEdited(t: string) { if (sheet.form) sheet.form.phone = t }
            }
            MasterDataField {
                id: vendorAddressField
                width: parent.width
                fieldName: "vendorAddressField"
                multiLine: true
                label: S.invVendorsAddress
                hint: S.invVendorsEnterAddress
                text: sheet.form ? sheet.form.address : ""
            }
            Connections {
                target: vendorAddressField
                function onEdited(t: string) { if (sheet.form) sheet.form.address = t }
            }
        }
    }
}
