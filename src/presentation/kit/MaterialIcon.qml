import QtQuick
import Pos.Shell

// One icon of the Material Design icon font ("Material Icons", loaded at start-up), by name.
// Every icon of the screens goes through here, so a name the table does not know shows up in the
// kit's test instead of as a blank box or a stray character on a screen.
Item {
    id: root
    property string name
    property real size: 24
    property color color: Theme.text
    // The glyph's code point, 0 for a name the table does not hold.
    readonly property int codePoint: root.codePoints[root.name] !== undefined ? root.codePoints[root.name] : 0
    readonly property var codePoints: ({
        "access_time": 0xe192, "arrow_back": 0xe5c4, "check": 0xe5ca, "check_circle": 0xe86c,
        "chevron_right": 0xe5cc, "close": 0xe5cd, "construction": 0xea3c, "developer_board": 0xe30d,
        "error_outline": 0xe001, "history": 0xe889, "hourglass_empty": 0xe88b, "info": 0xe88e,
        "info_outline": 0xe88f, "inbox": 0xe156, "person": 0xe7fd, "phone": 0xe0cd, "print": 0xe8ad,
        "receipt": 0xe8b0, "receipt_long": 0xef6e, "refresh": 0xe5d5, "schedule": 0xe8b5,
        "settings": 0xe8b8, "store": 0xe8d1, "sync": 0xe627, "storefront": 0xea12, "visibility": 0xe8f4,
        "visibility_off": 0xe8f5, "warning": 0xe002, "wifi_off": 0xe648,
        "account_balance_wallet": 0xe850, "add": 0xe145, "apps": 0xe5c3, "arrow_downward": 0xe5db,
        "arrow_upward": 0xe5d8, "assignment": 0xe85d, "bar_chart": 0xe26b, "card_giftcard": 0xe8f6,
        "chevron_left": 0xe5cb, "computer": 0xe30a, "delete": 0xe872, "edit_note": 0xe745, "content_copy": 0xe14d, "undo": 0xe166,
        "flash_on": 0xe3e7, "grid_view": 0xe9b0, "home": 0xe88a, "inventory": 0xe179, "logout": 0xe9ba,
        "menu": 0xe5d2, "menu_book": 0xea19, "public": 0xe80b, "remove": 0xe15b, "restaurant": 0xe56c,
        "search": 0xe8b6, "shopping_cart": 0xe8cc, "switch_account": 0xe9ed, "table_restaurant": 0xeac6,
        "confirmation_number": 0xe638, "description": 0xe873, "edit": 0xe3c9, "event_seat": 0xe903,
        "expand_more": 0xe5cf, "people": 0xe7fb, "person_add": 0xe7fe, "calendar_today": 0xe935,
        "add_card": 0xeb86, "sell": 0xf05b, "arrow_forward": 0xe5c8, "shopping_bag": 0xf1cc,
        "checklist": 0xe6b1, "compare_arrows": 0xe915, "north_east": 0xf1e1, "south_west": 0xf1e5, "open_in_new": 0xe89e,
        "call_merge": 0xe0b3, "call_split": 0xe0b6, "swap_horiz": 0xe8d4, "save": 0xe161, "check_box": 0xe834, "check_box_outline_blank": 0xe835,
        "payments": 0xef63, "attach_money": 0xe227, "credit_score": 0xeff1, "point_of_sale": 0xf17e, "cancel": 0xe5c9,
        "qr_code": 0xef6b, "scale": 0xeb5f, "inventory_2": 0xe1a1, "view_week": 0xe8f3, "warning_amber": 0xf083,
        "warehouse": 0xebb8, "local_shipping": 0xe558, "location_on": 0xe0c8, "search_off": 0xea76, "file_download": 0xe2c4, "category": 0xe574, "cloud_off": 0xe2c1, "trending_up": 0xe8e5, "trending_down": 0xe8e3, "kitchen": 0xeb47,
        "remove_shopping_cart": 0xe928, "help_outline": 0xe8fd,
        "sync_alt": 0xea18, "delete_forever": 0xe92b, "delete_outline": 0xe92e,
        "balance": 0xeaf6, "filter_list": 0xe152, "call_received": 0xe0b5, "call_made": 0xe0b2, "keyboard_return": 0xe31b,
        "no_photography": 0xf1a8, "list": 0xe896,
        "straighten": 0xe41c, "calculate": 0xea5f, "tag": 0xe9ef, "qr_code_scanner": 0xf206,
        "format_list_bulleted": 0xe241, "expand_less": 0xe5ce
    })
    implicitWidth: size
    implicitHeight: size
    Text {
        objectName: "materialGlyph"
        anchors.centerIn: parent
        text: root.codePoint > 0 ? String.fromCodePoint(root.codePoint) : ""
        font.family: "Material Icons"
        font.pixelSize: root.size
        color: root.color
        renderType: Text.QtRendering
    }
    // The table itself, not codePoint: the handler may run before codePoint follows the new name.
    onNameChanged: if (root.name.length > 0 && root.codePoints[root.name] === undefined) console.warn("MaterialIcon: unknown icon " + root.name)
}
