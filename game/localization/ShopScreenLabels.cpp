// The texts of the shop, the gacha page and the money popups that the term tables do not
// carry. "{0}" and "{1}" stand for numbers the screen fills in.

#include <array>

#include "game/localization/ScreenLabels.h"

namespace game {
namespace {

constexpr std::array<ScreenLabelText, 25> kShopLabels = {{
    {"Items", "アイテム", "ไอเท็ม"},
    {"Packs", "パック", "แพ็ก"},
    {"Gacha", "ガチャ", "กาชา"},
    {"Total", "合計", "รวม"},
    {"Buy", "買う", "ซื้อ"},
    {"Clear", "クリア", "ล้าง"},
    {"All", "すべて", "ทั้งหมด"},
    {"Coins", "コイン", "เหรียญ"},
    {"Diamonds", "ダイヤ", "เพชร"},
    {"Sold out", "売り切れ", "ขายหมดแล้ว"},
    // In place of the list when the shop could not be filled for want of a connection.
    {"Offline: connect to the internet to see the shop.", "オフラインです。ショップを見るにはインターネットに接続してください。",
     "ออฟไลน์อยู่ เชื่อมต่ออินเทอร์เน็ตเพื่อดูร้านค้า"},
    {"Owned", "所持", "มีแล้ว"},
    {"No packs left here.", "ここにはもうパックがありません。", "ไม่มีแพ็กเหลือแล้ว"},
    {"Rules", "ルール", "กติกา"},
    {"Spin", "回す", "หมุน"},
    {"Female", "女の子", "ผู้หญิง"},
    {"Male", "男の子", "ผู้ชาย"},
    {"Room", "ルーム", "ห้อง"},
    {"{0} of {1} still to win", "{1}個中{0}個がまだ当たる", "ยังเหลือให้ลุ้น {0} จาก {1}"},
    {"Won {0} / {1}", "ゲット {0} / {1}", "ได้แล้ว {0} / {1}"},
    {"Odds", "確率", "โอกาส"},
    {"You won!", "ゲット！", "ได้รับแล้ว!"},
    {"Exchange", "両替", "แลกเงิน"},
    {"That would be more than your pocket can hold.", "これ以上は持ちきれません。",
     "กระเป๋าเงินของคุณใส่เพิ่มไม่ได้แล้ว"},
    {"Contents", "中身", "ดูของในแพ็ก"},
}};

}  // namespace

std::span<const ScreenLabelText> ShopScreenLabels() { return kShopLabels; }

}  // namespace game
