import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// A required form field for one party, vendor or warehouse: the kit's dropdown shows the name of
// the party whose id the form holds under `name`; a tap anywhere opens the picker under `title`
// (not when both lists are empty), with the current party marked and `disabledIds` dimmed. A new
// choice goes into the form as a user change (validated) and then to changed(id).
Item {
    id: root
    // The enclosing form (an InventoryForm).
    required property InventoryForm formKey
    required property string name
    property string label
    property string title
    property var vendors: []
    property var warehouses: []
    property var disabledIds: []
    signal changed(string id)
    implicitWidth: 320
    implicitHeight: dropdown.implicitHeight

    VendorWarehouseDropdownModel {
        id: field
        form: root.formKey
        name: root.name
        vendors: root.vendors
        warehouses: root.warehouses
    }
    InventoryModal {
        id: modal
        onPartyChosen: (id, isVendor) => { if (field.applyChoice(id)) root.changed(id) }
    }

    function openPicker(): InventorySheet {
        if (!field.canOpen) return null
        return modal.showPartyPicker(field.currentValue, root.vendors, root.warehouses, root.title, root.disabledIds)
    }

    DropdownField {
        id: dropdown
        width: root.width
        name: root.name
        isRequired: true
        label: root.label
        items: field.items
        value: field.currentValue
        hasError: field.hasError
        errorText: field.errorText
    }
    // The dropdown takes no input of its own: every tap lands here.
    MouseArea {
        objectName: "partyDropdownTapArea"
        anchors.fill: parent
        onClicked: root.openPicker()
    }
}
