pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One vendor of the list: the storefront badge, the name ("—" for none), the phone and address
// lines when there are any, and the code badge at the right; on desktop the edit and delete
// buttons, on small devices a row that slides to delete. A tap edits.
MasterDataCard {
    id: root
    required property vendorCard card
    namePrefix: "vendor"
    actionFraction: 0.2
    implicitHeight: Math.max(76, info.implicitHeight + 24)

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: 10
        color: Theme.primaryWash
        MaterialIcon { anchors.centerIn: parent; name: "storefront"; size: 24; color: Theme.primary }
    }
    Column {
        id: info
        anchors { left: badge.right; leftMargin: 12; right: codeBadge.visible ? codeBadge.left : parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text {
            objectName: "vendorName"
            width: parent.width
            text: root.card.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
            font.weight: Font.DemiBold
        }
        Row {
            objectName: "vendorPhone"
            visible: root.card.phone.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "phone"; size: 14; color: Theme.hint }
            Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 18; text: root.card.phone; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
        Row {
            objectName: "vendorAddress"
            visible: root.card.address.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "location_on"; size: 14; color: Theme.hint }
            Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 18; text: root.card.address; elide: Text.ElideRight; maximumLineCount: 1; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
    }
    Rectangle {
        id: codeBadge
        objectName: "vendorCode"
        visible: root.card.code.length > 0
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.min(codeText.implicitWidth + 12, root.smallDevice ? 96 : 160); height: 22; radius: 6
        color: Theme.primaryWash
        Text { id: codeText; anchors.centerIn: parent; width: Math.min(implicitWidth, codeBadge.width - 12); elide: Text.ElideRight; text: root.card.code; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.weight: Font.DemiBold }
    }
}
