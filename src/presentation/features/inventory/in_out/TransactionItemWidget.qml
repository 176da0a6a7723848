pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One line of the stock in-and-out history, read-only: the row number (when given), the
// ingredient and the kind's pill; the code and the date; where it came from and went to; the
// requested quantity, the unit cost and the total. `card` is an inOutCard of in_out_screen_parts.h.
Rectangle {
    id: root
    required property inOutCard card
    readonly property color kindColor: Theme.toneInk(root.card.kindTone)
    implicitHeight: body.implicitHeight
    radius: 12
    color: "white"
    border.width: 1
    border.color: Qt.rgba(root.kindColor.r, root.kindColor.g, root.kindColor.b, 0.25)

    function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    ColumnLayout {
        id: body
        width: root.width
        spacing: 0
        // Header
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 10
            Rectangle {
                objectName: "transactionNumber"
                visible: root.card.number > 0
                Layout.preferredWidth: Math.max(28, numberText.implicitWidth + 10)
                Layout.preferredHeight: 28
                radius: 6
                color: root.tint(root.kindColor, 0.12)
                Text {
                    id: numberText
                    anchors.centerIn: parent
                    text: String(root.card.number)
                    color: root.kindColor
                    font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: Font.Bold
                }
            }
            Text {
                objectName: "transactionName"
                Layout.fillWidth: true
                text: root.card.name
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.Bold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "transactionKind"
                Layout.preferredHeight: 26
                Layout.preferredWidth: kindRow.implicitWidth + 16
                radius: 13
                color: root.tint(root.kindColor, 0.12)
                Row {
                    id: kindRow
                    anchors.centerIn: parent
                    spacing: 4
                    MaterialIcon { objectName: "transactionKindIcon"; name: root.card.kindIcon; size: 14; color: root.kindColor; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "transactionKindLabel"
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.card.kindLabel
                        color: root.kindColor
                        font.family: Theme.fontFamily; font.pixelSize: 12; font.weight: Font.DemiBold
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.rowDivider }
        // Code and date
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.topMargin: 8; Layout.bottomMargin: 8
            spacing: 6
            MaterialIcon { name: "receipt_long"; size: 16; color: root.kindColor }
            Text {
                objectName: "transactionCode"
                Layout.fillWidth: true
                text: root.card.code
                color: root.kindColor
                font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.Bold
                elide: Text.ElideRight
            }
            MaterialIcon { name: "calendar_today"; size: 14; color: Theme.textSecondary }
            Text {
                objectName: "transactionDate"
                text: root.card.date
                color: Theme.textSecondary
                font.family: Theme.fontFamily; font.pixelSize: 12
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.rowDivider }
        // Flow
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.topMargin: 8; Layout.bottomMargin: 8
            spacing: 8
            MaterialIcon { name: "swap_horiz"; size: 18; color: Theme.textSecondary }
            DescribeTransTypeWidget {
                objectName: "transactionFlow"
                // As wide as its two ends need, never wider than the row.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                transactionType: root.card.type
                sourceName: root.card.sourceName
                destinationName: root.card.destinationName
                isSourceDeleted: root.card.sourceDeleted
                isDestinationDeleted: root.card.destinationDeleted
                orderId: root.card.orderId
                showLabel: false
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.rowDivider }
        // Metrics
        Row {
            id: metrics
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            readonly property real cell: (metrics.width - 2) / 3
            Metric { width: metrics.cell; objectName: "transactionQuantity"; icon: "scale"; tone: Theme.primary; label: root.card.quantityLabel; value: root.card.quantity }
            Rectangle { width: 1; height: 32; anchors.verticalCenter: parent.verticalCenter; color: Theme.rowDivider }
            Metric { width: metrics.cell; objectName: "transactionUnitCost"; icon: "sell"; tone: Theme.icon; label: S.unitCost; value: root.card.unitCost }
            Rectangle { width: 1; height: 32; anchors.verticalCenter: parent.verticalCenter; color: Theme.rowDivider }
            Metric { width: metrics.cell; objectName: "transactionTotal"; icon: "attach_money"; tone: Theme.positive; label: S.total; value: root.card.total }
        }
    }

    component Metric: Item {
        id: metric
        property string icon
        property color tone
        property string label
        property string value
        height: 56
        // A narrow cell (small devices) gives its room to the texts.
        readonly property bool narrow: metric.width < 140
        Rectangle {
            id: badge
            x: metric.narrow ? 0 : 10
            visible: !metric.narrow
            anchors.verticalCenter: parent.verticalCenter
            width: metric.narrow ? 0 : 28; height: 28; radius: 6
            color: Qt.rgba(metric.tone.r, metric.tone.g, metric.tone.b, 0.12)
            MaterialIcon { anchors.centerIn: parent; name: metric.icon; size: 16; color: metric.tone }
        }
        Column {
            anchors.left: badge.right; anchors.leftMargin: 8
            anchors.right: parent.right; anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: metric.label
                color: Theme.textSecondary
                font.family: Theme.fontFamily; font.pixelSize: 11
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: metric.objectName + "Value"
                width: parent.width
                text: metric.value
                color: metric.tone
                font.family: Theme.fontFamily; font.pixelSize: 13; font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
    }
}
