import QtQuick
import Pos.Features.Inventory
import Pos.Shell

// The filter bar of the desktop in-and-out page: the date range on a line of its own, then the
// code and ingredient searches, the kind, the source and the destination, wrapping as the width
// allows. Every choice goes to the page's view model, which sends the new filter.
Item {
    id: root
    required property InvTransactionViewModel vm
    implicitHeight: flow.implicitHeight + 24

    Flow {
        id: flow
        x: 16; y: 12
        width: root.width - 32
        spacing: 16
        DateRangePickerWidget {
            id: range
            objectName: "inOutRange"
            width: flow.width
            label: S.invFiltersDateRange
            rangeText: root.vm.rangeText
            onOpenRequested: range.open(root.vm.pickerInitialRange(), root.vm.pickerFirstDate(), root.vm.pickerLastDate())
            onPicked: (days) => root.vm.applyPickedRange(days)
        }
        SearchFilterWidget {
            objectName: "inOutCodeSearch"
            width: 150
            label: S.transactionCode
            placeholder: S.invSearchCodePlaceholder
            initialText: root.vm.codeText
            onEdited: function (text) { root.vm.typeCode(text) }
        }
        SearchFilterWidget {
            objectName: "inOutIngredientSearch"
            width: 150
            label: S.invFiltersIngredient
            placeholder: S.invSearchIngredientPlaceholder
            initialText: root.vm.ingredientText
            onEdited: function (text) { root.vm.typeIngredient(text) }
        }
        DropdownFilterWidget {
            objectName: "inOutType"
            width: 200
            label: S.transactionType
            icon: "category"
            entries: root.vm.typeEntries
            current: root.vm.typeIndex
            onPicked: function (index) { root.vm.pickType(index) }
        }
        DropdownFilterWidget {
            objectName: "inOutSource"
            width: 150
            label: S.invFiltersSelectSource
            icon: "store"
            entries: root.vm.partyEntries
            current: root.vm.sourceIndex
            onPicked: function (index) { root.vm.pickSource(index) }
        }
        DropdownFilterWidget {
            objectName: "inOutDestination"
            width: 150
            label: S.invFiltersSelectDestination
            icon: "warehouse"
            entries: root.vm.partyEntries
            current: root.vm.destinationIndex
            onPicked: function (index) { root.vm.pickDestination(index) }
        }
    }
}
