pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The chips over the foot of a sale: customer (with its remove mark once there is one), note and
// order information, right-aligned; with no chip shown the row takes no space. `shadow` is the
// small-device look that floats over the content.
Row {
    id: chips
    property bool showCustomer: false
    property bool showNote: false
    property bool showInfo: false
    property string customerName
    property bool shadow: false
    signal customerTapped()
    signal customerRemoved()
    signal noteTapped()
    signal infoTapped()
    layoutDirection: Qt.RightToLeft
    spacing: 8
    visible: chips.showCustomer || chips.showNote || chips.showInfo
    height: chips.visible ? 40 : 0
    component Chip: Rectangle {
        id: chip
        property string icon
        property string label
        property bool shadow: false
        signal tapped()
        height: 40
        width: chipRow.implicitWidth + 24
        radius: 20
        color: "white"
        border.width: chip.shadow ? 1 : 0
        border.color: "#E8EAEB"
        Row {
            id: chipRow
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: 20; color: Theme.text }
            Text { visible: chip.label.length > 0; anchors.verticalCenter: parent.verticalCenter; text: chip.label
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
        }
        MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
    }
    Chip { objectName: "chipInfo"; visible: chips.showInfo; icon: "info"; shadow: chips.shadow; onTapped: chips.infoTapped() }
    Chip { objectName: "chipNote"; visible: chips.showNote; icon: "description"; label: S.note; shadow: chips.shadow; onTapped: chips.noteTapped() }
    Rectangle {
        id: customerChip
        objectName: "chipCustomer"
        visible: chips.showCustomer
        height: 40
        // The chip grows with the name up to the room beside the other chips; its parts are placed
        // from the name's own width, so the chip never sizes itself from itself.
        readonly property real room: chips.parent ? chips.parent.width - 96 : 240
        readonly property bool removable: chips.customerName.length > 0
        width: customerText.x + customerText.width + (customerChip.removable ? 4 + removeMark.width : 0) + 12
        radius: 20
        color: "white"
        border.width: chips.shadow ? 1 : 0
        border.color: "#E8EAEB"
        MouseArea { anchors.fill: parent; onClicked: chips.customerTapped() }
        MaterialIcon { id: member; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "person"; size: 20; color: Theme.text }
        Text {
            id: customerText
            objectName: "chipCustomerText"
            x: member.x + member.width + 6
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, customerChip.room - x - 12 - (customerChip.removable ? 32 : 0)))
            elide: Text.ElideRight
            text: chips.customerName.length > 0 ? chips.customerName : S.customer
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium
        }
        Item {
            id: removeMark
            objectName: "chipCustomerRemove"
            visible: customerChip.removable
            x: customerText.x + customerText.width + 4
            width: 28; height: 40
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: "#7A838C" }
            MouseArea { anchors.fill: parent; onClicked: chips.customerRemoved() }
        }
    }
}
