pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The warehouse form in its bottom sheet: the status (Active / Inactive, not for a synced
// warehouse), name, code, phone and address, and Create / Update; a synced warehouse shows its
// values read-only without the button.
MasterDataFormSheet {
    id: sheet
    objectName: "warehouseFormSheet"
    property WarehouseFormViewModel form: null
    namePrefix: "warehouse"
    formTitle: sheet.form ? sheet.form.title : ""
    showSave: sheet.form ? !sheet.form.readOnly : false
    saving: sheet.form ? sheet.form.saving : false
    saveText: sheet.form && sheet.form.isEdit ? S.update : S.create
    onSaveRequested: if (sheet.form) sheet.form.save()
    Connections {
        target: sheet.form
        function onCloseRequested() { sheet.closeWith(undefined) }
    }

    component StatusOption: Rectangle {
        id: option
        property string label
        property string value
        readonly property bool chosen: sheet.form ? sheet.form.status === option.value : false
        width: optionRow.implicitWidth + 24
        height: 44
        radius: 8
        color: "transparent"
        Row {
            id: optionRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 20; height: 20; radius: 10
                border.width: 2
                border.color: option.chosen ? Theme.primary : Theme.disabledIcon
                Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: Theme.primary; visible: option.chosen }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: option.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
        }
        MouseArea { anchors.fill: parent; onClicked: if (sheet.form) sheet.form.status = option.value }
    }

    fields: Component {
        Column {
            spacing: 16
            Column {
                visible: sheet.form ? !sheet.form.readOnly : false
                width: parent.width
                spacing: 6
                Text { text: S.invWarehousesStatus; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
                Row {
                    spacing: 16
                    StatusOption { objectName: "warehouseStatusActive"; label: S.invWarehousesStatusActive; value: "active" }
                    StatusOption { objectName: "warehouseStatusInactive"; label: S.invWarehousesStatusInactive; value: "inactive" }
                }
            }
            MasterDataField {
                id: warehouseNameField
                width: parent.width
                fieldName: "warehouseNameField"
                enabled: sheet.form ? !sheet.form.readOnly : false
                label: S.name; required: true
                hint: S.invWarehousesEnterName
                text: sheet.form ? sheet.form.name : ""
                error: sheet.form ? sheet.form.nameError : ""
            }
            Connections {
                target: warehouseNameField
                function onEdited(t: string) { if (sheet.form) sheet.form.name = t }
            }
            MasterDataField {
                id: warehouseCodeField
                width: parent.width
                fieldName: "warehouseCodeField"
                enabled: sheet.form ? !sheet.form.readOnly : false
                label: S.code
                hint: S.invWarehousesEnterCode
                counter: true
                // A stored code longer than the limit shows whole; typing stops at it.
                maximumLength: Math.max(25, sheet.form ? sheet.form.code.length : 0)
                text: sheet.form ? sheet.form.code : ""
                error: sheet.form ? sheet.form.codeError : ""
            }
            Connections {
                target: warehouseCodeField
                function onEdited(t: string) { if (sheet.form) sheet.form.code = t }
            }
            MasterDataField {
                id: warehousePhoneField
                width: parent.width
                fieldName: "warehousePhoneField"
                enabled: sheet.form ? !sheet.form.readOnly : false
                label: S.invWarehousesPhoneNumber; required: true
                hint: S.invWarehousesEnterPhone
                inputHints: Qt.ImhDialableCharactersOnly
                text: sheet.form ? sheet.form.phone : ""
                error: sheet.form ? sheet.form.phoneError : ""
            }
            Connections {
                target: warehousePhoneField
                function onEdited(t: string) { if (sheet.form) sheet.form.phone = t }
            }
            MasterDataField {
                id: warehouseAddressField
                width: parent.width
                fieldName: "warehouseAddressField"
                enabled: sheet.form ? !sheet.form.readOnly : false
                multiLine: true
                label: S.invWarehousesAddress
                hint: S.invWarehousesEnterAddress
                text: sheet.form ? sheet.form.address : ""
            }
            Connections {
                target: warehouseAddressField
                function onEdited(t: string) { if (sheet.form) sheet.form.address = t }
            }
        }
    }
}
