pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One stock request ("/inbound/detail"): its type and status, the movement's two ends, the
// execution date and the lines with their totals; below, what its status allows (Reject and
// Approve, or Confirm, which opens the quantity sheet). An edit icon in the bar opens the form of
// a requested request whose two ends still exist. Leaving always tells the list to reload.
Item {
    id: root
    objectName: "requestInboundDetailScreen"
    // The route that opened the page and its arguments.
    property string routeName
    property var requestId
    property var requestCode

    // A line of the summary: its label and, at the right, its value.
    component SummaryLine: Item {
        id: summaryLine
        required property string key
        required property string label
        required property string value
        height: Math.max(summaryLabel.implicitHeight, summaryValue.implicitHeight)
        Text {
            id: summaryLabel
            anchors { left: parent.left; right: summaryValue.left; rightMargin: 12 }
            text: summaryLine.label
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
        Text {
            id: summaryValue
            objectName: "requestDetailSummary_" + summaryLine.key
            anchors.right: parent.right
            text: summaryLine.value
            horizontalAlignment: Text.AlignRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
    }

    RequestInboundDetailViewModel {
        id: vm
        requestId: root.requestId !== undefined && root.requestId !== null ? root.requestId : ""
        requestCode: root.requestCode !== undefined && root.requestCode !== null ? root.requestCode : ""
        toasts: Toasts
    }
    Component.onCompleted: Qt.callLater(vm.start)

    InventoryModal {
        id: modal
        requestDetailBloc: vm.bloc
        confirmQuantityContent: Component { ConfirmQuantityBottomSheet {} }
    }

    function openConfirm() {
        if (vm.startConfirm()) modal.showConfirmQuantity()
    }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }

    TabletAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: vm.title
        onBack: vm.back()
        trailing: vm.loaded && vm.canModify ? editAction : null
    }
    Component {
        id: editAction
        InkwellWidget {
            objectName: "requestDetailEdit"
            width: 44
            height: 44
            onTapped: vm.modify()
            MaterialIcon { anchors.centerIn: parent; name: "edit"; color: Theme.primary }
        }
    }

    Flickable {
        id: body
        objectName: "requestDetailBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actions.top }
        contentHeight: cards.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: cards
            x: 16
            y: 16
            width: body.width - 32
            spacing: 16

            // The information card.
            Rectangle {
                objectName: "requestDetailInfo"
                width: cards.width
                height: info.height + 32
                radius: 12
                color: "white"
                Column {
                    id: info
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    visible: vm.loaded
                    Item {
                        width: info.width
                        height: Math.max(typeTitle.implicitHeight, badge.height)
                        Text {
                            id: typeTitle
                            objectName: "requestDetailType"
                            anchors { left: parent.left; right: badge.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            text: vm.typeTitle
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.headlineSmall
                            font.weight: Font.Bold
                        }
                        Rectangle {
                            id: badge
                            objectName: "requestDetailStatus"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            visible: vm.statusTitle.length > 0
                            width: Math.min(badgeText.implicitWidth + 24, info.width / 2)
                            height: 32
                            radius: 16
                            color: Theme.toneSurface(vm.statusTone)
                            Text {
                                id: badgeText
                                objectName: "requestDetailStatusText"
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, parent.width - 24)
                                text: vm.statusTitle
                                elide: Text.ElideRight
                                color: Theme.toneInk(vm.statusTone)
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.labelLarge
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                    DescribeTransTypeWidget {
                        objectName: "requestDetailEnds"
                        width: info.width
                        visible: vm.transactionType.length > 0
                        transactionType: vm.transactionType
                        sourceName: vm.sourceName
                        destinationName: vm.destinationName
                        isSourceDeleted: vm.deletedSource
                        isDestinationDeleted: vm.deletedDestination
                        showLabel: true
                    }
                    Row {
                        visible: vm.execDateText.length > 0
                        spacing: 8
                        Text {
                            text: S.execDate
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                        }
                        Text {
                            objectName: "requestDetailDate"
                            text: vm.execDateText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: Font.Bold
                        }
                    }
                }
            }

            // The lines card.
            Rectangle {
                objectName: "requestDetailLines"
                width: cards.width
                height: linesColumn.height + 32
                radius: 12
                color: "white"
                Column {
                    id: linesColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    visible: vm.loaded
                    RequestInboundIngredientTable {
                        objectName: "requestDetailTable"
                        width: linesColumn.width
                        lines: vm.lines
                        columns: vm.columns
                    }
                    Rectangle {
                        objectName: "requestDetailSummary"
                        width: linesColumn.width
                        height: summary.height + 24
                        radius: 8
                        color: Theme.primarySurface
                        Column {
                            id: summary
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            SummaryLine { key: "count"; label: S.numberOfIngredient; value: vm.numberOfIngredientText; width: summary.width }
                            SummaryLine { key: "total"; label: S.totalValue; value: vm.totalValueText; width: summary.width }
                        }
                    }
                }
            }
        }
    }

    // What the status allows, fixed at the bottom.
    Rectangle {
        id: actions
        objectName: "requestDetailActions"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        readonly property bool requested: vm.loaded && vm.status === "requested"
        readonly property bool approved: vm.loaded && vm.status === "approved"
        height: actions.requested || actions.approved ? buttons.height + 32 : 0
        visible: height > 0
        color: "white"
        Row {
            id: buttons
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            ButtonContainer {
                objectName: "requestDetailReject"
                visible: actions.requested
                width: (buttons.width - 16) / 2
                text: S.invActionsReject
                backgroundColor: Theme.editedSurface
                textColor: Theme.alertAccent
                throttleTag: "requestDetailReject"
                onPressed: vm.reject()
            }
            ButtonContainer {
                objectName: "requestDetailApprove"
                visible: actions.requested
                width: (buttons.width - 16) / 2
                text: S.invActionsApprove
                throttleTag: "requestDetailApprove"
                onPressed: vm.approve()
            }
            ButtonContainer {
                objectName: "requestDetailConfirm"
                visible: actions.approved
                width: buttons.width
                text: S.invActionsConfirm
                throttleTag: "requestDetailConfirm"
                onPressed: root.openConfirm()
            }
        }
    }
}
