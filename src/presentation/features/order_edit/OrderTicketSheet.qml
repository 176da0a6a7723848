pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// The ticket number of a to-go edit, typed on the keypad. Confirm checks that the number is
// free for this order; an empty field removes the ticket where the shop does not require one.
BaseBottomSheet {
    id: sheet
    objectName: "editTicketSheet"
    required property OrderEditViewModel vm
    title: S.inputTicketNumber
    NumericKeyboardController { id: keys; functionKey: 0; isMoney: false }
    content: Component {
        Column {
            spacing: 16
            padding: 24
            width: sheet.width
            CustomTextField {
                objectName: "editTicketField"
                width: sheet.width - 48
                text: keys.text
                hintText: S.chooseTicket
            }
            CustomNumericKeyboard { width: sheet.width - 48; controller: keys }
            ButtonContainer {
                objectName: "editTicketConfirm"
                width: sheet.width - 48
                text: S.confirm
                throttleTag: "editTicketConfirm"
                onPressed: sheet.vm.confirmTicket(keys.text)
            }
        }
    }
}
