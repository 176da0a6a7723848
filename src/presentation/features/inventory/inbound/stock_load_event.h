#pragma once
// The stock load shared by the stock request holders: each reads the stock of the warehouse its
// own rule picks (the detail holder for an approved request, the edit holder for the form).

namespace pos::inventory {

struct GetIngredientQuantityEvent {};

}  // namespace pos::inventory
