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
            id: inOutCodeSearch
            objectName: "inOutCodeSearch"
            width: 150
            label: S.transactionCode
            placeholder: S.invSearchCodePlaceholder
            initialText: root.vm.codeText
        }
        Connections {
            target: inOutCodeSearch
            function onEdited(text: string) { root.vm.typeCode(text) }
        }
        SearchFilterWidget {
            id: inOutIngredientSearch
            objectName: "inOutIngredientSearch"
            width: 150
            label: S.invFiltersIngredient
            placeholder: S.invSearchIngredientPlaceholder
            initialText: root.vm.ingredientText
        }
        Connections {
            target: inOutIngredientSearch
            function onEdited(text: string) { root.vm.typeIngredient(text) }
        }
        DropdownFilterWidget {
            id: inOutType
            objectName: "inOutType"
            width: 200
            label: S.transactionType
            icon: "category"
            entries: root.vm.typeEntries
            current: root.vm.typeIndex
        }
        Connections {
            target: inOutType
            function onPicked(index: int) { root.vm.pickType(index) }
        }
        DropdownFilterWidget {
            id: inOutSource
            objectName: "inOutSource"
            width: 150
            label: S.invFiltersSelectSource
            icon: "store"
            entries: root.vm.partyEntries
            current: root.vm.sourceIndex
        }
        Connections {
            target: inOutSource
            function onPicked(index: int) { root.vm.pickSource(index) }
        }
        DropdownFilterWidget {
            id: inOutDestination
            objectName: "inOutDestination"
            width: 150
            label: S.invFiltersSelectDestination
            icon: "warehouse"
            entries: root.vm.partyEntries
            current: root.vm.destinationIndex
        }
        Connections {
            target: inOutDestination
            function onPicked(index: int) { root.vm.pickDestination(index) }
        }
    }
}
