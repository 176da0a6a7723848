import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell

// The footer of lists that load more rows: "An error has occurred" when failed, a spinner and
// "loading..." while loading or idle, nothing otherwise.
Item {
    id: root
    property string status: "idle"   // idle, loading, failed, noMore, canLoading
    implicitWidth: 300
    implicitHeight: 48
    Row {
        anchors.centerIn: parent
        spacing: 8
        visible: root.status === "loading" || root.status === "idle"
        KitSpinner { width: 16; height: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
        Text { text: S.loadMore; color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
    }
    Text {
        anchors.centerIn: parent
        visible: root.status === "failed"
        text: S.loadFail
        color: Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
}
