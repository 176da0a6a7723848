pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets
import Pos.Features.Inventory

// The units page ("/units"): search and Add on top (desktop), the Default and Manual tabs, the
// cards of the chosen tab (or one grey line when there are none); on small devices the cards
// under pull to refresh, with the floating add button.
MasterDataListFrame {
    id: page
    objectName: "inventoryUnitScreen"
    property string routeName: ""
    // The page's view model; a test hands in its own.
    property UnitListViewModel model: UnitListViewModel { toasts: Toasts }
    namePrefix: "unit"
    color: "white"
    title: S.invUnitTitle
    searchHint: S.invUnitSearchPlaceholder
    searchText: page.model.searchText
    addText: S.invUnitAddUnit
    // The failure keeps the frame's state with "Re-try"; no records shows one grey line instead.
    empty: page.model.failed
    failed: page.model.failed
    emptyIcon: "scale"
    emptyTitle: page.model.emptyText
    onSearchEdited: (text) => page.model.searchText = text
    onAddRequested: { page.model.openForm(-1); formSheet.show() }
    onRetryRequested: page.model.load()

    component TypeTab: Rectangle {
        id: tab
        property string label
        property bool selected: false
        signal chosen()
        height: 40
        radius: 8
        color: tab.selected ? "white" : "transparent"
        border.width: tab.selected ? 1 : 0
        border.color: Theme.divider
        Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
        Text {
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tab.label
            color: tab.selected ? Theme.primary : Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
            font.weight: tab.selected ? Font.DemiBold : Font.Normal
        }
        MouseArea { anchors.fill: parent; anchors.margins: -2; enabled: !tab.selected; onClicked: tab.chosen() }
    }

    header: Component {
        Item {
            width: page.width
            height: track.height + 4
            Rectangle {
                id: track
                objectName: "unitTabs"
                x: 16
                width: parent.width - 32
                height: 48
                radius: 10
                color: Theme.background
                Row {
                    anchors.fill: parent
                    anchors.margins: 4
                    spacing: 4
                    TypeTab {
                        objectName: "unitTabDefault"
                        width: (parent.width - 4) / 2
                        label: S.invUnitTypeDefault
                        selected: page.model.defaultTab
                        onChosen: page.model.selectTab(true)
                    }
                    TypeTab {
                        objectName: "unitTabManual"
                        width: (parent.width - 4) / 2
                        label: S.invUnitTypeManual
                        selected: !page.model.defaultTab
                        onChosen: page.model.selectTab(false)
                    }
                }
            }
        }
    }

    SlideGroup { id: slides; tag: "unit_list" }

    ListView {
        id: list
        objectName: "unitList"
        anchors.fill: parent
        clip: true
        model: page.model.cardModel
        boundsBehavior: page.small ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onMovementStarted: slides.closeAll()
        onDragEnded: if (page.small && list.contentY < list.originY - 72) page.model.refresh()
        bottomMargin: page.small ? 100 : 24
        delegate: UnitItemWidget {
            id: cardItem
            required property int index
            objectName: "unitCard_" + cardItem.index
            width: list.width
            first: cardItem.index === 0
            last: cardItem.index === page.model.cardCount - 1
            slideGroup: slides
            opacity: 0
            Component.onCompleted: fadeIn.start()
            SequentialAnimation {
                id: fadeIn
                PauseAnimation { duration: Math.max(0, cardItem.index) * 30 }
                NumberAnimation { target: cardItem; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
            onEditRequested: { page.model.openForm(cardItem.index); if (page.model.form) formSheet.show() }
            onRemoveRequested: page.model.remove(cardItem.index)
        }
    }

    Text {
        objectName: "unitNone"
        visible: !page.model.failed && page.model.cardCount === 0
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: page.model.emptyText
        color: Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
    }

    UnitFormSheet {
        id: formSheet
        form: page.model.form as UnitFormViewModel
        onFinished: page.model.formClosed()
    }
}
