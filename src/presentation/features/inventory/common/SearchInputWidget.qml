import QtQuick
import Pos.Shell
import Pos.Widgets

// The plain search box above the inventory lists: light grey, no outline, a search icon before
// the text. The caller owns the text (`text`); every edit is reported through changed(text).
// A tap anywhere within 44 px of the box's height puts the cursor in it.
Item {
    id: root
    property string hintText
    property alias text: input.text
    readonly property alias textInput: input
    signal changed(string text)
    implicitWidth: 320
    implicitHeight: 40

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 8
        color: Theme.surfaceMuted
    }
    MouseArea {
        objectName: "searchInputTapArea"
        anchors.fill: parent
        anchors.topMargin: Math.min(0, (root.height - 44) / 2)
        anchors.bottomMargin: Math.min(0, (root.height - 44) / 2)
        onClicked: input.forceActiveFocus()
    }
    MaterialIcon {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 16
        color: Theme.disabledText
    }
    TextInput {
        id: input
        objectName: "searchInput"
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText
        EnterKey.type: Qt.EnterKeySearch
        onTextEdited: root.changed(input.text)
        Text {
            anchors.fill: parent
            visible: input.text.length === 0
            text: root.hintText
            color: Theme.disabledText
            font: input.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
