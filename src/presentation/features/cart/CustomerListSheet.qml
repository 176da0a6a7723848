pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "Customer": the shop's customers under their index letters, searched and paged. A tap picks
// the customer for the cart; the edit mark opens the customer's form; "Create" (with the
// customer-relations back end only) opens an empty one.
BaseBottomSheet {
    id: sheet
    objectName: "customerSheet"
    required property CustomerListViewModel list
    signal editCustomer(string id)
    signal createCustomer()
    title: S.customer
    readonly property bool small: AppHandler.isSmallDevice
    Connections { target: sheet.list; function onChosen() { sheet.closeWith(true) } }
    content: Component {
        Item {
            width: sheet.width
            // Small devices: at most 80 % of the screen; elsewhere the sheet fills the height.
            implicitHeight: sheet.screenHeight * 0.8 - 80
            Row {
                id: searchRow
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
                spacing: 12
                CustomTextFormField {
                    id: search
                    objectName: "customerSearch"
                    width: searchRow.width - (create.visible ? create.width + 12 : 0)
                    height: sheet.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                    searchIcon: true
                    Component.onCompleted: search.text = sheet.list.filter
                    Connections { target: search; function onChanged(text: string) { sheet.list.setFilter(text) } }
                }
                ButtonContainer {
                    id: create
                    objectName: "customerCreate"
                    visible: sheet.list.canCreate
                    width: 120
                    height: sheet.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                    text: S.create
                    fontSize: Theme.bodyLarge
                    padding: 8
                    onPressed: sheet.createCustomer()
                }
            }
            Column {
                objectName: "customerEmpty"
                visible: sheet.list.showsEmpty
                anchors.centerIn: parent
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "people"; size: 64; color: Theme.border }
            }
            ListView {
                id: groups
                objectName: "customerGroups"
                visible: !sheet.list.showsEmpty
                anchors { left: parent.left; right: parent.right; top: searchRow.bottom; bottom: parent.bottom; margins: 24; topMargin: 16 }
                clip: true
                spacing: sheet.small ? 16 : 24
                // Room for the loading or failed row, drawn over the foot of the list.
                bottomMargin: more.height
                model: sheet.list.groups
                boundsBehavior: Flickable.DragOverBounds
                onAtYEndChanged: if (groups.atYEnd && groups.count > 0) sheet.list.loadMore()
                onDragEnded: if (groups.contentY < -60) sheet.list.refresh()
                delegate: Column {
                    id: group
                    required property customerPickGroup modelData
                    objectName: "customerGroup_" + group.modelData.key
                    width: groups.width
                    spacing: 8
                    Text { text: group.modelData.key; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                    Flow {
                        width: group.width
                        spacing: sheet.small ? 12 : 16
                        Repeater {
                            model: group.modelData.customers
                            Rectangle {
                                id: row
                                required property customerPickRow modelData
                                objectName: "customerRow_" + row.modelData.id
                                width: sheet.small ? group.width : (group.width - 16) / 2
                                height: sheet.small ? 64 : 80
                                radius: 12
                                color: row.modelData.selected ? Theme.primarySurface : Theme.surfaceSubtle
                                border.width: 1
                                border.color: row.modelData.selected ? Theme.primary : Theme.divider
                                Rectangle {
                                    id: avatar
                                    width: sheet.small ? 40 : 56; height: width; radius: 8
                                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                                    color: "white"
                                    Text { anchors.centerIn: parent; text: row.modelData.initials; color: row.modelData.selected ? Theme.primary : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                                }
                                Column {
                                    anchors { left: avatar.right; leftMargin: 12; right: edit.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                                    spacing: 2
                                    Text { width: parent.width; text: row.modelData.name; elide: Text.ElideRight; color: row.modelData.selected ? Theme.primary : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                                    Text { width: parent.width; text: row.modelData.description; elide: Text.ElideRight; color: row.modelData.selected ? Theme.primary : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                                }
                                MouseArea { anchors.fill: parent; onClicked: sheet.list.choose(row.modelData.id) }
                                Item {
                                    id: edit
                                    objectName: "customerEdit"
                                    width: 44; height: 44
                                    anchors { right: parent.right; top: parent.top }
                                    MaterialIcon { anchors.centerIn: parent; name: "edit"; size: 18; color: row.modelData.selected ? Theme.primary : Theme.unselected }
                                    MouseArea { anchors.fill: parent; onClicked: sheet.editCustomer(row.modelData.id) }
                                }
                            }
                        }
                    }
                }
            }
            LoadMoreFooter {
                id: more
                anchors { left: groups.left; right: groups.right; bottom: groups.bottom }
                status: sheet.list.loading ? "loading" : (sheet.list.loadMoreState === "failed" ? "failed" : "idle")
                visible: !sheet.list.showsEmpty && (sheet.list.loading || sheet.list.loadMoreState === "failed")
                height: visible ? 48 : 0
            }
        }
    }
}
