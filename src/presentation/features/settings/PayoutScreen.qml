pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Shell
import Pos.Widgets
import Pos.Shared

// "/payout": the employee's payout account, or the portal's onboarding form when there is none.
Item {
    id: page
    objectName: "payoutScreen"
    property string routeName: "/payout"
    readonly property bool small: AppHandler.isSmallDevice

    PayoutViewModel { id: vm; toasts: Toasts }
    Component.onCompleted: vm.start()
    Rectangle { anchors.fill: parent; color: page.small ? "white" : Theme.background }

    Component { id: smallBar; MainAppBar { title: S.payout; onBack: vm.back() } }
    Component { id: tabletBar; TabletAppBar { title: S.payout; onBack: vm.back() } }
    ComponentSlot {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: item ? item.implicitHeight : 0
        fillWidth: true
        fillHeight: true
        sourceComponent: page.small ? smallBar : tabletBar
    }

    Item {
        id: body
        objectName: "payoutBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        KitSpinner {
            objectName: "payoutLoading"
            visible: vm.status === "loading"
            anchors.centerIn: parent
            width: 50; height: 50
            color: Theme.primary
        }
        ComponentSlot {
            anchors.fill: parent
            fillWidth: true
            fillHeight: true
            sourceComponent: vm.status === "loading" || vm.status === "initial" ? null : (vm.hasPayout ? info : form)
        }
        Component {
            id: form
            Item {
                objectName: "payoutForm"
                Component.onCompleted: vm.startForm()
                ComponentSlot {
                    anchors.fill: parent
                    fillWidth: true
                    fillHeight: true
                    sourceComponent: vm.formUrl.length > 0 ? webView : null
                }
                Component {
                    id: webView
                    WebviewWidget {
                        objectName: "payoutWebView"
                        url: vm.formUrl
                        headers: vm.headers
                        onCreated: function(handler) { vm.onCreateHandler(handler) }
                    }
                }
            }
        }
        Component {
            id: info
            Flickable {
                objectName: "payoutInfo"
                contentHeight: cardsColumn.implicitHeight + 32
                Column {
                    id: cardsColumn
                    y: 16
                    width: Math.min(parent.width - 32, 900)
                    x: (parent.width - width) / 2
                    spacing: 12
                    Repeater {
                        model: vm.cards
                        Rectangle {
                            id: card
                            required property settingPayoutCard modelData
                            required property int index
                            objectName: "payoutCard_" + card.index
                            width: cardsColumn.width
                            height: rows.implicitHeight + 32
                            radius: 12
                            color: "white"
                            Column {
                                id: rows
                                x: 16; y: 16
                                width: parent.width - 32
                                spacing: 10
                                Repeater {
                                    model: card.modelData.lines
                                    Item {
                                        id: line
                                        required property settingPayoutLine modelData
                                        width: rows.width
                                        height: Math.max(label.implicitHeight, value.implicitHeight)
                                        Text {
                                            id: label
                                            width: parent.width * 0.4
                                            text: line.modelData.label
                                            elide: Text.ElideRight
                                            color: Theme.textSecondary
                                            font.family: Theme.fontFamily
                                            font.pixelSize: page.small ? Theme.titleSmall : Theme.titleMedium
                                        }
                                        Text {
                                            id: value
                                            anchors { left: label.right; right: parent.right }
                                            horizontalAlignment: page.small ? Text.AlignRight : Text.AlignLeft
                                            text: line.modelData.value
                                            wrapMode: Text.Wrap
                                            color: Theme.text
                                            font.family: Theme.fontFamily
                                            font.pixelSize: page.small ? Theme.titleSmall : Theme.titleMedium
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
