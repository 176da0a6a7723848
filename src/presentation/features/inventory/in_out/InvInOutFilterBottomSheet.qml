import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The small-device in-and-out filter, in the sheet InventoryModal opens: the date range, the
// code and ingredient fields, the kind, the source and the destination on a working copy of the
// applied filter; Confirm (while something differs) and Clear (while anything is set). Closing
// the sheet any other way sends nothing.
Item {
    id: root
    objectName: "inOutFilterSheet"
    required property QtObject inOutBloc
    required property QtObject inventoryCubit
    required property BaseBottomSheet sheet
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24
    readonly property alias model: sheetModel
    implicitHeight: column.implicitHeight + root.margin

    InOutFilterSheetModel {
        id: sheetModel
        bloc: root.inOutBloc
        inventory: root.inventoryCubit
        onCloseRequested: root.sheet.close()
    }
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    Column {
        id: column
        x: root.margin
        width: root.width - 2 * root.margin
        spacing: 16
        DateRangePickerWidget {
            id: sheetRange
            objectName: "sheetRange"
            width: column.width
            label: S.invFiltersDateRange
            rangeText: sheetModel.rangeText
            onOpenRequested: sheetRange.open(sheetModel.pickerInitialRange(), sheetModel.pickerFirstDate(), sheetModel.pickerLastDate())
            onPicked: (days) => sheetModel.applyPickedRange(days)
        }
        SearchFilterWidget {
            id: sheetCodeSearch
            objectName: "sheetCodeSearch"
            width: column.width
            fieldHeight: 44
            placeholder: S.invSearchCodePlaceholder
            initialText: sheetModel.codeText
        }
        Connections {
            target: sheetCodeSearch
            function onEdited(text: string) { sheetModel.typeCode(text) }
        }
        SearchFilterWidget {
            id: sheetIngredientSearch
            objectName: "sheetIngredientSearch"
            width: column.width
            fieldHeight: 44
            placeholder: S.invSearchIngredientPlaceholder
            initialText: sheetModel.ingredientText
        }
        Connections {
            target: sheetIngredientSearch
            function onEdited(text: string) { sheetModel.typeIngredient(text) }
        }
        SelectBottomSheetWidget {
            id: sheetType
            objectName: "sheetType"
            width: column.width
            height: 44
            title: S.selectTransactionType
            options: sheetModel.typeOptions
            selectedValue: sheetModel.selectedType.length > 0 ? sheetModel.selectedType : undefined
            clearable: true
        }
        Connections {
            target: sheetType
            function onChanged(value: var) { sheetModel.pickType(value === undefined ? "" : value) }
        }
        SelectWarehouseVendorWidget {
            id: sheetSource
            objectName: "sheetSource"
            width: column.width
            height: 44
            vendors: sheetModel.vendors
            warehouses: sheetModel.warehouses
            hintText: S.invFiltersSelectSource
            selectedId: sheetModel.fromId.length > 0 ? sheetModel.fromId : undefined
        }
        Connections {
            target: sheetSource
            function onChanged(id: var, isVendor: var) { sheetModel.pickSource(id === undefined ? "" : id) }
        }
        SelectWarehouseVendorWidget {
            id: sheetDestination
            objectName: "sheetDestination"
            width: column.width
            height: 44
            vendors: sheetModel.vendors
            warehouses: sheetModel.warehouses
            hintText: S.invFiltersSelectDestination
            selectedId: sheetModel.toId.length > 0 ? sheetModel.toId : undefined
        }
        Connections {
            target: sheetDestination
            function onChanged(id: var, isVendor: var) { sheetModel.pickDestination(id === undefined ? "" : id) }
        }
        Row {
            id: buttons
            width: column.width
            spacing: 12
            ButtonContainer {
                objectName: "sheetConfirm"
                width: sheetModel.hasFilter ? (buttons.width - buttons.spacing) / 2 : buttons.width
                text: S.confirm
                backgroundColor: Theme.primary
                disabled: !sheetModel.hasChanges
                onPressed: sheetModel.apply()
            }
            ButtonContainer {
                objectName: "sheetClear"
                visible: sheetModel.hasFilter
                width: (buttons.width - buttons.spacing) / 2
                text: S.invActionsClear
                backgroundColor: Theme.negative
                onPressed: sheetModel.reset()
            }
        }
    }
}
