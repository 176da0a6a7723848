import QtQuick
import Pos.Shell
import Pos.Widgets

// The paging footer of the stock request list, in a file without bound components (Qt 6.4's
// list view makes no footer from a bound one). It reads its list's footerStatus and footerShown;
// a tap on a failed footer calls the list's retry().
QtObject {
    readonly property Component footer: Component {
        Item {
            width: ListView.view ? ListView.view.width : 0
            visible: ListView.view ? ListView.view.footerShown : false
            height: visible ? 48 : 8
            LoadMoreFooter {
                objectName: "inboundFooter"
                anchors.centerIn: parent
                status: parent.ListView.view ? parent.ListView.view.footerStatus : "idle"
            }
            InkwellWidget {
                objectName: "inboundRetry"
                anchors.fill: parent
                enabled: parent.ListView.view ? parent.ListView.view.footerStatus === "failed" : false
                onTapped: parent.ListView.view.retry()
            }
        }
    }
}
