pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
import Pos.Shared

// "/invoice": the tenant's invoice page in the embedded web view, with a reload control; a
// progress indicator until the terminal's token is read (it stays without one).
Item {
    id: page
    objectName: "invoiceScreen"
    property string routeName: "/invoice"
    readonly property bool small: AppHandler.isSmallDevice

    InvoiceViewModel { id: vm }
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
                    objectName: "invoiceRefresh"
                    width: 40; height: 40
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
                    objectName: "invoiceRefresh"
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
        objectName: "invoiceAppBar"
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
        objectName: "invoiceBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: page.small ? 0 : 1 }
        clip: true
        ComponentSlot {
            anchors.fill: parent
            fillWidth: true
            fillHeight: true
            sourceComponent: vm.ready ? webView : null
        }
        KitSpinner {
            objectName: "invoiceLoading"
            visible: !vm.ready
            anchors.centerIn: parent
            width: 40; height: 40
            // The kit's spinner is white for coloured buttons; on the white page it takes the accent.
            color: Theme.primary
            lineWidth: 4
        }
        Component {
            id: webView
            WebviewWidget {
                objectName: "invoiceWebView"
                url: vm.invoiceUrl
                onCreated: function(handler) { vm.onCreateHandler(handler) }
            }
        }
    }
}
