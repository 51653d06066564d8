#pragma once
// The wardrobe groups the generator bakes and writes catalogues from. One list, so the
// generator and the content check see the same wardrobe.

namespace contentgen::catalog {

// Registers every wardrobe group with the dress-up registry (dressup::SetItemGroups).
void RegisterWardrobeGroups();

}  // namespace contentgen::catalog
