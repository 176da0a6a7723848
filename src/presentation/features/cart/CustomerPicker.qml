pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shared

// The customer sheet of a sale and the forms it leads to: the edit mark opens the customer's
// detail form, "Create" an empty one. `open()` shows the sheet over the list as it stands.
Item {
    id: picker
    required property CustomerListViewModel list
    property QtObject sheet: null

    function openSheet(component, props) {
        const s = component.createObject(picker, props)
        s.finished.connect(function () { s.destroy() })
        s.show()
        return s
    }
    function openForm(customerId) { picker.openSheet(formComponent, { list: picker.list, customerId: customerId }) }
    function open() {
        const s = picker.openSheet(listComponent, { list: picker.list })
        s.editCustomer.connect(function (id) { picker.openForm(id) })
        s.createCustomer.connect(function () { picker.openForm("") })
        picker.sheet = s
    }

    Component { id: listComponent; CustomerListSheet {} }
    Component { id: formComponent; CustomerFormSheet {} }
}
