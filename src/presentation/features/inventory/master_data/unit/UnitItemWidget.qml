pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One measure unit of the list: the code badge (orange for a default unit, grey for a manual
// one), the name with its type badge, the code line and the conversion line when there are any.
// A manual unit edits on a tap and carries edit and delete buttons on desktop (delete grey and
// inert when the unit cannot be deleted) or slides to delete on small devices when it can be; a
// default unit only shows.
MasterDataCard {
    id: root
    required property unitCard card
    namePrefix: "unit"
    tappable: root.card.editable
    showButtons: root.card.editable
    deletable: root.card.canDelete
    actionFraction: 0.18
    implicitHeight: Math.max(76, info.implicitHeight + 24)

    Rectangle {
        id: badge
        objectName: "unitBadge"
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 36; radius: 8
        color: root.card.isDefault ? Theme.primaryWash : Theme.background
        Text {
            objectName: "unitBadgeText"
            anchors.centerIn: parent
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            text: root.card.badge
            color: root.card.isDefault ? Theme.primary : Theme.chipText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.Bold
        }
    }
    Column {
        id: info
        anchors { left: badge.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4
        Row {
            width: parent.width
            spacing: 8
            Text {
                id: nameText
                objectName: "unitName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - typeBadge.width - 8)
                text: root.card.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: typeBadge
                objectName: "unitType"
                anchors.verticalCenter: parent.verticalCenter
                width: typeText.implicitWidth + 12; height: 22; radius: 6
                color: root.card.isDefault ? Theme.primaryWash : Theme.background
                Text { id: typeText; anchors.centerIn: parent; text: root.card.typeText; color: root.card.isDefault ? Theme.primary : Theme.chipText; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.weight: Font.DemiBold }
            }
        }
        Row {
            objectName: "unitCodeLine"
            visible: root.card.code.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "sell"; size: 14; color: Theme.hint }
            Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 18; text: root.card.code; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
        Row {
            objectName: "unitFactorLine"
            visible: root.card.factorText.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "swap_horiz"; size: 14; color: Theme.hint }
            Text { objectName: "unitFactor"; anchors.verticalCenter: parent.verticalCenter; text: root.card.factorText; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
    }
}
