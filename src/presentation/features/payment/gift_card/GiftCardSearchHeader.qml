import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets

// The pinned search of the gift-card list: a white strip with one search field; the typed text
// filters the list once the typing pauses.
Rectangle {
    id: header
    objectName: "giftCardSearchHeader"
    required property GiftCardSearchViewModel search
    height: 48
    color: "white"
    CustomTextFormField {
        id: searchField
        objectName: "giftCardSearch"
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        searchIcon: true
        hintText: S.searchProductHint
        Connections { target: searchField; function onChanged(text: string) { header.search.typed(text) } }
    }
}
