'use strict';
// The measures of an ingredient: a measure's ratio is how many of its unit make one purchase unit
// (1000 g make 1 kg; 0.2 of a 5 kg box make 1 kg); the purchase unit, and a unit the ingredient
// has no measure of, count 1.

function ratioOf(ingredient, unitCode) {
  if (!ingredient || unitCode === ingredient.purchaseMeasureCode) return 1;
  const measure = (ingredient.recipeMeasures || []).find((m) => m.measureUnitCode === unitCode);
  return measure && measure.ratio > 0 ? measure.ratio : 1;
}

module.exports = { ratioOf };
