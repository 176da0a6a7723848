pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The sheets an order-edit view opens when its view model asks (ticket, table, customer, remove
// item), the discount and extra-fee sheets its bottom bar opens, and the information sheet.
Item {
    id: sheets
    required property OrderEditViewModel vm
    property BaseBottomSheet ticketSheet: null
    property BaseBottomSheet tableSheet: null

    function openSheet(component, props) {
        const s = component.createObject(sheets, props)
        s.finished.connect(function () { s.destroy() })
        s.show()
        return s
    }
    function openDiscount() { sheets.openSheet(discountComponent, {}) }
    function openExtraFee() { sheets.openSheet(extraFeeComponent, { toGo: sheets.vm.isToGo ? 1 : 0 }) }
    // The figures as they stand when the sheet opens.
    function openInfo() {
        sheets.openSheet(infoComponent, { customerName: sheets.vm.customerName, note: sheets.vm.orderNote,
                                          extraFeeText: sheets.vm.extraFeeText, discountText: sheets.vm.discountText,
                                          subTotalText: sheets.vm.subTotalText, taxText: sheets.vm.taxText,
                                          totalText: sheets.vm.totalText })
    }

    Component {
        id: ticketComponent
        TicketInputSheet {
            id: ticket
            objectName: "editTicketSheet"
            prefix: "editTicket"
            Connections { target: ticket; function onConfirmed(text: string) { sheets.vm.confirmTicket(text) } }
        }
    }
    Component {
        id: tableComponent
        ChooseTableBottomSheet {
            id: chooser
            objectName: "editTableSheet"
            required property OrderEditViewModel vm
            selectedId: chooser.vm.tableId
            Connections { target: chooser; function onTableChosen(tableId: string) { chooser.vm.pickTable(tableId) } }
        }
    }
    Component { id: infoComponent; OrderInfoSheet { objectName: "editInfoSheet" } }
    Component {
        id: customerComponent
        CustomerInfoSheet {
            id: customerSheet
            objectName: "editCustomerSheet"
            prefix: "editCustomer"
            Connections { target: customerSheet; function onConfirmed(has: bool, name: string, phone: string) { sheets.vm.enterCustomer(has ? name : "", phone) } }
        }
    }
    Component { id: removeComponent; RemoveItemSheet {} }
    Component { id: discountComponent; DiscountSheet { onCreateRequested: (managerId) => sheets.openSheet(createComponent, { managerId: managerId }) } }
    Component { id: createComponent; CreateDiscountSheet {} }
    Component { id: extraFeeComponent; ExtraFeeSheet {} }

    Connections {
        target: sheets.vm
        function onOpenTicketSheet() { sheets.ticketSheet = sheets.openSheet(ticketComponent, { ticket: sheets.vm.ticketValue }) }
        function onCloseTicketSheet() { if (sheets.ticketSheet) sheets.ticketSheet.close() }
        function onOpenTableSheet() { sheets.tableSheet = sheets.openSheet(tableComponent, { vm: sheets.vm }) }
        function onCloseTableSheet() { if (sheets.tableSheet) sheets.tableSheet.close() }
        function onOpenCustomerSheet() { sheets.openSheet(customerComponent, {}) }
        function onOpenRemoveSheet(lineId) { sheets.openSheet(removeComponent, { lineId: lineId }) }
    }
}
