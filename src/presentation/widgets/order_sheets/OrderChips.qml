pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The chips over the foot of a sale: customer (with its remove mark once there is one), note and
// order information, right-aligned; with no chip shown the row takes no space. `shadow` is the
// small-device look that floats over the content. Every chip, and the customer's remove mark, is a
// finger's size (44 px).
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
    height: chips.visible ? 44 : 0
    component Chip: Rectangle {
        id: chip
        property string icon
        property string label
        property bool shadow: false
        signal tapped()
        height: 44
        width: Math.max(44, chipRow.implicitWidth + 24)
        radius: 22
        color: "white"
        border.width: chip.shadow ? 1 : 0
        border.color: Theme.divider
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
    Chip { id: infoChip; objectName: "chipInfo"; visible: chips.showInfo; icon: "info"; shadow: chips.shadow; onTapped: chips.infoTapped() }
    Chip { id: noteChip; objectName: "chipNote"; visible: chips.showNote; icon: "description"; label: S.note; shadow: chips.shadow; onTapped: chips.noteTapped() }
    Rectangle {
        id: customerChip
        objectName: "chipCustomer"
        visible: chips.showCustomer
        height: 44
        // The chip grows with the name up to the room beside the other chips; its parts are placed
        // from the name's own width, so the chip never sizes itself from itself.
        // The room is what the row's width leaves beside the other chips shown.
        readonly property real room: (chips.parent ? chips.parent.width : 360)
                                     - (chips.showNote ? noteChip.width + chips.spacing : 0)
                                     - (chips.showInfo ? infoChip.width + chips.spacing : 0)
        readonly property bool removable: chips.customerName.length > 0
        width: customerText.x + customerText.width + (customerChip.removable ? removeMark.width : 12)
        radius: 22
        color: "white"
        border.width: chips.shadow ? 1 : 0
        border.color: Theme.divider
        MouseArea { anchors.fill: parent; onClicked: chips.customerTapped() }
        MaterialIcon { id: member; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "person"; size: 20; color: Theme.text }
        Text {
            id: customerText
            objectName: "chipCustomerText"
            x: member.x + member.width + 6
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, customerChip.room - x - (customerChip.removable ? 44 : 12)))
            // A long name takes a second line, then a smaller size, before it loses its end.
            height: 40
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            elide: Text.ElideRight
            text: chips.customerName.length > 0 ? chips.customerName : S.customer
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium
        }
        Item {
            id: removeMark
            objectName: "chipCustomerRemove"
            visible: customerChip.removable
            x: customerText.x + customerText.width
            width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: Theme.textSecondary }
            MouseArea { anchors.fill: parent; onClicked: chips.customerRemoved() }
        }
    }
}
