/*
 * Builds an avatar as a stack of full-canvas images from one ordered table, so the live avatar,
 * the view and the plain picture share the same layers in the same order. Build ties each image to
 * its AvatarController field, while BuildPicture hands the images to AvatarPicture by category
 * code and side. Register has to run before the three paths can be instantiated from the
 * templates. Stack gives other code the same table without the controller fields.
 */
#include "game/dressup/AvatarTemplate.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarPicture.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// One row of the table behind Build, BuildPicture and Stack, so a layer added or moved here
// changes all three together.
struct Layer {
  const char* name;
  // A pointer to a member of AvatarController: it says which field of an avatar receives the
  // image, and Build applies it to the avatar at hand.
  engine::Ref<engine::Image> AvatarController::*field;
  bool mirrored;  // right-hand images show the left-hand art turned over
  const char* code;
  int side;  // 0 left, 1 right, -1 a single category
};

// Back to front. A right image sits just above its left twin.
using A = AvatarController;
// The order of rows is the drawing order, since the images are created as children in this
// sequence. Moving a row changes what covers what: the skin comes after the wings, tails and back
// hair, so those show behind the body, and the hat comes last, over everything else.
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers{
      {"leftWing", &A::leftWing, false, "wi", 0},
      {"rightWing", &A::rightWing, true, "wi", 1},
      {"leftTail", &A::leftTail, false, "ta", 0},
      {"rightTail", &A::rightTail, true, "ta", 1},
      {"backHair", &A::backHair, false, "bh", -1},
      {"ribbonBack", &A::ribbonBack, false, "rb", -1},
      {"leftTailHair", &A::leftTailHair, false, "th", 0},
      {"rightTailHair", &A::rightTailHair, true, "th", 1},
      {"skin", &A::skin, false, "sk", -1},
      {"leftSock", &A::leftSock, false, "so", 0},
      {"rightSock", &A::rightSock, true, "so", 1},
      {"leftShoe", &A::leftShoe, false, "sh", 0},
      {"rightShoe", &A::rightShoe, true, "sh", 1},
      {"bottom", &A::bottom, false, "bo", -1},
      {"inner", &A::inner, false, "in", -1},
      {"dress", &A::dress, false, "dr", -1},
      {"top", &A::top, false, "to", -1},
      {"leftHand", &A::leftHand, false, "gl", 0},
      {"rightHand", &A::rightHand, true, "gl", 1},
      {"neck", &A::neck, false, "ne", -1},
      {"bodyAcc", &A::bodyAcc, false, "ba", -1},
      {"leftEyebrow", &A::leftEyebrow, false, "eb", 0},
      {"rightEyebrow", &A::rightEyebrow, true, "eb", 1},
      {"leftEye", &A::leftEye, false, "ey", 0},
      {"rightEye", &A::rightEye, true, "ey", 1},
      {"leftCheek", &A::leftCheek, false, "ch", 0},
      {"rightCheek", &A::rightCheek, true, "ch", 1},
      {"facePaint", &A::facePaint, false, "fp", -1},
      {"mouth", &A::mouth, false, "mo", -1},
      {"glasses", &A::glasses, false, "gs", -1},
      {"faceCover", &A::faceCover, false, "fa", -1},
      {"leftMidHair", &A::leftMidHair, false, "mh", 0},
      {"rightMidHair", &A::rightMidHair, true, "mh", 1},
      {"leftEarring", &A::leftEarring, false, "ea", 0},
      {"rightEarring", &A::rightEarring, true, "ea", 1},
      {"leftPointHair", &A::leftPointHair, false, "ph", 0},
      {"rightPointHair", &A::rightPointHair, true, "ph", 1},
      {"frontHair", &A::frontHair, false, "fh", -1},
      {"leftHorn", &A::leftHorn, false, "ho", 0},
      {"rightHorn", &A::rightHorn, true, "ho", 1},
      {"leftHairRibbon", &A::leftHairRibbon, false, "hr", 0},
      {"rightHairRibbon", &A::rightHairRibbon, true, "hr", 1},
      {"hat", &A::hat, false, "ha", -1},
  };
  return layers;
}

}  // namespace

const std::vector<AvatarTemplate::StackLayer>& AvatarTemplate::Stack() {
  // Filled once, on the first call, and shared afterwards. Entry i describes the same layer as row
  // i of Layers().
  static const std::vector<StackLayer> stack = [] {
    std::vector<StackLayer> out;
    for (const Layer& layer : Layers()) out.push_back({layer.name, layer.code, layer.side, layer.mirrored});
    return out;
  }();
  return stack;
}

// Ties each path to its builder, so instantiating "Dressup/AvatarView", for example, runs
// BuildView.
void AvatarTemplate::Register() {
  engine::Templates::Register(kPath, Build);
  engine::Templates::Register(kViewPath, BuildView);
  engine::Templates::Register(kPicturePath, BuildPicture);
}

engine::GameObject* AvatarTemplate::BuildView(engine::GameObject* parent) {
  engine::GameObject* root = Build(parent);
  // Set before the avatar wakes: the template's objects wake once the tree is built.
  root->GetComponent<AvatarController>()->recordsEquipStatus = false;
  return root;
}

namespace {

// Makes one hidden layer for either kind of root. The node has no offset and the full canvas size,
// because the art itself places the item on the body.
engine::Image* NewLayer(engine::GameObject* root, const Layer& layer) {
  engine::GameObject* part = ui::NewNode(root, layer.name, {}, AvatarTemplate::kCanvasSize);
  // A negative x scale flips the image sideways, so a pair needs just the left-hand art.
  if (layer.mirrored) part->GetTransform().SetLocalScale({-1, 1, 1});
  auto* image = part->AddComponent<engine::Image>();
  // Every layer covers the full 600 by 1200 canvas, so one that took pointer hits would block
  // whatever lies beneath it, even where its art is transparent.
  image->SetRaycastTarget(false);
  part->SetActive(false);  // shows nothing until an item is put on
  return image;
}

}  // namespace

engine::GameObject* AvatarTemplate::Build(engine::GameObject* parent) {
  engine::GameObject* root = ui::NewNode(parent, "Avatar", {}, kCanvasSize);
  auto* avatar = root->AddComponent<AvatarController>();
  // For the "hat" row this reads as avatar->hat = the new image. Each row is written to its own
  // field, so the controller finds all its images set.
  for (const Layer& layer : Layers()) avatar->*layer.field = NewLayer(root, layer);
  return root;
}

engine::GameObject* AvatarTemplate::BuildPicture(engine::GameObject* parent) {
  engine::GameObject* root = ui::NewNode(parent, "AvatarPicture", {}, kCanvasSize);
  auto* picture = root->AddComponent<AvatarPicture>();
  // A pair is added as two layers with one code and different sides: "wi" with 0, then "wi" with
  // 1. Single categories come with -1.
  for (const Layer& layer : Layers()) picture->AddLayer(layer.code, layer.side, NewLayer(root, layer));
  return root;
}

}  // namespace game
