pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/inOut" on small devices: the stock lines grouped by transaction code under a header with the
// code search and the filter button (scrolling away with the list), pulled down to refresh and
// up for the next page; the add button starts a new stock request of one of three kinds.
Item {
    id: root
    objectName: "invInOutScreen"
    property string routeName
    readonly property alias vm: history
    readonly property alias modal: modal
    readonly property real pullDistance: 72
    readonly property PullRefreshController refresher: history.refresher
    readonly property real iconButton: Math.max(44, AppConstants.kIconButtonSmallSize)

    InvInOutViewModel { id: history }
    Component.onCompleted: Qt.callLater(history.start)

    InventoryModal {
        id: modal
        inOutBloc: history.bloc
        inventoryCubit: history.inventory
        inOutFilterContent: Component { InvInOutFilterBottomSheet {} }
    }

    Rectangle { anchors.fill: parent; color: "white" }
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.invInOutTransactionsTitle
    }

    Column {
        objectName: "inOutEmpty"
        visible: history.showEmpty
        anchors.centerIn: parent
        spacing: 12
        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inventory_2"; size: 64; color: Theme.inactiveIcon }
        Text {
            objectName: "inOutEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: S.noData
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
        }
    }

    Flickable {
        id: list
        objectName: "inOutMobileList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentHeight: body.height + 88  // the last card scrolls clear of the add button
        boundsBehavior: Flickable.DragOverBounds
        readonly property real pulledDown: Math.max(0, -list.contentY)
        readonly property real pulledUp: Math.max(0, list.contentY + list.height - list.contentHeight)
        onDragStarted: root.refresher.beginPull()
        onContentYChanged: if (list.dragging) root.refresher.trackPull(list.pulledDown)
        onDragEnded: {
            if (root.refresher.pulledFar(root.pullDistance)) history.pullDown()
            else if (list.pulledUp > root.pullDistance && history.groups.length > 0) history.pullUp()
        }
        onAtYEndChanged: if (list.atYEnd && history.groups.length > 0 && list.contentHeight > list.height && !list.dragging) history.pullUp()

        Column {
            id: body
            width: list.width
            // The pull-down mark.
            Item {
                objectName: "inOutPullMark"
                width: body.width
                height: visible ? 32 : 0
                visible: root.refresher.headerStatus === "refreshing"
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    KitSpinner { width: 16; height: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: S.loadMore; color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                }
            }
            Item { width: 1; height: 1 }
            // The header band: the code search and the filter button.
            Rectangle {
                objectName: "inOutHeader"
                width: body.width
                height: Math.max(46, root.iconButton + 2)
                color: "white"
                SearchInputWidget {
                    id: search
                    objectName: "inOutMobileSearch"
                    anchors { left: parent.left; right: filterButton.left; leftMargin: 16; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    height: root.iconButton
                    hintText: S.invSearchCodePlaceholder
                    text: history.codeText
                }
                Connections {
                    target: search
                    function onChanged(text: string) { history.search(text) }
                }
                // The clear button while the field holds text.
                Item {
                    objectName: "inOutMobileSearchClear"
                    anchors { right: search.right; verticalCenter: search.verticalCenter }
                    width: 40; height: 44
                    visible: search.text.length > 0
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: Theme.textSecondary }
                    MouseArea { anchors.fill: parent; onClicked: { search.text = ""; history.search("") } }
                }
                Rectangle {
                    id: filterButton
                    objectName: "inOutFilterButton"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    width: root.iconButton; height: root.iconButton; radius: 8
                    readonly property bool active: history.filterActive
                    color: filterButton.active ? Theme.primaryWash : Theme.surfaceMuted
                    MaterialIcon { objectName: "inOutFilterIcon"; anchors.centerIn: parent; name: "filter_list"; size: 22; color: filterButton.active ? Theme.primary : Theme.text }
                    TapHandler { onTapped: modal.showInOutFilterBottomSheet() }
                }
            }
            Item { width: 1; height: 6 }
            Repeater {
                model: history.groups
                delegate: Item {
                    id: group
                    required property inOutGroup modelData
                    required property int index
                    objectName: "inOutGroup_" + group.index
                    width: body.width
                    height: groupCard.height + 12
                    Rectangle {
                        id: groupCard
                        x: 12
                        width: group.width - 24
                        height: groupColumn.height + 16
                        radius: 12
                        color: Theme.surfaceSubtle
                        border.color: Theme.divider
                        Column {
                            id: groupColumn
                            x: 8; y: 8
                            width: groupCard.width - 16
                            spacing: 8
                            Row {
                                width: groupColumn.width
                                spacing: 10
                                Rectangle {
                                    width: 32; height: 32; radius: 8; color: Theme.primaryWash
                                    anchors.verticalCenter: parent.verticalCenter
                                    MaterialIcon { anchors.centerIn: parent; name: "receipt_long"; size: 18; color: Theme.primary }
                                }
                                Column {
                                    width: groupColumn.width - 42
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text {
                                        objectName: "inOutGroupCode"
                                        width: parent.width
                                        text: group.modelData.code
                                        color: Theme.text
                                        font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.Bold
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        objectName: "inOutGroupSubtitle"
                                        width: parent.width
                                        text: group.modelData.subtitle
                                        color: Theme.textSecondary
                                        font.family: Theme.fontFamily; font.pixelSize: 12
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                            Repeater {
                                model: group.modelData.cards
                                delegate: TransactionItemWidget {
                                    id: groupCardItem
                                    required property inOutCard modelData
                                    width: groupColumn.width
                                    card: groupCardItem.modelData
                                }
                            }
                        }
                    }
                }
            }
            Item {
                width: body.width
                height: 48
                visible: history.groups.length > 0 && (root.refresher.footerStatus === "loading" || root.refresher.footerStatus === "failed")
                LoadMoreFooter {
                    objectName: "inOutFooter"
                    anchors.centerIn: parent
                    status: root.refresher.footerStatus
                }
                InkwellWidget {
                    anchors.fill: parent
                    enabled: root.refresher.footerStatus === "failed"
                    onTapped: history.pullUp()
                }
            }
        }
    }

    RoundButton {
        objectName: "inOutCreate"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 56
        height: 56
        background: Rectangle { radius: 28; color: Theme.primary }
        contentItem: MaterialIcon { name: "add"; color: "white"; size: 28 }
        onClicked: createSheet.show()
    }

    BaseBottomSheet {
        id: createSheet
        objectName: "inOutCreateSheet"
        content: Component {
            Column {
                width: parent ? parent.width : 0
                Repeater {
                    model: history.createChoices
                    delegate: Item {
                        id: choice
                        required property inOutCreateChoice modelData
                        required property int index
                        objectName: "inOutCreateChoice_" + choice.index
                        width: parent ? parent.width : 0
                        height: 56
                        Rectangle {
                            id: choiceIcon
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40; height: 40; radius: 8; color: Theme.primaryWash
                            MaterialIcon { anchors.centerIn: parent; name: choice.modelData.icon; size: 22; color: Theme.primary }
                        }
                        Text {
                            anchors { left: choiceIcon.right; leftMargin: 12; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            text: choice.modelData.title
                            color: Theme.text
                            font.family: Theme.fontFamily; font.pixelSize: 15; font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        TapHandler {
                            onTapped: {
                                createSheet.close()
                                history.create(choice.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
