pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The unit form in its bottom sheet: name and code (side by side on desktop, name above code on
// small devices; the code fixed when editing) and Create / Update.
MasterDataFormSheet {
    id: sheet
    objectName: "unitFormSheet"
    property UnitFormViewModel form: null
    namePrefix: "unit"
    readonly property bool smallDevice: AppHandler.isSmallDevice
    formTitle: sheet.form ? sheet.form.title : ""
    saving: sheet.form ? sheet.form.saving : false
    saveText: sheet.form && sheet.form.isEdit ? S.update : S.create
    onSaveRequested: if (sheet.form) sheet.form.save()
    Connections {
        target: sheet.form
        function onCloseRequested() { sheet.closeWith(undefined) }
    }

    fields: Component {
        Grid {
            id: grid
            readonly property bool sideBySide: !sheet.smallDevice
            columns: grid.sideBySide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            readonly property real cell: grid.sideBySide ? (grid.width - grid.columnSpacing) / 2 : grid.width
            MasterDataField {
                id: unitNameField
                width: grid.cell
                fieldName: "unitNameField"
                label: S.name; required: true
                hint: S.invUnitEnterName
                text: sheet.form ? sheet.form.name : ""
                error: sheet.form ? sheet.form.nameError : ""
            }
            Connections {
                target: unitNameField
                function onEdited(t: string) { if (sheet.form) sheet.form.name = t }
            }
            MasterDataField {
                id: unitCodeField
                width: grid.cell
                fieldName: "unitCodeField"
                enabled: sheet.form ? !sheet.form.isEdit : false
                label: S.code; required: true
                hint: S.invUnitEnterCode
                text: sheet.form ? sheet.form.code : ""
                error: sheet.form ? sheet.form.codeError : ""
            }
            Connections {
                target: unitCodeField
                function onEdited(t: string) { if (sheet.form) sheet.form.code = t }
            }
        }
    }
}
