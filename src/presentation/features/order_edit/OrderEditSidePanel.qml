import QtQuick
import Pos.Features.OrderEdit

// The right-hand side of the selling home on tablets and desktops: the order-edit panel for as
// long as an order is being edited, the cart panel otherwise.
Item {
    id: side
    objectName: "sellingSidePanel"

    OrderEditPresence { id: presence }

    Loader {
        id: edit
        objectName: "orderEditPanelLoader"
        active: presence.editing
        visible: edit.active
        anchors.fill: parent
        source: "qrc:/qt/qml/Pos/Features/OrderEdit/OrderEditPanel.qml"
    }
    Loader {
        id: cart
        objectName: "cartPanelLoader"
        active: !presence.editing
        visible: cart.active
        anchors.fill: parent
        source: "qrc:/qt/qml/Pos/Features/Cart/CartPanel.qml"
    }
}
