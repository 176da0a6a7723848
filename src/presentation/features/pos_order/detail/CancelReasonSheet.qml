pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// Why the order is cancelled: a text of at most 200 characters; Confirm hands it over.
BaseBottomSheet {
    id: sheet
    objectName: "cancelReasonSheet"
    title: S.reason
    signal submitted(string reason)
    content: Component {
        Column {
            width: sheet.width
            padding: 24
            spacing: 16
            Rectangle {
                width: sheet.width - 48
                height: 120
                radius: 10
                border.width: 1
                border.color: reasonField.activeFocus ? Theme.primary : Theme.border
                TextEdit {
                    id: reasonField
                    objectName: "cancelReasonField"
                    anchors { fill: parent; margins: 12 }
                    wrapMode: TextEdit.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    onTextChanged: if (reasonField.text.length > 200) reasonField.remove(200, reasonField.text.length)
                    Component.onCompleted: reasonField.forceActiveFocus()
                    Text { anchors.fill: parent; visible: reasonField.text.length === 0; text: S.reasonHint; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                }
            }
            ButtonContainer {
                objectName: "cancelReasonConfirm"
                width: sheet.width - 48
                height: sheet.smallDevice ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                text: S.confirm
                disabled: reasonField.text.trim().length === 0
                onPressed: { const r = reasonField.text.trim(); sheet.close(); sheet.submitted(r) }
            }
        }
    }
}
