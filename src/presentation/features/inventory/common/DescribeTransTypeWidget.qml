import QtQuick
import QtQuick.Layouts
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One stock movement as a source chip, an arrow and a destination chip, each in the colour of
// its kind and struck through when that end was deleted; with captions "From" and "To" when
// showLabel is set.
Item {
    id: root
    property string transactionType
    property string sourceName
    property string destinationName
    property bool isSourceDeleted: false
    property bool isDestinationDeleted: false
    property string orderId
    property bool showLabel: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    TransTypeDescription {
        id: ends
        transactionType: root.transactionType
        sourceName: root.sourceName
        destinationName: root.destinationName
        orderId: root.orderId
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8
        TransactionInfoWidget {
            objectName: "transSource"
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.maximumWidth: implicitWidth
            Layout.alignment: Qt.AlignVCenter
            label: root.showLabel ? S.from : ""
            text: ends.sourceText
            color: Theme.toneInk(ends.sourceTone)
            isDeleted: root.isSourceDeleted
        }
        MaterialIcon {
            objectName: "transArrow"
            Layout.alignment: root.showLabel ? Qt.AlignBottom : Qt.AlignVCenter
            Layout.bottomMargin: root.showLabel ? 4 : 0
            name: "arrow_forward"
            size: 20
            color: Theme.textSecondary
        }
        TransactionInfoWidget {
            objectName: "transDestination"
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.maximumWidth: implicitWidth
            Layout.alignment: Qt.AlignVCenter
            label: root.showLabel ? S.to : ""
            text: ends.destinationText
            color: Theme.toneInk(ends.destinationTone)
            isDeleted: root.isDestinationDeleted
        }
    }
}
