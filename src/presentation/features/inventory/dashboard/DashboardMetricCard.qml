pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// One metric card of the dashboard: icon and title, the progress ring or the change badge at
// the right, the value in large type and the subtitle.
Rectangle {
    id: card
    property dashboardMetric card
    height: 128
    radius: 12
    color: "white"
    Item {
        id: head
        x: 12; y: 12
        width: parent.width - 24; height: 28
        Row {
            id: titleRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            width: parent.width - side.width - 8
            Rectangle {
                width: 28; height: 28; radius: 8
                color: Theme.primaryWash
                MaterialIcon { anchors.centerIn: parent; name: card.card.icon || "bar_chart"; size: 18; color: Theme.primary }
            }
            Text {
                objectName: "dashboardCardTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: titleRow.width - 36
                text: card.card.title || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Item {
            id: side
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: card.card.ring ? 18 : (card.card.badge ? badge.width : 0)
            height: 22
            KitSpinner {
                objectName: "dashboardCardRing"
                visible: card.card.ring
                anchors.centerIn: parent
                width: 16; height: 16
                color: Theme.primary
            }
            Rectangle {
                id: badge
                objectName: "dashboardCardBadge"
                visible: card.card.badge
                anchors.right: parent.right
                width: badgeRow.implicitWidth + 12; height: 22; radius: 11
                color: Theme.toneTint(card.card.badgeTone, 0.12)
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 2
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.card.badgeUp ? "arrow_upward" : "arrow_downward"
                        size: 14
                        color: Theme.toneInk(card.card.badgeTone)
                    }
                    Text {
                        objectName: "dashboardCardBadgeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.card.badgeText || ""
                        color: Theme.toneInk(card.card.badgeTone)
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
            }
        }
    }
    Text {
        objectName: "dashboardCardValue"
        x: 12; anchors.top: head.bottom; anchors.topMargin: 10
        width: parent.width - 24
        text: card.card.value || ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.toneInk(card.card.valueTone)
        font.family: Theme.fontFamily
        font.pixelSize: 26
        font.bold: true
    }
    Text {
        objectName: "dashboardCardSubtitle"
        x: 12; anchors.bottom: parent.bottom; anchors.bottomMargin: 12
        width: parent.width - 24
        text: card.card.subtitle || ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.toneInk(card.card.subtitleTone)
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
