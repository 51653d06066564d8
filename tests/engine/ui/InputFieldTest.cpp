/*
 * Types into an input field through simulated taps, keys and text events, and checks the stored
 * text, the caret, the label on screen and the platform's text input. The fixture builds a field
 * with a label and a placeholder and records the values its two listeners report. A tap has to
 * give the field focus before typing has any effect; Enter, a tap elsewhere, disabling the field
 * or focusing another one ends the editing. The stored text and the label differ while editing,
 * because the label also shows the caret and any unfinished composition.
 */
#include "UiFixture.h"
#include "engine/ui/InputField.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::InputEventType;
using engine::InputField;
using engine::KeyCode;
using engine::Text;
using engine::Vector2;

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    GameObject* o = Box("Field", nullptr, {600, 100});
    // Label and placeholder have no image, so a tap on them lands on the field's own box.
    GameObject* label = Box("Text", o, {600, 100}, {}, false);
    GameObject* hint = Box("Placeholder", o, {600, 100}, {}, false);
    text = label->AddComponent<Text>();
    placeholder = hint->AddComponent<Text>();
    placeholder->SetText("Type here");
    field = o->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    // One frame makes the field live before a test sends its first tap.
    Frames(1);
  }
  // The runtime outlives the journals below; a field still editing at the end would
  // report its end of editing into them while it is torn down.
  ~InputFieldTest() override {
    field->onEndEdit.RemoveAllListeners();
    field->onValueChanged.RemoveAllListeners();
  }
  bool TextInputOn() const { return backend.platform.IsTextInputActive(); }

  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapStartsEditingAndTextInputAndTypingAppends) {
  EXPECT_FALSE(TextInputOn());
  Tap(kCentre);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(TextInputOn());
  Type("Hi");
  Type(" there");
  EXPECT_EQ(field->GetText(), "Hi there");
  // One report per typed piece, carrying the whole new text and not just what was added.
  EXPECT_EQ(changes, (std::vector<std::string>{"Hi", "Hi there"}));
  EXPECT_FALSE(placeholder->IsEnabled());
  // Compares the start of the label only, since a caret may follow the text while the field is
  // being edited.
  EXPECT_THAT(text->GetText(), ::testing::StartsWith("Hi there"));
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "Hi ther");
}

TEST_F(InputFieldTest, CaretMovesByWholeCharactersAndTypingGoesInAtIt) {
  field->SetText("aé日b");
  Tap(kCentre);
  // The caret is a byte offset. The text is 1 + 2 + 3 + 1 = 7 bytes, and editing starts with the
  // caret at the end.
  EXPECT_EQ(field->Caret(), field->GetText().size());
  Key(KeyCode::Left);
  Key(KeyCode::Left);  // before 日 (three bytes), after é (two)
  EXPECT_EQ(field->Caret(), 3u);
  Type("X");
  EXPECT_EQ(field->GetText(), "aéX日b");
  EXPECT_EQ(text->GetText(), "aéX|日b");
  // Delete removes what follows the caret, here all three bytes of one character, and leaves the
  // caret in place.
  Key(KeyCode::Delete);
  EXPECT_EQ(field->GetText(), "aéXb");
  Key(KeyCode::Home);
  Key(KeyCode::Backspace);  // nothing before the caret
  Key(KeyCode::Right);
  Key(KeyCode::Right);
  // Two steps right from the start pass one byte and then two, so Backspace takes the whole
  // two-byte character before the X.
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "aXb");
  Key(KeyCode::End);
  Type("!");
  EXPECT_EQ(field->GetText(), "aXb!");
}

TEST_F(InputFieldTest, CompositionShowsUntilCommittedAndIsNotPartOfTheText) {
  Tap(kCentre);
  Type("にほ", InputEventType::TextEditing);
  EXPECT_EQ(field->GetText(), "");
  EXPECT_THAT(text->GetText(), ::testing::StartsWith("にほ"));
  // While a composition is open this key must not reach the field's text, or it would delete
  // committed characters behind the user's back.
  Key(KeyCode::Backspace);  // the IME's, while composing
  Type("日本", InputEventType::TextInput);
  EXPECT_EQ(field->GetText(), "日本");
  EXPECT_EQ(field->Composition(), "");
  // The composition itself was never reported; the single change is the committed text.
  EXPECT_EQ(changes, (std::vector<std::string>{"日本"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->SetCharacterLimit(3);
  Tap(kCentre);
  Type("สวัสดี");  // six code points of Thai
  // A piece that is too long is cut to the first three code points, not refused. Counted in bytes,
  // the limit would allow just one of these letters. The later SetText is cut in the same way.
  EXPECT_EQ(field->GetText(), "สวั");
  Type("x");
  EXPECT_EQ(field->GetText(), "สวั");
  field->SetText("abcdef");
  EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, EnterOrATapElsewhereEndsEditingOnce) {
  Tap(kCentre);
  Type("Bubble");
  Key(KeyCode::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(TextInputOn());
  EXPECT_EQ(ends, (std::vector<std::string>{"Bubble"}));
  EXPECT_EQ(text->GetText(), "Bubble");  // no caret once editing ended
  Type("ignored");
  EXPECT_EQ(field->GetText(), "Bubble");
  Tap(kCentre);
  Tap(kCentre + Vector2{0, 500});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(TextInputOn());
  // Exactly two, one per editing session: the second ended without any change to the text and is
  // reported all the same.
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, DisabledOrNonInteractableFieldCannotBeEdited) {
  Tap(kCentre);
  field->SetEnabled(false);  // what the text bubble does when editing ends
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(TextInputOn());
  // Disabling ends the editing at once, without waiting for a frame, and reports it like any other
  // end.
  EXPECT_EQ(ends.size(), 1u);
  Tap(kCentre);
  EXPECT_FALSE(field->IsFocused());
  field->SetEnabled(true);
  field->SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, SecondFieldTakesTheKeyboardFromTheFirst) {
  GameObject* o = Box("Other", nullptr, {600, 100}, {0, 300});
  auto* other = o->AddComponent<InputField>();
  Frames(1);
  Tap(kCentre);
  Tap(kCentre + Vector2{0, 300});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(other->IsFocused());
  // The first field's loss of focus must not switch text input off after the second has switched
  // it on.
  EXPECT_TRUE(TextInputOn());
  Type("x");
  EXPECT_EQ(other->GetText(), "x");
  EXPECT_EQ(field->GetText(), "");
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(InputFieldTest, TheImeRectangleFollowsTheEditedField) {
  Tap(kCentre);
  // The platform rectangle is in output pixels from the top left. The left edge is (540 - 300) / 2
  // = 120; the top edge is at 1010 of 1920 units, so (1920 - 1010) / 2 = 455.
  const engine::RectInt first = backend.platform.TextInputRect();
  // 600 x 100 units at the canvas centre, on a half-size output.
  EXPECT_EQ(first, (engine::RectInt{120, 455, 300, 50}));
  field->GetTransform().SetAnchoredPosition({100, 200});
  Frames(1);
  // Moved 100 units right and 200 up while still being edited: 50 pixels more in x and 100 fewer
  // in y.
  EXPECT_EQ(backend.platform.TextInputRect(), (engine::RectInt{170, 355, 300, 50}));
}

}  // namespace
}  // namespace enginetest
