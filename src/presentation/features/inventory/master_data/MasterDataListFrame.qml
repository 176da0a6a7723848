pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
import Pos.Widgets
import Pos.Features.Inventory

// The frame of the master-data list pages (warehouses, vendors, units): the content app bar,
// the search field with the add button (desktop; a page may put one more button before it) or the
// floating add button (small devices), an optional header under the search (a summary, tabs), the
// page's own list in the body, the empty state (with "Re-try" after a failed load) and, where the
// page pages, the page selector. Object names start with `namePrefix`.
Rectangle {
    id: frame
    property string namePrefix: "masterData"
    property string title
    property string searchHint
    property string searchText
    property string addText
    property Component trailingAction: null
    property Component header: null
    property bool showPager: false
    property int currentPage: 1
    property int totalItems: 0
    property int pageSize: 10
    property bool pagerDisabled: false
    property bool empty: false
    property bool failed: false
    property string emptyIcon: "inventory_2"
    property string emptyTitle
    property string emptyHint
    readonly property bool small: AppHandler.isSmallDevice
    // The page's list, laid out in the body.
    default property alias body: bodyArea.data
    signal searchEdited(string text)
    signal addRequested()
    signal retryRequested()
    signal pageRequested(int page)
    signal pageSizeRequested(int size)
    color: "white"

    TapHandler { onTapped: frame.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: frame.title
    }

    Item {
        id: topRow
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16 }
        height: 44
        Rectangle {
            anchors { left: parent.left; right: actions.left; rightMargin: actions.width > 0 ? 12 : 0 }
            height: 44; radius: 8; color: Theme.surfaceMuted
            MaterialIcon { id: searchIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 20; color: Theme.hint }
            TextField {
                objectName: frame.namePrefix + "SearchField"
                anchors { left: searchIcon.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 4 }
                background: Item {}
                placeholderText: frame.searchHint
                placeholderTextColor: Theme.hint
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                inputMethodHints: Qt.ImhNoPredictiveText
                text: frame.searchText
                onTextEdited: frame.searchEdited(text)
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            height: 44
            spacing: 12
            visible: !frame.small
            width: frame.small ? 0 : implicitWidth
            ComponentSlot {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: frame.trailingAction
            }
            ButtonContainer {
                objectName: frame.namePrefix + "AddButton"
                width: Math.min(240, implicitWidth + 24)
                height: 44
                text: frame.addText
                leading: Component { MaterialIcon { name: "add"; size: 20; color: "white" } }
                onPressed: frame.addRequested()
            }
        }
    }

    ComponentSlot {
        id: headerSlot
        anchors { left: parent.left; right: parent.right; top: topRow.bottom; topMargin: 12 }
        fillWidth: true
        sourceComponent: frame.header
    }

    Item {
        id: bodyArea
        objectName: frame.namePrefix + "Body"
        anchors { left: parent.left; right: parent.right; top: headerSlot.bottom; bottom: pager.visible ? pager.top : parent.bottom; topMargin: 8; leftMargin: 16; rightMargin: 16 }
    }

    PaginationWidget {
        id: pager
        objectName: frame.namePrefix + "Pager"
        visible: frame.showPager && !frame.small
        enabled: !frame.pagerDisabled
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
        currentPage: frame.currentPage
        totalItems: frame.totalItems
        pageSize: frame.pageSize
        pageSizeOptions: [10, 20, 50, 100]
    }
    Connections {
        target: pager
        function onPageRequested(p: int) { frame.pageRequested(p) }
        function onPageSizeRequested(n: int) { frame.pageSizeRequested(n) }
    }

    Column {
        objectName: frame.namePrefix + "Empty"
        visible: frame.empty
        anchors.centerIn: bodyArea
        width: Math.min(bodyArea.width, 360)
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88; height: 88; radius: 44
            color: frame.failed ? Theme.dangerSurface : Theme.primarySurface
            MaterialIcon { anchors.centerIn: parent; name: frame.failed ? "error_outline" : frame.emptyIcon; size: 44; color: frame.failed ? Theme.error : Theme.primary }
        }
        Text {
            objectName: frame.namePrefix + "EmptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: frame.emptyTitle
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
            font.weight: Font.DemiBold
        }
        Text {
            objectName: frame.namePrefix + "EmptyHint"
            visible: text.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: frame.emptyHint
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        ButtonOutline {
            objectName: frame.namePrefix + "Retry"
            visible: frame.failed
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160; height: 44
            text: S.retry
            onPressed: frame.retryRequested()
        }
    }

    Rectangle {
        objectName: frame.namePrefix + "AddFab"
        visible: frame.small
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 56; height: 56; radius: 28
        color: Theme.primary
        SvgIcon { anchors.centerIn: parent; width: 24; height: 24; source: "assets/icons/ic_add.svg"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: frame.addRequested() }
    }
}
