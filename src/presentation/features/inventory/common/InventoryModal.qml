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
    id: modal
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

    function showConfirmQuantity() {
        return modal._openHolderSheet(S.invModalsConfirmQuantity, 0.7, modal.confirmQuantityContent,
                                      { bloc: modal.requestDetailBloc })
    }
    function showInOutFilterBottomSheet() {
        return modal._openHolderSheet(S.invModalsFilter, 0.9, modal.inOutFilterContent,
                                      { inOutBloc: modal.inOutBloc, inventoryCubit: modal.inventoryCubit })
    }
    // onSelected(value) receives the tapped option's value, after the sheet has closed.
    function showSelectBottomSheet(onSelected, options, searchHint, selectedValue, showSearch, title) {
        return modal._open(selectSheet, {
            title: title,
            options: options ? options : [],
            selectedValue: selectedValue,
            showSearch: showSearch === true,
            searchHint: searchHint,
            callback: onSelected
        })
    }
    // onSelected(id, isVendor) receives a party other than the current one, after the sheet has
    // closed.
    function showSelectVendorAndWarehouse(onSelected, selectedId, vendors, warehouses) {
        return modal.showPartyPicker(onSelected, selectedId, vendors, warehouses, S.selectWarehouseOrVendor, [])
    }
    // The same picker under another title, with parties that cannot be chosen (the form field's).
    function showPartyPicker(onSelected, selectedId, vendors, warehouses, title, disabledIds) {
        return modal._open(pickerSheet, {
            title: title,
            vendors: vendors ? vendors : [],
            warehouses: warehouses ? warehouses : [],
            selectedId: selectedId,
            disabledIds: disabledIds ? disabledIds : [],
            callback: onSelected
        })
    }

    function _open(component, properties) {
        const sheet = component.createObject(modal, properties)
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
        return sheet
    }
    function _openHolderSheet(title, factor, content, holders) {
        if (!content) {
            console.warn("InventoryModal: no content for " + title)
            return null
        }
        return modal._open(holderSheet, { title: title, maxHeightFactor: factor, inner: content, holders: holders })
    }

    Component {
        id: holderSheet
        InventorySheet {
            id: held
            objectName: "inventoryHolderSheet"
            required property Component inner
            required property var holders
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
                            const props = Object.assign({ sheet: held }, held.holders)
                            body.made = held.inner.createObject(body, props)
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
            required property var options
            required property var selectedValue
            required property bool showSearch
            required property var searchHint
            required property var callback
            fillsMaxHeight: true
            content: Component {
                SelectOptionBottomContent {
                    sheet: select
                    implicitHeight: select.bodyHeight
                    options: select.options
                    selectedValue: select.selectedValue
                    showSearch: select.showSearch
                    searchHint: select.searchHint
                    onSelected: function (value) { if (select.callback) select.callback(value) }
                }
            }
        }
    }
    Component {
        id: pickerSheet
        InventorySheet {
            id: picker
            objectName: "inventoryPickerSheet"
            required property var vendors
            required property var warehouses
            required property var selectedId
            required property var disabledIds
            required property var callback
            fillsMaxHeight: true
            content: Component {
                SelectVendorAndWarehouseBottomContent {
                    sheet: picker
                    implicitHeight: picker.bodyHeight
                    vendors: picker.vendors
                    warehouses: picker.warehouses
                    selectedId: picker.selectedId
                    disabledIds: picker.disabledIds
                    onSelected: function (id, isVendor) { if (picker.callback) picker.callback(id, isVendor) }
                }
            }
        }
    }
}
