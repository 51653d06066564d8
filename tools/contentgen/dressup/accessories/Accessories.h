#pragma once
// The wardrobe's accessories: glasses and face covers on the face, neck pieces, body
// accessories, tails and wings. They use the clothes module's item builder and fit helpers,
// so they number, colour and shade exactly like the clothes.

#include "tools/contentgen/dressup/clothes/Garments.h"
#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"
#include "tools/contentgen/dressup/clothes/Wardrobe.h"

namespace contentgen::dressup::accessories {

using draw::Color;
using draw::Pt;

void Glasses(clothes::CategoryBuilder& b);
void FaceCovers(clothes::CategoryBuilder& b);
void Necks(clothes::CategoryBuilder& b);
void BodyAccessories(clothes::CategoryBuilder& b);
void Tails(clothes::CategoryBuilder& b);
void Wings(clothes::CategoryBuilder& b);

}  // namespace contentgen::dressup::accessories
