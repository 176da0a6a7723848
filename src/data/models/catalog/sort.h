#pragma once
// Sort direction of product, customer and gift-card lists. It has no JSON form.

namespace pos {

enum class Sort { asc, desc };

}  // namespace pos
