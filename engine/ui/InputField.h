#pragma once
// InputField: a text box. Pressing it starts editing: it takes the keyboard from the
// event system and turns on the platform's text input (so an IME can compose Japanese or
// Thai); text being composed shows after the text until the IME commits it. Editing ends
// with Enter (single line), a press elsewhere, or when the field is disabled; then
// onEndEdit runs with the text. Typing goes in at the caret, which Left, Right, Home and
// End move; Backspace and Delete remove one character before or after it. While editing,
// the platform is told where the field is on the output (it follows a moving field), so
// an IME's candidate list opens beside it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public TextInputReceiver {
 public:
  enum class LineType { SingleLine, MultiLineNewline };

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  // SetText: replaces the text (cut to the character limit); listeners hear of a change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // CharacterLimit: the most characters (code points) the text may hold; 0 is no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  LineType GetLineType() const { return lineType_; }
  void SetLineType(LineType type) { lineType_ = type; }

  // The label that shows the text, and the one shown while the text is empty.
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Text* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* placeholder);

  bool IsFocused() const { return focused_; }
  // Composition: the IME text being composed, not yet part of the text.
  const std::string& Composition() const { return composition_; }
  // Caret: the byte offset in the text where typing goes in (always between characters).
  std::size_t Caret() const { return caret_; }
  // ActivateInputField: starts editing, as a press would. Refused when not interactable.
  void ActivateInputField();
  // DeactivateInputField: ends editing (onEndEdit runs) if editing.
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& data) override;
  void OnTextInput(const std::string& text) override;
  void OnTextEditing(const std::string& composition, int cursor) override;
  void OnEditKey(KeyCode key) override;
  void OnFocusLost() override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Assign(std::string text, bool notify, std::size_t caret);
  void Insert(const std::string& text);
  void EditAtCaret(KeyCode key);
  void EndEdit(bool releaseFocus);
  void Refresh();
  // PlaceTextInputRect: tells the platform where the field is, when that changed.
  void PlaceTextInputRect();

  Ref<Text> textComponent_;
  Ref<Text> placeholder_;
  std::string text_;
  std::string composition_;
  std::size_t caret_ = 0;
  int characterLimit_ = 0;
  LineType lineType_ = LineType::SingleLine;
  bool focused_ = false;
  bool caretShown_ = false;
  RectInt imeRect_;
  bool imeRectSent_ = false;
};

}  // namespace engine
