pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The service kind of the edited order, then its table (dine-in) or ticket (to-go) control; on
// desktop also "Cancel", which drops the edit.
Item {
    id: root
    required property OrderEditViewModel vm
    property bool compact: false
    readonly property real optionHeight: root.compact ? 40 : 48
    implicitHeight: root.optionHeight

    Rectangle {
        id: kinds
        objectName: "editTypes"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: action.left; rightMargin: 8 }
        radius: 10
        color: Theme.surfaceMuted
        Row {
            anchors.fill: parent
            anchors.margins: 4
            spacing: 4
            Repeater {
                model: root.vm.types
                Rectangle {
                    id: kind
                    required property cartTypeRow modelData
                    objectName: "editType_" + kind.modelData.key
                    width: (kinds.width - 8 - 4 * (root.vm.types.length - 1)) / Math.max(1, root.vm.types.length)
                    height: kinds.height - 8
                    radius: 8
                    opacity: kind.modelData.disabled && !root.compact ? 0.5 : 1
                    color: kind.modelData.selected ? Theme.text : (kind.modelData.disabled && root.compact ? Theme.chipBorder : "transparent")
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: kind.modelData.title
                        color: kind.modelData.selected ? "white" : Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    }
                    MouseArea { anchors.fill: parent; enabled: !kind.modelData.disabled; onClicked: root.vm.setType(kind.modelData.key) }
                }
            }
        }
    }
    Rectangle {
        id: action
        objectName: root.vm.isToGo ? "editTicketButton" : "editTableButton"
        width: root.compact ? Math.max(120, root.width * 0.42) : 140
        anchors { right: cancel.left; rightMargin: cancel.visible ? 8 : 0; top: parent.top; bottom: parent.bottom }
        radius: 10
        color: root.compact ? Theme.surfaceMuted : "white"
        border.width: root.compact ? 0 : 1
        border.color: Theme.divider
        Row {
            anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.vm.isToGo ? "confirmation_number" : "table_restaurant"; size: 20; color: Theme.text }
            Text {
                objectName: "editActionText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20 - 20 - 12
                text: root.vm.isToGo ? root.vm.ticketText : root.vm.tableText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "expand_more"; size: 20; color: Theme.unselected }
        }
        MouseArea { anchors.fill: parent; onClicked: root.vm.isToGo ? root.vm.chooseTicket() : root.vm.chooseTable() }
    }
    Rectangle {
        id: cancel
        objectName: "editCancel"
        visible: !root.compact
        width: visible ? Math.max(84, cancelText.implicitWidth + 24) : 0
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        radius: 10
        color: Theme.editAccent
        Text { id: cancelText; anchors.centerIn: parent; text: S.cancel; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        MouseArea { anchors.fill: parent; onClicked: root.vm.cancelEdit() }
    }
}
