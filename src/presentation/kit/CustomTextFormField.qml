import QtQuick
import Pos.Widgets
import Pos.Shell

// The standard editable field of forms and search boxes: outlined, optional search icon and a
// clear button once the text is not blank.
Rectangle {
    id: root
    property alias text: input.text
    property string hintText: S.searchProductHint
    property bool searchIcon: false
    property bool clearButton: true
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property bool hasText: input.text.trim().length > 0
    readonly property alias textInput: input
    signal changed(string text)
    implicitWidth: 320
    implicitHeight: 44
    radius: 8
    color: "white"
    border.width: 1
    border.color: input.activeFocus ? Theme.primary : Theme.border
    SvgIcon {
        id: icon
        visible: root.searchIcon
        width: 16; height: 16
        x: root.smallDevice ? 12 : 16
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/icons/ic_search.svg"
    }
    TextInput {
        id: input
        anchors.left: root.searchIcon ? icon.right : parent.left
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.smallDevice ? Theme.bodyMedium : Theme.bodyLarge
        onTextEdited: root.changed(text)
        onAccepted: root.changed(text)
        Text {
            anchors.fill: parent
            visible: input.text.length === 0
            text: root.hintText
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: root.smallDevice ? 14 : 16
            elide: Text.ElideRight
        }
    }
    SvgIcon {
        id: clear
        objectName: root.objectName + "Clear"
        visible: root.clearButton && root.hasText
        width: 16; height: 16
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        source: "assets/icons/ic_cancel.svg"
        MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: { input.text = ""; root.changed("") } }
    }
}
