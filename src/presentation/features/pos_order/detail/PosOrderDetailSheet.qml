pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The order detail over the history list on tablets and desktops. It borrows the list screen's
// detail holder; the header shows the order's ticket and customer only once this very order is
// loaded. Closes with true when an action changed the order.
BaseBottomSheet {
    id: sheet
    objectName: "orderDetailSheet"
    required property PosOrderViewModel history
    required property string orderId
    required property string orderNo
    readonly property PosOrderDetailViewModel model: detail
    isFullScreen: true
    allowBottomInset: false
    titleComponent: Component {
        Row {
            spacing: 12
            Text {
                objectName: "detailTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: detail.title
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold
            }
            Text {
                visible: detail.ticketText.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: detail.ticketText
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium
            }
            Row {
                visible: detail.infoText.length > 0
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                MaterialIcon { name: "info_outline"; size: 20; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, sheet.width - 520)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: detail.infoText
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                }
            }
        }
    }
    PosOrderDetailViewModel {
        id: detail
        toasts: Toasts
        history: sheet.history
        smallDevice: false
        orderId: sheet.orderId
        orderNo: sheet.orderNo
    }
    Connections { target: detail; function onCloseSheet(refresh: bool) { sheet.closeWith(refresh) } }
    onOpened: detail.start()
    content: Component {
        PosOrderDetailBody {
            width: sheet.width
            vm: detail
        }
    }
    PosOrderActionHost { width: 0; height: 0; detail: sheet.model }
}
