pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// What the action panel opens beyond itself: the refund steps (a sheet on tablets, pages over
// the whole `pages` item on small devices) and the reason sheet of a cancel. Put it in the item
// the pages should cover, sized to it.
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
        onFinished: function (refresh) { host.detail.refundClosed(refresh) }
    }
    Component { id: refundSheet; RefundSheet {} }
    Component { id: reasonSheet; CancelReasonSheet {} }

    Connections {
        target: host.detail
        function onRefundReady(wholeOrder) {
            refundVm.open(wholeOrder)
            if (refundVm.smallDevice) return
            const s = refundSheet.createObject(host, { vm: refundVm })
            s.finished.connect(function () { s.destroy() })
            s.show()
        }
        function onAskCancelReason() {
            const s = reasonSheet.createObject(host)
            s.submitted.connect(function (reason) { host.detail.cancelWithReason(reason) })
            s.finished.connect(function () { s.destroy() })
            s.show()
        }
    }

    // Small devices: the steps as pages over the detail (or the list).
    RefundFlow {
        anchors.fill: parent
        visible: refundVm.smallDevice && refundVm.isOpen
        vm: refundVm
    }
}
