#pragma once
// The body of the quick creation of a product (name and price only).
#include "common/core/json.h"

#include <QString>

namespace pos {

struct CreateProductRequest {
    QString name;
    double price = 0;  // cents
    json::OJson toJson() const {
        json::OJson j = json::OJson::object();
        j["name"] = name.toStdString();
        j["price"] = price;
        return j;
    }
};

}  // namespace pos
