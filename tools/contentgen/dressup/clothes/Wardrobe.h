#pragma once
// The clothes module's own hand-over helpers: a category is a list of silhouettes, each
// drawn in every colour of its family, numbered consecutively from the category's "_00".

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup::clothes {

// One named colour of a family: the colour button shows it, the silhouette is painted in it.
struct Swatch {
  std::string name;  // "rose"
  std::string hex;   // "#F7A1BA"
};

// Paints one silhouette on the avatar canvas in one main colour.
using Paint = std::function<void(cairo_t*, const Landmarks&, const draw::Color&)>;

// Appends the items of one category for one gender, numbering them "<code>_00", "_01", ...
class CategoryBuilder {
 public:
  CategoryBuilder(std::string code, bool male, std::vector<ItemDef>& out);

  const Landmarks& L() const { return landmarks_; }
  bool Male() const { return male_; }

  // The category's plain default ("in_00", "bo_00"): always number 00, no colour family.
  void Default(const Swatch& colour, Paint paint);
  // One silhouette in each colour: consecutive numbers, one colour family named `family`.
  void Family(const std::string& family, const std::vector<Swatch>& colours, Paint paint);
  // A single item outside any family.
  void Single(const Swatch& colour, Paint paint);

 private:
  void Add(const std::string& family, const Swatch& colour, Paint paint, bool isDefault);

  std::string code_;
  bool male_;
  Landmarks landmarks_;
  std::vector<ItemDef>& out_;
  int next_ = 1;
};

// Each category group fills its items for the gender the builder names. Accessories worn on
// the face and body are in accessories/; head accessories belong to the head module.
void Inners(CategoryBuilder& b);
void Bottoms(CategoryBuilder& b);
void Dresses(CategoryBuilder& b);
void Tops(CategoryBuilder& b);
void Gloves(CategoryBuilder& b);
void Socks(CategoryBuilder& b);
void Shoes(CategoryBuilder& b);

}  // namespace contentgen::dressup::clothes
