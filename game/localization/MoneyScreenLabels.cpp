// The texts of the money game that the term tables do not carry. "{0}" stands for a
// number the screen fills in.

#include <array>

#include "game/localization/ScreenLabels.h"

namespace game {
namespace {

constexpr std::array<ScreenLabelText, 6> kMoneyLabels = {{
    {"Back", "戻る", "กลับ"},
    {"Golden Time", "ゴールデンタイム", "โกลเด้นไทม์"},
    {"Notes", "音符", "เสียงโน้ต"},
    {"Tap anywhere!", "どこでもタップ！", "แตะตรงไหนก็ได้!"},
    {"{0} s", "{0}秒", "{0} วินาที"},
    {"This tap could not be saved.", "このタップを保存できませんでした。", "บันทึกการแตะครั้งนี้ไม่สำเร็จ"},
}};

}  // namespace

std::span<const ScreenLabelText> MoneyScreenLabels() { return kMoneyLabels; }

}  // namespace game
