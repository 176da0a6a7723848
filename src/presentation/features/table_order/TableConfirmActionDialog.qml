pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The confirmation of a move or a table merge: title, the highlighted tables, the action's icon
// and what will happen. A tap beside it does not close it; `finished(true)` only after Confirm.
BasePopup {
    id: dialog
    objectName: "tableConfirmDialog"
    property string title
    property string highlight
    property string icon  // "move" or "merge"
    property string description
    isDismissible: false
    hasIconClose: true
    isExtendHorizontal: smallDevice
    content: Component {
        Column {
            width: dialog.availableWidth
            spacing: 16
            Item { visible: dialog.smallDevice; width: 1; height: 32 }
            Text {
                width: parent.width
                text: dialog.title
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "confirmHighlight"
                width: parent.width
                text: dialog.highlight
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: dialog.smallDevice ? 24 : 32
                font.weight: Font.Bold
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100; height: 100; radius: 12
                color: Theme.primarySurface
                MaterialIcon { anchors.centerIn: parent; size: 56; color: Theme.primary; name: dialog.icon === "move" ? "swap_horiz" : "call_merge" }
            }
            Text {
                objectName: "confirmDescription"
                width: parent.width
                text: dialog.description
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.icon
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
            }
            ConfirmationButtonGroupWidget {
                width: parent.width
                padding: 0
                onCancel: dialog.closeWith(false)
                onConfirm: dialog.closeWith(true)
            }
        }
    }
}
