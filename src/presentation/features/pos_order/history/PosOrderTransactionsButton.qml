import QtQuick
import Pos.Widgets
import Pos.Shell

// Opens an order's transactions: green when the order has a tip, dark otherwise.
Rectangle {
    id: button
    property bool hasTip: false
    signal tapped()
    objectName: "transactionsButton"
    implicitWidth: 48
    implicitHeight: 48
    radius: 12
    color: button.hasTip ? Theme.success : Theme.text
    MaterialIcon { anchors.centerIn: parent; name: "receipt_long"; size: 22; color: "white" }
    MouseArea { anchors.fill: parent; onClicked: button.tapped() }
}
