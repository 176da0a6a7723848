pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shell
import Pos.Widgets

// The ticket number of a to-go cart, typed on the keypad. Confirm checks that the number is
// free; an empty field removes the ticket where the shop does not require one.
BaseBottomSheet {
    id: sheet
    objectName: "ticketSheet"
    required property CartViewModel vm
    title: S.chooseTicket
    NumericKeyboardController { id: keys; functionKey: 0; isMoney: false }
    content: Component {
        Column {
            spacing: 16
            padding: 24
            width: sheet.width
            CustomTextField {
                objectName: "ticketField"
                width: sheet.width - 48
                text: keys.text
                hintText: S.chooseTicket
            }
            CustomNumericKeyboard { width: sheet.width - 48; controller: keys }
            ButtonContainer {
                objectName: "ticketConfirm"
                width: sheet.width - 48
                text: S.confirm
                throttleTag: "ticketConfirm"
                onPressed: sheet.vm.confirmTicket(keys.text)
            }
        }
    }
}
