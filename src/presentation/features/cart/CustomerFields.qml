pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shell
import Pos.Widgets

// The to-go customer's name and phone typed straight into the cart: leaving or submitting a
// field makes them the cart's customer; a customer set on the cart fills them.
Column {
    id: root
    required property CartViewModel vm
    property bool compact: false
    spacing: root.compact ? 8 : 12
    visible: root.vm.isToGo

    function commit() { root.vm.commitCustomerFields(nameInput.text, phoneMask.text) }

    MaskedTextController { id: phoneMask }
    Connections {
        target: root.vm
        function onFieldsChanged() {
            nameInput.text = root.vm.fieldName
            phoneMask.text = root.vm.fieldPhone
        }
    }
    Component.onCompleted: {
        nameInput.text = root.vm.fieldName
        phoneMask.text = root.vm.fieldPhone
    }

    component Field: Rectangle {
        id: field
        property string icon
        property bool compactLook: false
        default property alias input: holder.data
        height: field.compactLook ? 44 : 48
        radius: 8
        color: field.compactLook ? "white" : Theme.surfaceMuted
        border.width: field.compactLook ? 1 : 0
        border.color: Theme.divider
        MaterialIcon { id: fieldIcon; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
name: field.icon; size: 20; color: Theme.unselected }
        Item { id: holder; anchors { left: fieldIcon.right; leftMargin: 8; right: parent.right; rightMargin: 12; top: parent.top; bottom: parent.bottom } }
    }

    Field {
        icon: "person"
        width: root.width
        compactLook: root.compact
        TextInput {
            id: nameInput
            objectName: "cartCustomerName"
            anchors.fill: parent
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            font.capitalization: Font.Capitalize
            onEditingFinished: root.commit()
            onAccepted: phoneInput.forceActiveFocus()
            Text { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; visible: nameInput.text.length === 0; text: S.customerName; color: Theme.hint; font: nameInput.font; elide: Text.ElideRight }
        }
    }
    Field {
        icon: "phone"
        width: root.width
        compactLook: root.compact
        TextInput {
            id: phoneInput
            objectName: "cartCustomerPhone"
            anchors.fill: parent
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            text: phoneMask.text
            inputMethodHints: Qt.ImhDialableCharactersOnly
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            onTextEdited: { phoneMask.text = text; if (text !== phoneMask.text) text = phoneMask.text; cursorPosition = length }
            onEditingFinished: root.commit()
            onAccepted: phoneInput.focus = false
            Text { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; visible: phoneInput.text.length === 0; text: S.customerPhone; color: Theme.hint; font: phoneInput.font; elide: Text.ElideRight }
        }
    }
}
