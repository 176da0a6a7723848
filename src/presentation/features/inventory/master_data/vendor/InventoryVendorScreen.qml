pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets
import Pos.Features.Inventory

// The vendors page ("/vendors"): search and Add on top (desktop), the count of the vendors shown,
// their cards, the empty state; on small devices the search, the count and the cards scroll
// together under pull to refresh, with the floating add button.
MasterDataListFrame {
    id: page
    objectName: "inventoryVendorScreen"
    property string routeName: ""
    // The page's view model; a test hands in its own.
    property VendorListViewModel model: VendorListViewModel { toasts: Toasts }
    namePrefix: "vendor"
    color: Theme.surfaceCool
    title: S.invVendorsTitle
    searchHint: S.invVendorsSearchPlaceholder
    searchText: page.model.searchText
    addText: S.invVendorsAddVendor
    empty: page.model.cardCount === 0
    failed: page.model.failed
    emptyIcon: "storefront"
    emptyTitle: page.model.emptyText
    emptyHint: page.model.emptyHint
    onSearchEdited: (text) => page.model.searchText = text
    onAddRequested: { page.model.openForm(-1); formSheet.show() }
    onRetryRequested: page.model.load()
    // Desktop: the count stays in place above the scrolling cards.
    header: page.small ? null : desktopCount
    Component { id: desktopCount; CountBar {} }

    // The number of vendors shown, after the query.
    component CountBar: Item {
        id: bar
        property bool shown: true
        visible: bar.shown
        width: page.width
        height: bar.shown && chip.visible ? chip.height + 8 : 0
        Rectangle {
            id: chip
            objectName: "vendorSummary"
            visible: page.model.shownCount > 0
            x: page.small ? 0 : 16
            width: chipRow.implicitWidth + 24
            height: 44
            radius: 10
            color: "white"
            border.width: 1
            border.color: Theme.divider
            Row {
                id: chipRow
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "storefront"; size: 20; color: Theme.primary }
                Text { anchors.verticalCenter: parent.verticalCenter; text: S.invVendorsTitle; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
                Text { objectName: "vendorSummaryValue"; anchors.verticalCenter: parent.verticalCenter; text: page.model.shownCount; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            }
        }
    }

    SlideGroup { id: slides; tag: "vendor_list" }

    ListView {
        id: list
        objectName: "vendorList"
        anchors.fill: parent
        clip: true
        model: page.model.cardModel
        // Small devices: the count stands above the first card and scrolls with the cards.
        topMargin: smallCount.height
        CountBar { id: smallCount; parent: list.contentItem; shown: page.small; y: -smallCount.height; width: list.width }
        boundsBehavior: page.small ? Flickable.DragOverBounds : Flickable.StopAtBounds
        onMovementStarted: slides.closeAll()
        onDragEnded: if (page.small && list.contentY < list.originY - list.topMargin - 72) page.model.refresh()
        bottomMargin: page.small ? 100 : 24
        delegate: VendorItemWidget {
            id: cardItem
            required property int index
            objectName: "vendorCard_" + cardItem.index
            width: list.width
            first: cardItem.index === 0
            last: cardItem.index === page.model.cardCount - 1
            slideGroup: slides
            opacity: 0
            Component.onCompleted: fadeIn.start()
            SequentialAnimation {
                id: fadeIn
                PauseAnimation { duration: Math.max(0, cardItem.index) * (page.small ? 30 : 20) }
                NumberAnimation { target: cardItem; property: "opacity"; from: 0; to: 1; duration: 200 }
            }
            onEditRequested: { page.model.openForm(cardItem.index); formSheet.show() }
            onRemoveRequested: page.model.remove(cardItem.index)
        }
    }

    VendorFormSheet {
        id: formSheet
        form: page.model.form as VendorFormViewModel
        onFinished: page.model.formClosed()
    }
}
