import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// One recent stock request: the date tile, the direction's arrow in its colour, the code over
// the counterparty, the type chip and the facts (status, amount, items).
Rectangle {
    id: card
    property dashboardRecent entry
    // Narrow cards give the type chip a line of its own under the code.
    readonly property bool compact: width < 560
    height: compact ? 140 : 108
    radius: 12
    color: "white"
    Rectangle {
        id: dateTile
        x: 12; y: 12
        width: 52; height: 52; radius: 10
        color: Theme.surfaceMuted
        Column {
            anchors.centerIn: parent
            spacing: 2
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "calendar_today"; size: 14; color: Theme.textSecondary }
            Text {
                objectName: "dashboardRecentDate"
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.entry.date || "-"
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
            }
        }
    }
    Rectangle {
        id: arrow
        anchors { left: dateTile.right; leftMargin: 10; verticalCenter: dateTile.verticalCenter }
        width: 32; height: 32; radius: 16
        color: Theme.toneTint(card.entry.tone, 0.12)
        MaterialIcon { objectName: "dashboardRecentArrow"; anchors.centerIn: parent; name: card.entry.arrow || "south_west"; size: 18; color: Theme.toneInk(card.entry.tone) }
    }
    Column {
        anchors { left: arrow.right; leftMargin: 10; right: card.compact ? parent.right : typeChip.left; rightMargin: card.compact ? 12 : 8; verticalCenter: dateTile.verticalCenter }
        Text {
            objectName: "dashboardRecentCode"
            width: parent.width
            text: card.entry.code || "-"
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        Row {
            width: parent.width
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 12; color: Theme.textSecondary }
            Text {
                objectName: "dashboardRecentParty"
                width: parent.width - 16
                text: card.entry.party || "-"
                elide: Text.ElideRight
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
    }
    Rectangle {
        id: typeChip
        objectName: "dashboardRecentType"
        x: card.compact ? 12 : card.width - width - 12
        y: card.compact ? dateTile.y + dateTile.height + 8 : dateTile.y + (dateTile.height - height) / 2
        width: Math.min(typeRow.implicitWidth + 16, card.compact ? card.width - 24 : card.width * 0.4); height: 24; radius: 12
        color: Theme.toneTint(card.entry.tone, 0.12)
        Row {
            id: typeRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, typeChip.width - 12)
            spacing: 4
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "swap_horiz"; size: 14; color: Theme.toneInk(card.entry.tone) }
            Text {
                objectName: "dashboardRecentTypeText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, typeChip.width - 12 - 18)
                text: card.entry.type
                elide: Text.ElideRight
                color: Theme.toneInk(card.entry.tone)
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
            }
        }
    }
    Row {
        x: 12; anchors { bottom: parent.bottom; bottomMargin: 12 }
        spacing: 16
        Text {
            text: S.invDashboardTableStatus + "  " + (card.entry.status || "-")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            objectName: "dashboardRecentAmount"
            visible: (card.entry.amount || "") !== ""
            text: S.invDashboardTableAmount + "  " + (card.entry.amount || "")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Text {
            visible: (card.entry.items || "") !== ""
            text: "ITEMS  " + (card.entry.items || "")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
}
