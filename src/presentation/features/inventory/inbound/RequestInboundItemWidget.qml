pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pos.Shell
import Pos.Widgets

// One stock request of the list: code, status in its colour and total on the first line, the
// kind and the date below; dragged towards the start it shows Edit, Report and Delete (edit and
// delete dimmed where the request does not allow them).
Item {
    id: root
    required property string requestId
    required property string code
    required property string statusText
    required property int statusTone
    required property string totalText
    required property string typeText
    required property string dateText
    required property bool canEdit
    required property bool canDelete
    required property bool isFirst
    required property bool isLast
    // The row whose actions show (one at a time in the list).
    property bool isOpen: false
    signal view()
    signal edit()
    signal report()
    signal remove()
    signal opened()
    signal closed()
    implicitHeight: 72
    clip: true

    readonly property real paneWidth: width / 2

    // One action of the pane: inert and dimmed when not active; a tap closes the row first.
    component PaneAction: Rectangle {
        id: action
        required property string key
        required property string icon
        required property bool active
        required property color tint
        signal tapped()
        objectName: "rowAction_" + action.key
        color: Theme.surfaceMuted
        MaterialIcon {
            anchors.centerIn: parent
            name: action.icon
            color: action.active ? action.tint : Theme.inactiveIcon
        }
        InkwellWidget {
            anchors.fill: parent
            onTapped: if (action.active) action.tapped()
        }
    }
    Row {
        id: pane
        anchors.right: parent.right
        width: root.paneWidth
        height: parent.height
        PaneAction { key: "edit"; icon: "edit"; active: root.canEdit; tint: Theme.editAction; width: pane.width / 3; height: pane.height; onTapped: { root.closed(); root.edit() } }
        PaneAction { key: "report"; icon: "file_download"; active: true; tint: Theme.editAction; width: pane.width / 3; height: pane.height; onTapped: { root.closed(); root.report() } }
        PaneAction { key: "delete"; icon: "delete"; active: root.canDelete; tint: Theme.negative; width: pane.width / 3; height: pane.height; onTapped: { root.closed(); root.remove() } }
    }
    Rectangle {
        id: face
        objectName: "rowFace"
        width: root.width
        height: root.height
        x: root.isOpen ? -root.paneWidth : 0
        Behavior on x { NumberAnimation { duration: 150 } }
        color: "white"
        border.width: 1
        border.color: Theme.divider
        radius: 0
        ColumnLayout {
            anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 10; bottomMargin: 10 }
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                // The status is read whole; the code gives way first, then the total.
                Text {
                    objectName: "rowCode"
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), root.width / 4)
                    text: root.code
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                }
                Text {
                    objectName: "rowStatus"
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), root.width / 2)
                    text: root.statusText
                    elide: Text.ElideRight
                    color: Theme.toneInk(root.statusTone)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "rowTotal"
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), root.width / 4)
                    horizontalAlignment: Text.AlignRight
                    text: root.totalText
                    elide: Text.ElideLeft
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: root.typeText
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                    font.italic: true
                }
                Text {
                    visible: root.dateText.length > 0
                    text: root.dateText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                }
            }
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            property real startX: 0
            onPressed: function (mouse) { drag.startX = mouse.x }
            onReleased: function (mouse) {
                const moved = mouse.x - drag.startX
                if (moved < -24) root.opened()
                else if (moved > 24 || root.isOpen) root.closed()
                else root.view()
            }
        }
    }
}
