import QtQuick
import Pos.Shell
import Pos.Widgets

// The paging footer of the stock request list, in a file without bound components (Qt 6.4's
// list view makes no footer from a bound one). It shows the parts' footerStatus when footerShown;
// a tap on a failed footer asks to retry.
QtObject {
    id: parts
    property string footerStatus: "idle"
    property bool footerShown: false
    signal retry()
    readonly property Component footer: Component {
        Item {
            width: ListView.view ? ListView.view.width : 0
            visible: parts.footerShown
            height: visible ? 48 : 8
            LoadMoreFooter {
                objectName: "inboundFooter"
                anchors.centerIn: parent
                status: parts.footerStatus
            }
            InkwellWidget {
                objectName: "inboundRetry"
                anchors.fill: parent
                enabled: parts.footerStatus === "failed"
                onTapped: parts.retry()
            }
        }
    }
}
