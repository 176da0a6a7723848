import QtQuick
import Pos.Shell

// The frame of every form field: label (" *" when required), the input, an optional suffix,
// an orange border while focused, red while in error, and the error text under the box.
Item {
    id: root
    property string label
    property bool isRequired: true
    property bool focused: false
    property bool hasError: false
    property string errorText
    property real radius: 8
    default property alias input: inputHolder.data
    property alias suffix: suffixHolder.data
    signal frameTapped()
    implicitWidth: 320
    implicitHeight: box.height + (errorLabel.visible ? errorLabel.height + 4 : 0)

    Rectangle {
        id: box
        width: parent.width
        height: column.implicitHeight + 24
        radius: root.radius
        color: root.enabled ? Theme.surfaceMuted : Theme.fieldDisabled
        border.width: root.focused || root.hasError ? 1 : 0
        border.color: root.focused ? Theme.primary : Theme.error
        MouseArea { anchors.fill: parent; onClicked: root.frameTapped() }
        Column {
            id: column
            anchors.left: parent.left
            anchors.right: suffixHolder.left
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                visible: root.label.length > 0
                textFormat: Text.StyledText
                text: root.label + (root.isRequired ? " <font color=\"" + Theme.error + "\">*</font>" : "")
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
            Item {
                id: inputHolder
                width: parent.width
                height: Math.max(20, childrenRect.height)
            }
        }
        Item {
            id: suffixHolder
            anchors.right: parent.right
            anchors.rightMargin: children.length > 0 ? 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    Text {
        id: errorLabel
        anchors.top: box.bottom
        anchors.topMargin: 4
        visible: root.hasError && root.errorText.length > 0
        text: root.errorText
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
