/*
 * Edits a string from pointer, keyboard and IME events and mirrors it into two labels. Changes to
 * the text go through Assign, which cleans it, sets the caret, refreshes the labels and then tells
 * listeners; typed text is trimmed by Insert first. An editing session opens in ActivateInputField
 * and closes in EndEdit or OnDestroy, and focused_ gates the input handlers in between. The caret
 * is a byte offset into UTF-8 text, so the code that moves it steps over whole code points.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/PlatformBackend.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {
// Can be null, so callers test the result before using it.
PlatformBackend* Platform() { return Runtime::Current().Backends().platform; }
// Shown after the text while editing.
constexpr const char* kCaret = "|";
// A caret past the end: at the end.
constexpr std::size_t kEnd = std::string::npos;
}  // namespace

void InputField::SetText(std::string text) { Assign(std::move(text), true, kEnd); }
void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false, kEnd); }

void InputField::Assign(std::string text, bool notify, std::size_t caret) {
  if (lineType_ == LineType::SingleLine) std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  if (characterLimit_ > 0) text = std::string(TextLayout::TruncateCodePoints(text, static_cast<std::size_t>(characterLimit_)));
  // Keep the caret between whole characters of what is left.
  caret = std::min(caret, text.size());
  while (caret > 0 && caret < text.size() && (static_cast<unsigned char>(text[caret]) & 0xC0) == 0x80) --caret;
  // With "a" and "é" stored as bytes 61 C3 A9, a caret of 2 points at the continuation byte A9 and
  // has been stepped back to 1. It is stored before the comparison below because equal text may
  // still come with a new caret.
  caret_ = caret;
  if (text == text_) {
    Refresh();
    return;
  }
  text_ = std::move(text);
  Refresh();
  // Listeners are game code called from input events: a throw must not escape into the
  // event system.
  if (notify) Lifecycle::Guard(*this, "onValueChanged", [&] { onValueChanged.Invoke(text_); });
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = std::max(0, limit);
  // Passes the current text through Assign again, so listeners are called only if that changed it.
  Assign(text_, true, caret_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::ActivateInputField() {
  // A press on a field already being edited stops here and leaves the caret where it was.
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  caret_ = text_.size();
  // Taking the keyboard ends another field's editing first, which stops its text input.
  EventSystem::Current().SetTextReceiver(this, this);
  // Must come after SetTextReceiver: the field that loses the keyboard calls StopTextInput, which
  // would otherwise turn off the input started here.
  if (PlatformBackend* p = Platform()) p->StartTextInput();
  // Forces the rectangle to be sent once per session, even if the field has not moved since the
  // last one.
  imeRectSent_ = false;
  PlaceTextInputRect();
  Refresh();
}

void InputField::PlaceTextInputRect() {
  PlatformBackend* platform = Platform();
  if (platform == nullptr) return;
  // The field's bounds on the output, so the IME's candidates open beside the field even
  // while it moves (a dragged text bubble) or the window is resized.
  const Runtime::CanvasMapping mapping = Runtime::Current().Mapping();
  float left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  // A rotated field has no upright edges, so the smallest upright box around its four corners is
  // used; the first corner seeds it.
  for (Vector2 corner : GetTransform().WorldCorners()) {
    const Vector2 p = mapping.ToPixels(corner);
    left = first ? p.x : std::min(left, p.x);
    right = first ? p.x : std::max(right, p.x);
    top = first ? p.y : std::min(top, p.y);
    bottom = first ? p.y : std::max(bottom, p.y);
    first = false;
  }
  const RectInt rect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                     static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top))};
  // Update calls this every frame while editing, so an unchanged rectangle is not sent again.
  if (imeRectSent_ && rect == imeRect_) return;
  imeRect_ = rect;
  imeRectSent_ = true;
  platform->SetTextInputRect(rect);
}

void InputField::DeactivateInputField() { EndEdit(true); }

void InputField::EndEdit(bool releaseFocus) {
  if (!focused_) return;
  // Cleared first, so a call that comes back here while editing is being closed returns at once
  // and onEndEdit runs once per session.
  focused_ = false;
  composition_.clear();
  if (releaseFocus) EventSystem::Current().ClearTextReceiver(this);
  if (PlatformBackend* p = Platform()) p->StopTextInput();
  Refresh();
  // Runs last, when the keyboard and platform input are already released, so a listener may
  // activate a field again without this call undoing it.
  Lifecycle::Guard(*this, "onEndEdit", [&] { onEndEdit.Invoke(text_); });
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  ActivateInputField();
}

void InputField::Insert(const std::string& text) {
  std::string added = text;
  if (lineType_ == LineType::SingleLine) std::erase_if(added, [](char c) { return c == '\n' || c == '\r'; });
  // Trims the new text rather than leaving it to Assign, which would cut the old text after the
  // caret instead. With a limit of 10 and 8 characters present, a paste of 5 adds its first 2. The
  // comparison keeps the unsigned subtraction from wrapping.
  if (characterLimit_ > 0) {
    std::size_t have = TextLayout::CodePointCount(text_);
    std::size_t room = have >= static_cast<std::size_t>(characterLimit_) ? 0 : static_cast<std::size_t>(characterLimit_) - have;
    added = std::string(TextLayout::TruncateCodePoints(added, room));
  }
  // OnTextInput has just cleared the composition, so the label needs redrawing even when nothing
  // is added.
  if (added.empty()) {
    Refresh();
    return;
  }
  Assign(text_.substr(0, caret_) + added + text_.substr(caret_), true, caret_ + added.size());
}

void InputField::OnTextInput(const std::string& text) {
  if (!focused_) return;
  composition_.clear();
  Insert(text);
}

void InputField::OnTextEditing(const std::string& composition, int) {
  if (!focused_ || composition == composition_) return;
  composition_ = composition;
  Refresh();
}

void InputField::OnEditKey(KeyCode key) {
  if (!focused_) return;
  switch (key) {
    case KeyCode::Backspace:
    case KeyCode::Delete:
    case KeyCode::Left:
    case KeyCode::Right:
    case KeyCode::Home:
    case KeyCode::End:
      // While composing, the IME owns the editing keys.
      if (composition_.empty()) EditAtCaret(key);
      break;
    case KeyCode::Enter:
      if (lineType_ == LineType::MultiLineNewline)
        Insert("\n");
      else
        EndEdit(true);
      break;
    case KeyCode::Escape:
    case KeyCode::Back:
      EndEdit(true);
      break;
    default:
      break;
  }
}

void InputField::EditAtCaret(KeyCode key) {
  std::string_view before = std::string_view(text_).substr(0, caret_);
  // Byte offsets of the neighbouring characters: in "aéb" with the caret at 3, previous is 1 and
  // next is 4. At either end of the text the matching offset equals caret_, so the keys have no
  // effect there.
  std::size_t previous = TextLayout::DropLastCodePoint(before).size();
  std::size_t next = caret_;
  if (next < text_.size()) utf8::Next(text_, next);
  switch (key) {
    case KeyCode::Backspace:
      if (caret_ > 0) Assign(text_.substr(0, previous) + text_.substr(caret_), true, previous);
      break;
    case KeyCode::Delete:
      if (next > caret_) Assign(text_.substr(0, caret_) + text_.substr(next), true, caret_);
      break;
    case KeyCode::Left:
      caret_ = previous;
      break;
    case KeyCode::Right:
      caret_ = next;
      break;
    case KeyCode::Home:
      caret_ = 0;
      break;
    // End: the one remaining key that OnEditKey passes on.
    default:
      caret_ = text_.size();
      break;
  }
  Refresh();
}

// The receiver is already being changed by the caller, so it is not cleared from here.
void InputField::OnFocusLost() { EndEdit(false); }

void InputField::Update() {
  Selectable::Update();
  if (focused_ && !IsInteractable()) EndEdit(true);
  if (focused_) PlaceTextInputRect();
}

void InputField::OnDisable() {
  EndEdit(true);
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  // Releases the keyboard and platform input only; labels and listeners are left alone during
  // destruction.
  if (!focused_) return;
  focused_ = false;
  EventSystem::Current().ClearTextReceiver(this);
  if (PlatformBackend* p = Platform()) p->StopTextInput();
}

void InputField::Refresh() {
  bool empty = text_.empty() && composition_.empty();
  if (Text* p = placeholder_.Get()) p->SetEnabled(empty);
  if (Text* t = textComponent_.Get()) {
    if (!focused_) {
      t->SetText(text_);
      return;
    }
    // The composition and then the caret bar are spliced in for display only: text "ab", caret 1
    // and composition "x" show as "ax|b", while text_ stays "ab".
    std::size_t caret = std::min(caret_, text_.size());
    t->SetText(text_.substr(0, caret) + composition_ + kCaret + text_.substr(caret));
  }
}

}  // namespace engine
