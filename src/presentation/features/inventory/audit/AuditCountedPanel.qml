pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The counted rows of the audit form: the title with the number of rows and their search box,
// then the rows' cards, or a hint while none is shown (also for a search that matches nothing).
Item {
    id: root
    required property InventoryAuditModifyViewModel vm
    readonly property alias list: cards

    Item {
        id: top
        width: root.width
        height: 56
        Row {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 8
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "inventory_2"; size: 20; color: Theme.primary }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                // What the icon, the badge and the search box leave.
                width: Math.min(implicitWidth, top.width - 60 - (badge.visible ? badge.width + 8 : 0)
                                               - (search.visible ? search.width + 16 : 0))
                text: S.selectIngredient
                elide: Text.ElideRight
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                font.weight: Font.Bold
            }
            Rectangle {
                id: badge
                objectName: "auditCountedBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.vm.itemCount > 0
                width: Math.max(24, countText.implicitWidth + 12)
                height: 22
                radius: 11
                color: Theme.primarySoft
                Text {
                    id: countText
                    objectName: "auditCountedCount"
                    anchors.centerIn: parent
                    text: root.vm.itemCount
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelMedium
                    font.weight: Font.Bold
                }
            }
        }
        SearchInputWidget {
            id: search
            objectName: "auditCountedSearch"
            visible: root.vm.itemCount > 0
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 120
            height: Math.round(0.8 * AppConstants.kIconButtonSmallSize)
            hintText: S.search
            text: root.vm.searchQuery
        }
        Connections {
            target: search
            function onChanged(text: string) { root.vm.setSearch(text) }
        }
    }
    Separator { id: rule; anchors.top: top.bottom; width: root.width }

    IngredientItemModifierList {
        id: cards
        anchors { left: parent.left; right: parent.right; top: rule.bottom; bottom: parent.bottom }
        rows: root.vm.rows
        visible: cards.count > 0
    }
    Column {
        objectName: "auditCountedEmpty"
        visible: cards.count === 0
        anchors.centerIn: cards
        width: Math.min(280, root.width - 32)
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.surfaceMuted
            MaterialIcon { anchors.centerIn: parent; name: "inventory_2"; size: 30; color: Theme.inactiveIcon }
        }
        Text {
            width: parent.width
            text: S.invAuditAddCountedHint
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
    }
}
