pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets

// The cart's note: closes with the text as saved (an empty text clears it); dismissing it keeps
// the note as it was.
BaseBottomSheet {
    id: sheet
    objectName: "cartNoteSheet"
    property string note
    title: S.note
    content: Component {
        Column {
            spacing: 16
            padding: 24
            TextArea {
                id: field
                objectName: "cartNoteField"
                width: sheet.width - 48
                height: 140
                text: sheet.note
                placeholderText: S.noteHint
                wrapMode: TextEdit.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                background: Rectangle { radius: 8; border.width: 1; border.color: "#D3D6D9" }
            }
            ButtonContainer {
                objectName: "cartNoteSave"
                width: sheet.width - 48
                text: S.confirm
                onPressed: sheet.closeWith(field.text)
            }
        }
    }
}
