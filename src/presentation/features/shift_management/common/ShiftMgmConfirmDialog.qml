pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The yes/no popup of the shift area (not dismissible): the title in the accent colour, the
// description below it, then "No" and "Yes". Each button closes the popup first, then answers.
BasePopup {
    id: root
    objectName: "shiftMgmConfirmDialog"
    property string title
    property string description
    signal answered(bool yes)
    isDismissible: false
    hasIconClose: false
    content: Component {
        Column {
            id: body
            objectName: "shiftMgmConfirmDialogBody"
            width: root.availableWidth
            spacing: 16
            Text {
                objectName: "shiftMgmConfirmTitle"
                width: body.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.title
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: root.smallDevice ? Theme.titleLarge : Theme.headlineSmall
                font.weight: Font.Bold
            }
            Text {
                objectName: "shiftMgmConfirmDescription"
                width: body.width
                wrapMode: Text.WordWrap
                text: root.description
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
            }
            ConfirmationButtonGroupWidget {
                width: body.width
                padding: 0
                vertical: false
                confirmText: S.yes
                cancelText: S.no
                onConfirm: { root.close(); root.answered(true) }
                onCancel: { root.close(); root.answered(false) }
            }
        }
    }
}
