pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The sheets a cart view opens when its view model asks: ticket, table, guests, customers (with
// their create and detail forms), the note, the extra fees, and the discount sheets of the sale
// and of one line.
Item {
    id: sheets
    required property CartViewModel vm
    property BaseBottomSheet ticketSheet: null
    property BaseBottomSheet tableSheet: null

    function openSheet(component, props) {
        const s = component.createObject(sheets, props)
        s.finished.connect(function () { s.destroy() })
        s.show()
        return s
    }
    function openNote() {
        const s = sheets.openSheet(noteSheet, { note: sheets.vm.note })
        s.finished.connect(function (result) { if (result !== undefined) sheets.vm.saveNote(result) })
    }
    function openDiscount() { sheets.openSheet(discountComponent, {}) }
    // The fees of the active cart, for the service kind the cart has.
    function openExtraFee() { sheets.openSheet(extraFeeComponent, {}) }
    // The sale's figures as they stand now; the sheet does not follow later changes.
    function openInfo() {
        sheets.openSheet(infoComponent, { customerName: sheets.vm.hasCustomer ? sheets.vm.customerText : "",
                                          extraFeeText: sheets.vm.extraFeeText, discountText: sheets.vm.discountText,
                                          subTotalText: sheets.vm.subTotalText, taxText: sheets.vm.taxText, taxLabel: sheets.vm.taxLabel,
                                          totalText: sheets.vm.totalText, note: sheets.vm.note })
    }

    Component {
        id: ticketComponent
        TicketInputSheet {
            id: ticket
            objectName: "ticketSheet"
            prefix: "ticket"
            Connections { target: ticket; function onConfirmed(text: string) { sheets.vm.confirmTicket(text) } }
        }
    }
    Component {
        id: tableComponent
        ChooseTableBottomSheet {
            id: chooser
            required property CartViewModel vm
            selectedId: chooser.vm.tableId
            Connections { target: chooser; function onTableChosen(tableId: string) { chooser.vm.pickTable(tableId) } }
        }
    }
    Component { id: guestComponent; GuestCountSheet {} }
    CustomerPicker { id: customerPicker; list: sheets.vm.customers }
    Component { id: noteSheet; NoteSheet { objectName: "cartNoteSheet"; prefix: "cartNote" } }
    Component { id: discountComponent; DiscountSheet { onCreateRequested: (managerId) => sheets.openSheet(createComponent, { managerId: managerId }) } }
    Component { id: createComponent; CreateDiscountSheet {} }
    Component { id: discountItemComponent; DiscountItemSheet {} }
    Component { id: infoComponent; OrderInfoSheet {} }
    Component { id: extraFeeComponent; ExtraFeeSheet {} }

    Connections {
        target: sheets.vm
        function onOpenTicketSheet() { sheets.ticketSheet = sheets.openSheet(ticketComponent, { ticket: sheets.vm.ticketValue }) }
        // The product sheet of the selling home, opened on the line; saving there replaces it.
        function onOpenEditLine(uuid) {
            const component = Qt.createComponent("qrc:/qt/qml/Pos/Features/Home/ProductDetailSheet.qml")
            if (component.status === Component.Ready) sheets.openSheet(component, { lineUuid: uuid })
        }
        function onOpenDiscountItem(uuid, managerId) { sheets.openSheet(discountItemComponent, { lineUuid: uuid, managerId: managerId }) }
        function onCloseTicketSheet() { if (sheets.ticketSheet) sheets.ticketSheet.close() }
        function onOpenTableSheet() { sheets.tableSheet = sheets.openSheet(tableComponent, { vm: sheets.vm }) }
        function onCloseTableSheet() { if (sheets.tableSheet) sheets.tableSheet.close() }
        function onOpenGuestSheet(start) { sheets.openSheet(guestComponent, { start: start }) }
        function onOpenCustomerSheet() { customerPicker.open() }
    }
}
