pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// "/posOrderDetail" on small devices: the order with a detail holder of its own, its header, lines,
// summary and action panel. Leaving (or an action that changed the order) pops the route with
// whether the list should reload.
Item {
    id: screen
    objectName: "posOrderDetailScreen"
    property string routeName: "/posOrderDetail"
    property string orderId
    property string title
    readonly property PosOrderDetailViewModel model: detail
    focus: true
    Keys.onBackPressed: detail.close()
    Keys.onEscapePressed: detail.close()

    PosOrderDetailViewModel {
        id: detail
        toasts: Toasts
        smallDevice: true
        orderId: screen.orderId
        orderNo: screen.title
    }
    Component.onCompleted: Qt.callLater(detail.start)

    Rectangle { anchors.fill: parent; color: "white" }
    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: detail.title
        closeMark: true
        onBack: detail.close()
    }
    Column {
        id: header
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: 16; rightMargin: 16 }
        spacing: 4
        Text {
            visible: detail.ticketText.length > 0
            text: detail.ticketText
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
        }
        Row {
            visible: detail.infoText.length > 0
            width: parent.width
            spacing: 6
            MaterialIcon { name: "info_outline"; size: 18; color: Theme.textSecondary }
            Text {
                width: parent.width - 24
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: detail.infoText
                color: Theme.textSecondary
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
    }
    PosOrderDetailBody {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 8 }
        vm: detail
        small: true
    }
    PosOrderActionHost { anchors.fill: parent; detail: screen.model }
}
