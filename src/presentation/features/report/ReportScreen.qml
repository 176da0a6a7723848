pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Report
import Pos.Shell
import Pos.Widgets
import Pos.Shared

// "/report": the tenant's sales report page in the embedded web view, with a reload control.
// Without a report address (no right, no sign-in data) the body stays empty.
Item {
    id: page
    objectName: "reportScreen"
    property string routeName: "/report"
    readonly property bool small: AppHandler.isSmallDevice

    ReportViewModel { id: vm }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: "white" }

    Component {
        id: refreshGlyph
        MaterialIcon { name: "refresh"; size: 24; color: Theme.text }
    }

    Component {
        id: smallBar
        MainAppBar {
            title: vm.title
            onBack: vm.back()
            trailing: Component {
                Item {
                    objectName: "reportRefresh"
                    width: 44; height: 44
                    ComponentSlot { anchors.centerIn: parent; sourceComponent: refreshGlyph }
                    MouseArea { anchors.fill: parent; onClicked: vm.reload() }
                }
            }
        }
    }

    Component {
        id: tabletBar
        TabletAppBar {
            title: vm.title
            onBack: vm.back()
            trailing: Component {
                Rectangle {
                    objectName: "reportRefresh"
                    width: 48; height: 48; radius: 12
                    color: Theme.background
                    ComponentSlot { anchors.centerIn: parent; sourceComponent: refreshGlyph }
                    MouseArea { anchors.fill: parent; onClicked: vm.reload() }
                }
            }
        }
    }

    ComponentSlot {
        id: bar
        objectName: "reportAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: item ? item.implicitHeight : 0
        fillWidth: true
        fillHeight: true
        sourceComponent: page.small ? smallBar : tabletBar
    }

    Rectangle {
        visible: !page.small
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: 1
        color: Theme.background
    }

    Item {
        id: body
        objectName: "reportBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: page.small ? 0 : 1 }
        clip: true
        ComponentSlot {
            anchors.fill: parent
            fillWidth: true
            fillHeight: true
            sourceComponent: vm.hasAddress ? webView : null
        }
        Component {
            id: webView
            WebviewWidget {
                objectName: "reportWebView"
                url: vm.reportUrl
                headers: vm.headers
                onCreated: function(handler) { vm.onCreateHandler(handler) }
            }
        }
    }
}
