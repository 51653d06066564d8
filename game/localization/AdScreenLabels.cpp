// The words of the house ads (their headlines, the ad mark and the rewarded video's
// countdown). "{0}" stands for the seconds left.

#include <array>

#include "game/localization/ScreenLabels.h"

namespace game {
namespace {

constexpr std::array<ScreenLabelText, 8> kAdLabels = {{
    {"Dress up for the party!", "パーティーの服を選ぼう！", "แต่งตัวไปปาร์ตี้กัน!"},
    {"New looks in the shop", "ショップに新作登場", "ชุดใหม่มาแล้วที่ร้านค้า"},
    {"Tap for coins and diamonds", "タップでコインとダイヤ", "แตะเพื่อรับเหรียญและเพชร"},
    {"Strike a pose in the photo booth", "フォトブースでポーズ！", "มาโพสท่าที่ตู้ถ่ายรูปกัน"},
    {"Ad", "広告", "โฆษณา"},
    {"Reward earned!", "報酬ゲット！", "ได้รับรางวัลแล้ว!"},
    {"Reward in {0} s", "あと{0}秒で報酬", "รับรางวัลใน {0} วินาที"},
    // The game's name is the same in every language.
    {"Frillora", "Frillora", "Frillora"},
}};

}  // namespace

std::span<const ScreenLabelText> AdScreenLabels() { return kAdLabels; }

}  // namespace game
