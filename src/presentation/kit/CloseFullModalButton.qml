import QtQuick

// The close mark of full-screen modal views; its whole area takes taps.
Item {
    id: root
    signal tapped()
    width: 48; height: 48
    SvgIcon { anchors.centerIn: parent; source: "assets/icons/ic_multiply.svg" }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
