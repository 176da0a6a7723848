pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// What the action panel opens beyond itself: the refund steps (a sheet on tablets, pages over
// the whole `pages` item on small devices), the reason sheet of a cancel, and the receipt choice
// with its wait notice. Put it in the item the pages should cover, sized to it.
Item {
    id: host
    required property PosOrderDetailViewModel detail
    readonly property RefundViewModel refund: refundVm
    z: 100

    RefundViewModel {
        id: refundVm
        toasts: Toasts
        detail: host.detail
        smallDevice: host.detail.smallDevice
    }
    Connections { target: refundVm; function onFinished(refresh: bool) { host.detail.refundClosed(refresh) } }
    Component { id: refundSheet; RefundSheet { id: refund; onFinished: refund.destroy() } }
    Component {
        id: reasonSheet
        CancelReasonSheet {
            id: reason
            onFinished: reason.destroy()
            Connections { target: reason; function onSubmitted(text: string) { host.detail.cancelWithReason(text) } }
        }
    }

    Connections {
        target: host.detail
        function onRefundReady(wholeOrder: bool) {
            refundVm.open(wholeOrder)
            if (refundVm.smallDevice) return
            const s = refundSheet.createObject(host, { vm: refundVm }) as BaseBottomSheet
            s.show()
        }
        function onAskCancelReason() {
            const s = reasonSheet.createObject(host) as BaseBottomSheet
            s.show()
        }
    }

    // Small devices: the steps as pages over the detail (or the list).
    RefundFlow {
        anchors.fill: parent
        visible: refundVm.smallDevice && refundVm.isOpen
        vm: refundVm
    }

    // How the customer gets the receipt (Ombrix), and the notice while it goes out.
    ReceiptChoiceSheet { vm: host.detail.receipt }
    PrintTimerPopup {
        id: waitNotice
        readonly property bool wanted: host.detail.receiptWaiting
        onWantedChanged: if (waitNotice.wanted) waitNotice.show(); else waitNotice.done()
    }
}
