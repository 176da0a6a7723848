pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Shell
import Pos.Widgets

// One order card: the service type and close button, the number and table with the waiting
// time, the placing time and "more", the priority badge with its count-up, the note, the lines
// of this station and, dimmed, those of other sections. Read-only cards (held, history) take no
// touches inside; a tap anywhere runs `tapped`.
Item {
    id: card
    property KdsHomeViewModel display
    property string orderId
    property bool readOnly: false
    signal tapped()
    objectName: "kdsCard_" + card.orderId

    readonly property KdsOrderCardView view: cardView
    KdsOrderCardView {
        id: cardView
        display: card.display
        orderId: card.orderId
        readOnly: card.readOnly
    }

    // The red glow of a prioritised order.
    Rectangle {
        anchors.fill: frame
        anchors.margins: -3
        radius: 14
        color: "transparent"
        border.color: Theme.overdueBorder
        border.width: 3
        visible: cardView.prioritised
    }

    Rectangle {
        id: frame
        objectName: "kdsCardFrame_" + card.orderId
        property string styleName: cardView.style
        anchors.fill: parent
        radius: 12
        color: "white"
        border.color: Theme.toneInk(cardView.tone)
        border.width: 1
        clip: true

        Column {
            id: content
            enabled: !card.readOnly && !cardView.loading
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
            spacing: 8

            Rectangle {
                id: header
                width: parent.width
                height: headerColumn.implicitHeight + 20
                color: Theme.toneSurface(cardView.tone)
                radius: 11
                Column {
                    id: headerColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                    spacing: 6
                    Item {
                        width: parent.width
                        height: 40
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: typeRow.implicitWidth + 20
                            height: 32
                            radius: 16
                            color: "white"
                            Row {
                                id: typeRow
                                anchors.centerIn: parent
                                spacing: 6
                                MaterialIcon { name: "table_restaurant"; size: 22; color: Theme.toneInk(cardView.tone); anchors.verticalCenter: parent.verticalCenter }
                                Text {
                                    text: cardView.serviceLabel
                                    color: Theme.toneInk(cardView.tone)
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.titleSmall
                                    font.weight: Font.DemiBold
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                        }
                        Rectangle {
                            objectName: "kdsComplete_" + card.orderId
                            anchors.right: parent.right
                            width: 44; height: 44; radius: 8
                            color: "white"
                            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 22; color: Theme.text }
                            MouseArea { anchors.fill: parent; onClicked: cardView.complete() }
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 8
                        Text {
                            id: titleText
                            objectName: "kdsCardTitle_" + card.orderId
                            width: Math.min(implicitWidth, parent.width * 0.55)
                            text: cardView.title
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge
                            font.bold: true
                            color: Theme.text
                        }
                        Text {
                            objectName: "kdsCardWaiting_" + card.orderId
                            width: parent.width - titleText.width - 8
                            height: titleText.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: cardView.waiting
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            color: Theme.captionText
                        }
                    }
                    Item {
                        width: parent.width
                        height: 24
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: cardView.placedAt
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            color: Theme.captionText
                        }
                        Rectangle {
                            objectName: "kdsMore_" + card.orderId
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: 44; height: 44; radius: 8
                            color: "white"
                            MaterialIcon { anchors.centerIn: parent; name: "apps"; size: 18; color: Theme.text }
                            MouseArea { anchors.fill: parent; onClicked: cardView.more() }
                        }
                    }
                }
            }

            Rectangle {
                objectName: "kdsPriorityBadge_" + card.orderId
                visible: cardView.prioritised
                x: 8
                width: parent.width - 16
                height: 40
                radius: 8
                color: Theme.error
                Row {
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    width: parent.width - 20
                    MaterialIcon { name: "warning"; size: 22; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        width: parent.width - 28 - countUpText.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: S.kdsOrderActionPrioritize
                        color: "white"
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleSmall
                        font.bold: true
                    }
                    Text {
                        id: countUpText
                        objectName: "kdsCountUp_" + card.orderId
                        anchors.verticalCenter: parent.verticalCenter
                        text: cardView.countUp
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: text !== "..."
                    }
                }
            }

            Row {
                visible: cardView.note.length > 0
                x: 10
                width: parent.width - 20
                spacing: 6
                MaterialIcon { name: "edit_note"; size: 16; color: Theme.text }
                Text {
                    width: parent.width - 22
                    text: cardView.note
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: card && card.display ? card.display.itemFontSize : 16
                    color: Theme.text
                }
            }

            Flickable {
                id: lines
                width: parent.width
                height: content.height - header.height - 8 - (cardView.prioritised ? 48 : 0)
                contentHeight: linesColumn.implicitHeight + 12
                clip: true
                Column {
                    id: linesColumn
                    x: 10
                    width: lines.width - 20
                    spacing: 8
                    Repeater {
                        model: cardView.items
                        delegate: KdsOrderItemLine {
                            id: itemLine
                            required property kdsItemLine modelData
                            width: linesColumn.width
                            line: itemLine.modelData
                            orderId: card.orderId
                            itemFontSize: card && card.display ? card.display.itemFontSize : 16
                            optionFontSize: card && card.display ? card.display.optionFontSize : 14
                            onServe: function (itemId) { cardView.serveItem(itemId) }
                        }
                    }
                    Text {
                        visible: cardView.otherItems.length > 0
                        width: parent.width
                        text: S.kdsBeingMadeOnOtherSections
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        color: Theme.unselected
                    }
                    Repeater {
                        model: cardView.otherItems
                        delegate: KdsOrderItemLine {
                            id: otherLine
                            required property kdsItemLine modelData
                            width: linesColumn.width
                            line: otherLine.modelData
                            orderId: card.orderId
                            disabled: true
                            itemFontSize: card && card.display ? card.display.itemFontSize : 16
                            optionFontSize: card && card.display ? card.display.optionFontSize : 14
                        }
                    }
                }
            }
        }

        BusyIndicator {
            objectName: "kdsCardBusy_" + card.orderId
            anchors.centerIn: parent
            width: 32; height: 32
            running: cardView.loading
            visible: cardView.loading
        }
    }

    // Read-only cards open their own sheet from anywhere on the card.
    MouseArea {
        anchors.fill: parent
        enabled: card.readOnly
        visible: card.readOnly
        onClicked: card.tapped()
    }
}
