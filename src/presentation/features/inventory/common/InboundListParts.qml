import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The paging footer of the stock request list, in a file without bound components (Qt 6.4's
// list view makes no footer from a bound one). It reads its list's footerStatus and footerShown;
// a tap on a failed footer asks the list for a retry (retryRequested).
QtObject {
    readonly property Component footer: Component {
        Item {
            id: foot
            readonly property InboundListView list: foot.ListView.view as InboundListView
            width: foot.list ? foot.list.width : 0
            visible: foot.list ? foot.list.footerShown : false
            height: foot.visible ? 48 : 8
            LoadMoreFooter {
                objectName: "inboundFooter"
                anchors.centerIn: parent
                status: foot.list ? foot.list.footerStatus : "idle"
            }
            InkwellWidget {
                objectName: "inboundRetry"
                anchors.fill: parent
                enabled: foot.list ? foot.list.footerStatus === "failed" : false
                onTapped: if (foot.list) foot.list.retryRequested()
            }
        }
    }
}
