pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One warehouse of the list: the icon badge (grey for a synced warehouse), the name, phone and
// address lines, the stock pills when the page has figures for it, and at the right the code badge
// and the "Sync" tag; on desktop the edit and delete buttons (delete inert for a synced one), on
// small devices a row that slides to delete (a synced one does not slide).
MasterDataCard {
    id: root

    // A stock figure's pill.
    component StockPill: Rectangle {
        id: pill
        required property string key
        required property string icon
        required property string text
        required property color tint
        objectName: "warehousePill_" + pill.key
        width: pillRow.implicitWidth + 12; height: 24; radius: 12
        color: Qt.rgba(pill.tint.r, pill.tint.g, pill.tint.b, 0.1)
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: pill.icon; size: 14; color: pill.tint }
            Text { objectName: "warehousePillText"; anchors.verticalCenter: parent.verticalCenter; text: pill.text; color: pill.tint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.weight: Font.Bold }
        }
    }
    required property warehouseCard card
    namePrefix: "warehouse"
    deletable: root.card.canDelete
    actionFraction: 0.2
    implicitHeight: Math.max(76, info.implicitHeight + 24)

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44; radius: 10
        color: root.card.isSync ? Theme.background : Theme.primaryWash
        MaterialIcon { anchors.centerIn: parent; name: "warehouse"; size: 24; color: root.card.isSync ? Theme.controlBorder : Theme.primary }
    }
    Column {
        id: info
        anchors { left: badge.right; leftMargin: 12; right: side.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text {
            objectName: "warehouseName"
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
            visible: root.card.phone.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "phone"; size: 14; color: Theme.hint }
            Text { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 18; text: root.card.phone; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
        Row {
            visible: root.card.address.length > 0
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "location_on"; size: 14; color: Theme.hint }
            Text { objectName: "warehouseAddress"; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 18; text: root.card.address; elide: Text.ElideRight; maximumLineCount: 1; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
        Flow {
            visible: root.card.hasStock
            width: parent.width
            spacing: 6
            StockPill { key: "stock"; icon: "inventory_2"; text: root.card.stockText; tint: Theme.success }
            StockPill { key: "value"; icon: "payments"; text: root.card.valueText; tint: Theme.cautionDeep }
        }
    }
    Column {
        id: side
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 6
        Rectangle {
            objectName: "warehouseCode"
            visible: root.card.code.length > 0
            anchors.right: parent.right
            width: Math.min(codeText.implicitWidth + 12, 96); height: 22; radius: 6
            color: Theme.primaryWash
            Text { id: codeText; anchors.centerIn: parent; width: Math.min(implicitWidth, 84); elide: Text.ElideRight; text: root.card.code; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.weight: Font.DemiBold }
        }
        Rectangle {
            objectName: "warehouseSyncTag"
            visible: root.card.isSync
            anchors.right: parent.right
            width: syncText.implicitWidth + 12; height: 22; radius: 6
            color: Theme.background
            Text { id: syncText; anchors.centerIn: parent; text: "Sync"; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
        }
    }
}
