#include "game/dressup/AvatarTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/dressup/AvatarController.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

struct Layer {
  const char* name;
  engine::Ref<engine::Image> AvatarController::*field;
  bool mirrored;  // right-hand images show the left-hand art turned over
};

// Back to front. A right image sits just above its left twin.
using A = AvatarController;
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers{
      {"leftWing", &A::leftWing, false},
      {"rightWing", &A::rightWing, true},
      {"leftTail", &A::leftTail, false},
      {"rightTail", &A::rightTail, true},
      {"backHair", &A::backHair, false},
      {"ribbonBack", &A::ribbonBack, false},
      {"leftTailHair", &A::leftTailHair, false},
      {"rightTailHair", &A::rightTailHair, true},
      {"skin", &A::skin, false},
      {"leftSock", &A::leftSock, false},
      {"rightSock", &A::rightSock, true},
      {"leftShoe", &A::leftShoe, false},
      {"rightShoe", &A::rightShoe, true},
      {"bottom", &A::bottom, false},
      {"inner", &A::inner, false},
      {"dress", &A::dress, false},
      {"top", &A::top, false},
      {"leftHand", &A::leftHand, false},
      {"rightHand", &A::rightHand, true},
      {"neck", &A::neck, false},
      {"bodyAcc", &A::bodyAcc, false},
      {"leftEyebrow", &A::leftEyebrow, false},
      {"rightEyebrow", &A::rightEyebrow, true},
      {"leftEye", &A::leftEye, false},
      {"rightEye", &A::rightEye, true},
      {"leftCheek", &A::leftCheek, false},
      {"rightCheek", &A::rightCheek, true},
      {"facePaint", &A::facePaint, false},
      {"mouth", &A::mouth, false},
      {"glasses", &A::glasses, false},
      {"faceCover", &A::faceCover, false},
      {"leftMidHair", &A::leftMidHair, false},
      {"rightMidHair", &A::rightMidHair, true},
      {"leftEarring", &A::leftEarring, false},
      {"rightEarring", &A::rightEarring, true},
      {"leftPointHair", &A::leftPointHair, false},
      {"rightPointHair", &A::rightPointHair, true},
      {"frontHair", &A::frontHair, false},
      {"leftHorn", &A::leftHorn, false},
      {"rightHorn", &A::rightHorn, true},
      {"leftHairRibbon", &A::leftHairRibbon, false},
      {"rightHairRibbon", &A::rightHairRibbon, true},
      {"hat", &A::hat, false},
  };
  return layers;
}

}  // namespace

void AvatarTemplate::Register() {
  engine::Templates::Register(kPath, Build);
  engine::Templates::Register(kViewPath, BuildView);
}

engine::GameObject* AvatarTemplate::BuildView(engine::GameObject* parent) {
  engine::GameObject* root = Build(parent);
  // Set before the avatar wakes: the template's objects wake once the tree is built.
  root->GetComponent<AvatarController>()->recordsEquipStatus = false;
  return root;
}

engine::GameObject* AvatarTemplate::Build(engine::GameObject* parent) {
  engine::GameObject* root = ui::NewNode(parent, "Avatar", {}, kCanvasSize);
  auto* avatar = root->AddComponent<AvatarController>();
  for (const Layer& layer : Layers()) {
    engine::GameObject* part = ui::NewNode(root, layer.name, {}, kCanvasSize);
    if (layer.mirrored) part->GetTransform().SetLocalScale({-1, 1, 1});
    auto* image = part->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    part->SetActive(false);  // shows nothing until an item is put on
    avatar->*layer.field = image;
  }
  return root;
}

}  // namespace game
