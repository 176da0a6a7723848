pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The ticket number of a sale on the keypad. Confirm hands the typed text to the host, which
// checks it (free, required) and closes the sheet; the sheet never closes by itself.
BaseBottomSheet {
    id: sheet
    objectName: "ticketInputSheet"
    property string ticket
    property string prefix: "ticket"
    signal confirmed(string text)
    title: S.inputTicketNumber
    NumericKeyboardController { id: keys; text: sheet.ticket; functionKey: 0; isMoney: false }
    content: Component {
        Column {
            id: body
            spacing: 16
            padding: sheet.smallDevice ? 16 : 24
            width: sheet.width
            readonly property real inner: sheet.width - 2 * body.padding
            CustomTextField { objectName: sheet.prefix + "Field"; width: body.inner; text: keys.text; hintText: S.inputTicketNumber }
            CustomNumericKeyboard { width: body.inner; controller: keys }
            ButtonContainer {
                objectName: sheet.prefix + "Confirm"
                width: body.inner
                height: 48
                text: S.confirm
                throttleTag: sheet.prefix + "Confirm"
                onPressed: sheet.confirmed(keys.text)
            }
        }
    }
}
