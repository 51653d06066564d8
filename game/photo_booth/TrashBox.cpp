#include "game/photo_booth/TrashBox.h"

#include "engine/core/GameObject.h"
#include "game/localization/LocalizeTerms.h"
#include "game/photo_booth/DragObject.h"
#include "game/ui/CommonPopup.h"

namespace game {

void TrashBox::OnDrop(engine::PointerEventData& data) {
  engine::GameObject* object = data.pointerDrag.Get();
  if (object == nullptr) return;
  dropped = object;
  // Back where it was picked up before the question: kept (Cancel) or brought back (Undo),
  // it is in view and can be touched, never left under the menu.
  if (auto* drag = object->GetComponent<DragObject>()) drag->ReturnToPickUp();
  CommonPopup::Instance().ShowWithCancel(
      kQuestion,
      ButtonElement(kDeleteLabel,
                    [this](const std::any&) {
                      if (engine::GameObject* target = dropped.Get()) {
                        if (throwAwayAction)
                          throwAwayAction(target);
                        else
                          engine::Object::Destroy(target);
                      }
                      dropped = {};
                      CommonPopup::Instance().Close();
                    }),
      LocalizeTerms::Instance().Cancel(), nullptr);
}

}  // namespace game
