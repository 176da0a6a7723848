import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell

// The kit's picker: a white rounded menu whose rows are a finger's height (48 px) in the kit's
// type, kept 8 px inside the window. Rows are KitMenuItem (or plain MenuItems, which it styles the
// same through its delegate).
Menu {
    id: root
    margins: 8
    padding: 4
    delegate: KitMenuItem {}
    background: Rectangle {
        implicitWidth: 200
        color: "white"
        radius: 12
        border.width: 1
        border.color: Theme.controlLine
    }
}
