pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// Every category grouped by its first letter, with a search; a chip chooses and closes.
BaseBottomSheet {
    id: sheet
    objectName: "categorySheet"
    property HomeViewModel screen
    title: S.categories
    allowBottomInset: false
    content: Component {
        Item {
            implicitHeight: sheet.smallDevice ? sheet.screenHeight * 0.85 : 500
            CustomTextFormField {
                id: search
                objectName: "categorySearch"
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24 }
                searchIcon: true
                text: sheet.screen ? sheet.screen.categoryFilter : ""
                onChanged: function (text) { sheet.screen.setCategoryFilter(text) }
            }
            ListView {
                id: sections
                anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: confirm.top; margins: 24 }
                clip: true
                spacing: 24
                model: sheet.screen ? sheet.screen.categorySections : []
                delegate: Column {
                    id: section
                    required property homeCategorySection modelData
                    width: sections.width
                    spacing: 16
                    Text { text: section.modelData.key; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 20; font.weight: Font.Bold }
                    Flow {
                        width: parent.width
                        spacing: 16
                        Repeater {
                            model: section.modelData.categories
                            delegate: Rectangle {
                                id: chip
                                required property categoryChip modelData
                                objectName: "sheetCategory_" + chip.modelData.id
                                width: (sections.width - 16) / 2
                                height: 52
                                radius: 12
                                opacity: chip.modelData.unavailable ? 0.5 : 1
                                color: chip.modelData.selected ? Theme.primarySurface : Theme.surfaceMuted
                                border.width: 1
                                border.color: chip.modelData.selected ? Theme.primary : Theme.surfaceMuted
                                Text {
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, chip.width - 16)
                                    elide: Text.ElideRight
                                    text: chip.modelData.name
                                    color: chip.modelData.selected ? Theme.primary : Theme.text
                                    font.family: Theme.fontFamily; font.pixelSize: 18
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !chip.modelData.unavailable
                                    onClicked: { sheet.screen.selectCategory(chip.modelData.id); sheet.close() }
                                }
                            }
                        }
                    }
                }
            }
            ButtonContainer {
                id: confirm
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 24; rightMargin: 24; bottomMargin: 12 }
                text: S.confirm
                onPressed: sheet.close()
            }
        }
    }
}
