/*
 * Hands the dress-up registry the body group first, then the clothing group.
 */
#include "tools/contentgen/catalog/WardrobeGroups.h"

#include "tools/contentgen/dressup/ItemDef.h"

namespace contentgen::catalog {

void RegisterWardrobeGroups() { dressup::SetItemGroups({&dressup::BodyItems, &dressup::ClothingItems}); }

}  // namespace contentgen::catalog
