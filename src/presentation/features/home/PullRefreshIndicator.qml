import QtQuick
import Pos.Shell
import Pos.Widgets

// Above a list pulled down past its top: an arrow that turns once the pull is far enough, the
// spinner while the catalogue is fetched, then "Refresh complete" (or "Failed") for a moment.
Item {
    id: indicator
    objectName: "pullRefresh"
    property Flickable flick
    property string state_: "idle"   // the view model's refreshState
    property real threshold: 72
    signal refresh()
    signal seen()
    readonly property real pulled: flick ? Math.max(0, flick.originY - flick.topMargin - flick.contentY) : 0
    readonly property bool armed: pulled > threshold
    width: flick ? flick.width : 0
    height: 48
    x: flick ? flick.x : 0
    y: flick ? flick.y + (state_ === "idle" ? Math.max(0, Math.min(indicator.pulled, indicator.threshold) - height) : 0) : 0
    visible: pulled > 4 || state_ !== "idle"
    z: 5
    Connections {
        target: indicator.flick
        function onDragEnded() { if (indicator.armed) indicator.refresh() }
    }
    onState_Changed: if (state_ === "done" || state_ === "failed") linger.restart()
    Timer { id: linger; interval: 1200; onTriggered: indicator.seen() }
    // While the fetch runs (and its outcome shows) the list keeps room for the indicator.
    Binding {
        target: indicator.flick
        property: "topMargin"
        value: indicator.state_ === "idle" ? 0 : indicator.height
    }
    MaterialIcon {
        visible: indicator.state_ === "idle"
        anchors.centerIn: parent
        name: "arrow_downward"
        color: Theme.textSecondary
        rotation: indicator.armed ? 180 : 0
        Behavior on rotation { NumberAnimation { duration: 150 } }
    }
    KitSpinner {
        visible: indicator.state_ === "refreshing"
        anchors.centerIn: parent
        width: 24; height: 24
    }
    RefreshCompleteWidget {
        objectName: "refreshComplete"
        visible: indicator.state_ === "done"
        anchors.centerIn: parent
    }
    Row {
        visible: indicator.state_ === "failed"
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon { name: "error_outline"; size: 16; color: Theme.danger; anchors.verticalCenter: parent.verticalCenter }
        Text { anchors.verticalCenter: parent.verticalCenter; text: S.failed; color: Theme.danger; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
    }
}
