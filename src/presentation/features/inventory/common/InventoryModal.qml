pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The inventory screens' bottom sheets: confirming received quantities, the small-device
// in-and-out filter, one option out of a list, and a warehouse or vendor. Each opener picks the
// title and the largest height (0.7 of the screen, the filter 0.9), hands its content what it
// needs and answers the sheet, whose finished(result) tells when it has closed (a dismissed sheet
// gives no result). A screen places one and hands it its state holders; the sheets use them as
// they are and never close them.
Item {
    id: inventoryModal
    // The stock request detail's holder, for confirming quantities.
    property QtObject requestDetailBloc
    // The small-device in-and-out history's holder and the section's inventory holder, for the
    // filter.
    property QtObject inOutBloc
    property QtObject inventoryCubit
    // The contents of the two holder sheets. Each is made with the holders above as its initial
    // properties (confirm quantity: `bloc`; filter: `inOutBloc` and `inventoryCubit`) and with
    // `sheet`, the sheet it stands in; it scrolls inside the sheet when it is taller.
    property Component confirmQuantityContent
    property Component inOutFilterContent

    // The tapped option's value, after the option sheet has closed.
    signal optionChosen(var value)
    // A party other than the current one, after the picker has closed.
    signal partyChosen(string id, bool isVendor)

    function showConfirmQuantity(): InventorySheet {
        return inventoryModal._openHolderSheet(S.invModalsConfirmQuantity, 0.7, inventoryModal.confirmQuantityContent, false)
    }
    function showInOutFilterBottomSheet(): InventorySheet {
        return inventoryModal._openHolderSheet(S.invModalsFilter, 0.9, inventoryModal.inOutFilterContent, true)
    }
    // The options are {title, value, selected}; an absent or empty hint shows "Search". The choice
    // comes as optionChosen(value).
    function showSelectBottomSheet(options: var, searchHint: var, selectedValue: var, showSearch: var,
                                   title: string): InventorySheet {
        return inventoryModal._open(selectSheet, {
            title: title,
            options: options ? options : [],
            selectedValue: selectedValue,
            showSearch: showSearch === true,
            searchHint: searchHint ? String(searchHint) : ""
        })
    }
    // The choice comes as partyChosen(id, isVendor).
    function showSelectVendorAndWarehouse(selectedId: var, vendors: var, warehouses: var): InventorySheet {
        return inventoryModal.showPartyPicker(selectedId, vendors, warehouses, S.selectWarehouseOrVendor, [])
    }
    // The same picker under another title, with parties that cannot be chosen (the form field's).
    // An id that is not a text is no choice.
    function showPartyPicker(selectedId: var, vendors: var, warehouses: var, title: string,
                             disabledIds: var): InventorySheet {
        return inventoryModal._open(pickerSheet, {
            title: title,
            vendors: vendors ? vendors : [],
            warehouses: warehouses ? warehouses : [],
            selectedId: typeof selectedId === "string" ? selectedId : "",
            disabledIds: disabledIds ? disabledIds : []
        })
    }

    function _open(component: Component, properties: var): InventorySheet {
        const sheet = component.createObject(inventoryModal, properties)
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
        return sheet
    }
    function _openHolderSheet(title: string, factor: real, content: Component, filter: bool): InventorySheet {
        if (!content) {
            console.warn("InventoryModal: no content for " + title)
            return null
        }
        return inventoryModal._open(holderSheet, { title: title, maxHeightFactor: factor, inner: content, filter: filter })
    }

    Component {
        id: holderSheet
        InventorySheet {
            id: held
            objectName: "inventoryHolderSheet"
            required property Component inner
            // The filter's content takes the in-and-out and inventory holders, the confirmation's
            // the request detail's.
            required property bool filter
            content: Component {
                Flickable {
                    id: scroller
                    objectName: "inventorySheetScroller"
                    implicitHeight: Math.min(body.height, held.maxBodyHeight)
                    contentHeight: body.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Item {
                        id: body
                        width: scroller.width
                        height: made ? made.implicitHeight : 0
                        property Item made: null
                        Component.onCompleted: {
                            body.made = held.filter
                                    ? held.inner.createObject(body, { sheet: held, inOutBloc: inventoryModal.inOutBloc,
                                                                      inventoryCubit: inventoryModal.inventoryCubit })
                                    : held.inner.createObject(body, { sheet: held, bloc: inventoryModal.requestDetailBloc })
                            if (body.made) body.made.width = Qt.binding(function () { return body.width })
                        }
                    }
                }
            }
        }
    }
    Component {
        id: selectSheet
        InventorySheet {
            id: select
            objectName: "inventorySelectSheet"
            required property list<var> options
            // Any value an option may hold (an id, a unit code, a number).
            required property var selectedValue
            required property bool showSearch
            required property string searchHint
            fillsMaxHeight: true
            content: Component {
                SelectOptionBottomContent {
                    sheet: select
                    implicitHeight: select.bodyHeight
                    options: select.options
                    selectedValue: select.selectedValue
                    showSearch: select.showSearch
                    searchHint: select.searchHint.length > 0 ? select.searchHint : S.search
                    onSelected: (value) => inventoryModal.optionChosen(value)
                }
            }
        }
    }
    Component {
        id: pickerSheet
        InventorySheet {
            id: picker
            objectName: "inventoryPickerSheet"
            required property list<var> vendors
            required property list<var> warehouses
            required property string selectedId
            // The ids of the parties that cannot be chosen (texts).
            required property list<var> disabledIds
            fillsMaxHeight: true
            content: Component {
                SelectVendorAndWarehouseBottomContent {
                    sheet: picker
                    implicitHeight: picker.bodyHeight
                    vendors: picker.vendors
                    warehouses: picker.warehouses
                    selectedId: picker.selectedId
                    disabledIds: picker.disabledIds
                    onSelected: (id, isVendor) => inventoryModal.partyChosen(id, isVendor)
                }
            }
        }
    }
}
