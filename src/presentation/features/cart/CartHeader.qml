pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The service kind of the active cart, then its table (dine-in) or ticket (to-go) button.
Item {
    id: root
    required property CartViewModel vm
    property bool compact: false
    // Each kind inside the grey frame stays a full finger high (44).
    readonly property real optionHeight: 52
    implicitHeight: root.optionHeight

    Rectangle {
        id: kinds
        objectName: "cartTypes"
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
                    objectName: "cartType_" + kind.modelData.key
                    width: (kinds.width - 8 - 4 * (root.vm.types.length - 1)) / Math.max(1, root.vm.types.length)
                    height: kinds.height - 8
                    radius: 8
                    opacity: kind.modelData.disabled ? 0.5 : 1
                    color: kind.modelData.selected ? Theme.text : "transparent"
                    // A long name takes a second line, then a smaller font, rather than an ellipsis.
                    Text {
                        objectName: "cartTypeTitle"
                        anchors.centerIn: parent
                        width: parent.width - 8
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        lineHeight: 0.9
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
        objectName: root.vm.isToGo ? "cartTicketButton" : "cartTableButton"
        readonly property bool locked: !root.vm.isToGo && root.vm.tableOrder
        width: root.compact ? Math.max(120, root.width * 0.42) : 150
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        radius: 10
        color: action.locked ? Theme.chipBorder : (root.compact ? Theme.surfaceMuted : "white")
        border.width: root.compact ? 0 : 1
        border.color: Theme.divider
        Row {
            anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.vm.isToGo ? "confirmation_number" : "table_restaurant"
                size: 20
                color: action.locked ? Theme.unselected : Theme.text
            }
            Text {
                objectName: "cartActionText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20 - 20 - 12
                text: root.vm.isToGo ? root.vm.ticketText : root.vm.tableText
                elide: Text.ElideRight
                color: action.locked ? Theme.unselected : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "expand_more"; size: 20; color: Theme.unselected }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !action.locked
            onClicked: root.vm.isToGo ? root.vm.chooseTicket() : root.vm.chooseTable()
        }
    }
}
