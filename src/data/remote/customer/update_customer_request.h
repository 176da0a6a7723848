#pragma once
// The body of a customer update; gender goes out as its number (male 0, female 1, other 2).
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/order/customer.h"

#include <QString>
#include <optional>

namespace pos {

struct UpdateCustomerRequest {
    std::optional<QString> id{};
    std::optional<QString> firstName{};
    std::optional<QString> lastName{};
    std::optional<QString> phoneNumber{};
    std::optional<DateTime> dob{};
    std::optional<Gender> gender{};
    std::optional<QString> note{};
    std::optional<QString> email{};

    json::OJson toJson() const {
        json::OJson o = json::OJson::object();
        o["id"] = json::str(id);
        o["firstName"] = json::str(firstName);
        o["lastName"] = json::str(lastName);
        o["phoneNumber"] = json::str(phoneNumber);
        o["dob"] = json::dateTime(dob);
        o["gender"] = gender ? json::OJson(static_cast<int>(*gender)) : json::OJson(nullptr);
        o["note"] = json::str(note);
        o["email"] = json::str(email);
        return o;
    }
    bool operator==(const UpdateCustomerRequest&) const = default;
};

}  // namespace pos
