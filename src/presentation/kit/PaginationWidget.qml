pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Widgets
import Pos.Shell

// The page selector under paged tables: item range, page size, Previous / page numbers / Next.
// One row from 600 logical pixels of width; below, the range, then the page size, then Previous,
// the current page marked beside the count ("[2] / 8") and Next, each on a line of its own so
// nothing is cut.
Rectangle {
    id: root
    property int currentPage: 1
    property int totalItems: 0
    property int pageSize: 10
    property list<int> pageSizeOptions: [10, 20, 50, 100]
    property bool loading: false
    readonly property bool wide: pages.isWide(width)
    readonly property alias model: pages
    signal pageRequested(int page)
    signal pageSizeRequested(int size)
    implicitWidth: 800
    implicitHeight: (wide ? controls.height : rangeText.height + 8 + controls.height) + 24
    color: "white"
    Rectangle { width: parent.width; height: 1; color: Theme.surfaceMuted }
    PageSelectorModel { id: pages; currentPage: root.currentPage; totalItems: root.totalItems; pageSize: root.pageSize; loading: root.loading }

    Text {
        id: rangeText
        x: 16
        y: root.wide ? (root.height - height) / 2 : 12
        // From the widget's own figures, not through the model's one change signal (which looped
        // back into this text while the widget was laid out). A text with figures is a call, which
        // tells the binding nothing of a change of language: reading a plain text of the
        // catalogue (S.perPage) makes the range follow the language as the plain texts do. The
        // result depends on that read: compiled to C++, a read whose value is thrown away is
        // dropped, and the binding's tie to the language with it.
        text: S.perPage.length < 0 ? "" : S.showingItemsOfTotal(pages.firstItemOf(root.currentPage, root.pageSize, root.totalItems),
                                    pages.lastItemOf(root.currentPage, root.pageSize, root.totalItems), Math.max(0, root.totalItems))
        color: Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    Flickable {
        id: controlsArea
        x: root.wide ? root.width - 16 - width : 16
        y: root.wide ? 12 : rangeText.y + rangeText.height + 8
        width: root.wide ? controls.width : root.width - 32
        height: controls.height
        contentWidth: controls.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentX: root.wide ? Math.max(0, contentWidth - width) : 0
        Grid {
            id: controls
            columns: root.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 8
            verticalItemAlignment: Grid.AlignVCenter
            Row {
                spacing: 4
                // The page size in the kit's frame; its list is the kit's picker, opening below.
                ComboBox {
                    id: sizes
                    objectName: "pageSizeMenu"
                    enabled: !root.loading
                    width: 76; height: 44
                    model: root.pageSizeOptions
                    currentIndex: KitRows.indexIn(root.pageSizeOptions, root.pageSize)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelLarge
                    onActivated: (i) => root.pageSizeRequested(root.pageSizeOptions[i])
                    background: Rectangle {
                        radius: 8
                        color: "white"
                        border.width: 1
                        border.color: sizes.popup.visible ? Theme.primary : Theme.border
                        opacity: sizes.enabled ? 1 : 0.6
                    }
                    contentItem: Text {
                        leftPadding: 12
                        rightPadding: sizes.indicator.width + 4
                        verticalAlignment: Text.AlignVCenter
                        text: sizes.displayText
                        elide: Text.ElideRight
                        color: sizes.enabled ? Theme.text : Theme.hint
                        font: sizes.font
                    }
                    indicator: MaterialIcon {
                        x: sizes.width - width - 8
                        y: (sizes.height - height) / 2
                        name: "expand_more"
                        size: 20
                        color: Theme.textSecondary
                    }
                    delegate: KitMenuItem {
                        id: sizeEntry
                        required property int modelData
                        required property int index
                        objectName: "pageSize_" + sizeEntry.modelData
                        width: sizes.popup.width - sizes.popup.leftPadding - sizes.popup.rightPadding
                        text: sizeEntry.modelData
                        chosen: sizeEntry.index === sizes.currentIndex
                        highlighted: sizes.highlightedIndex === sizeEntry.index
                    }
                    popup: Popup {
                        y: sizes.height + 4
                        width: Math.max(sizes.width, 120)
                        height: Math.min(sizeList.contentHeight + topPadding + bottomPadding, 4 * 48 + topPadding + bottomPadding)
                        margins: 8
                        padding: 4
                        background: Rectangle {
                            color: "white"
                            radius: 12
                            border.width: 1
                            border.color: Theme.controlLine
                        }
                        contentItem: ListView {
                            id: sizeList
                            clip: true
                            implicitHeight: contentHeight
                            model: sizes.delegateModel
                            currentIndex: sizes.highlightedIndex
                            boundsBehavior: Flickable.StopAtBounds
                        }
                    }
                }
                Text { anchors.verticalCenter: parent.verticalCenter; text: S.perPage; color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: 12 }
            }
            Row {
                spacing: 4
                PageButton { objectName: "previousPage"; text: S.previous; outlined: true; enabled: pages.canPrevious; onTapped: root.pageRequested(root.currentPage - 1) }
                // The current page marked as on the wide row, then the count of pages.
                PageButton {
                    objectName: "currentPageMark"
                    visible: !root.wide
                    square: true
                    selected: true
                    enabled: false
                    text: Math.min(root.currentPage, Math.max(1, pages.totalPages))
                }
                Text {
                    objectName: "pageOfPages"
                    visible: !root.wide
                    width: implicitWidth + 12
                    height: 44
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "/ " + Math.max(1, pages.totalPages)
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelLarge
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: root.wide ? pages.pages : []
                    Item {
                        id: pageEntry
                        required property int modelData
                        width: pageEntry.modelData === 0 ? 24 : pageButton.width
                        height: 44
                        Text { visible: pageEntry.modelData === 0; anchors.centerIn: parent; text: "..."; color: Theme.disabledText; font.family: Theme.fontFamily }
                        PageButton {
                            id: pageButton
                            objectName: "page_" + pageEntry.modelData
                            visible: pageEntry.modelData !== 0
                            text: pageEntry.modelData
                            square: true
                            selected: pageEntry.modelData === root.currentPage
                            enabled: !root.loading
                            onTapped: root.pageRequested(pageEntry.modelData)
                        }
                    }
                }
                PageButton { objectName: "nextPage"; text: S.next; outlined: true; enabled: pages.canNext; onTapped: root.pageRequested(root.currentPage + 1) }
            }
        }
    }

    component PageButton: Rectangle {
        id: button
        property string text
        property bool outlined: false
        property bool square: false
        property bool selected: false
        signal tapped()
        width: square ? 44 : label.implicitWidth + 24
        height: 44
        radius: 6
        color: selected ? Theme.primary : "white"
        border.width: outlined ? 1 : 0
        border.color: enabled ? Theme.primary : Theme.unselected
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            color: button.selected ? "white" : (button.outlined ? (button.enabled ? Theme.primary : Theme.unselected) : Theme.text)
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
        }
        MouseArea { anchors.fill: parent; enabled: button.enabled; onClicked: button.tapped() }
    }
}
