/*
 * Translates short screen texts by using the English wording itself as the key. A lookup walks
 * four label tables in a fixed order and returns the wording of the first row whose English
 * matches, or the given text when none does. The form without a language asks LocalizeTerms for
 * the current one and passes it on, so both forms share one search. The tables are constant data
 * and hold no language state.
 */
#include "game/localization/ScreenLabels.h"

#include <array>
#include <span>

#include "game/localization/LocalizeTerms.h"

namespace game {
namespace {

using Label = ScreenLabelText;

// The English column is both key and displayed text, so rewording it here means rewording the
// callers that pass it. The array takes its size from the rows, so a row can be added without
// changing a count.
constexpr auto kLabels = std::to_array<Label>({
    {"Gender", "性別", "เพศ"},
    {"Skin", "肌の色", "สีผิว"},
    {"Camera", "カメラ", "กล้อง"},
    {"Shop", "ショップ", "ร้านค้า"},
    {"Money", "お金", "หาเงิน"},
    {"Photo", "フォト", "ถ่ายรูป"},
    {"Head", "ヘア", "ทรงผม"},
    {"Make up", "メイク", "แต่งหน้า"},
    {"Hat", "帽子", "หมวก"},
    {"Footwear", "くつ", "รองเท้า"},
    {"Clothes", "服", "เสื้อผ้า"},
    {"Accessories", "アクセ", "เครื่องประดับ"},
    {"Dress up", "着せ替え", "แต่งตัว"},
    {"The avatar could not be saved.", "アバターを保存できませんでした。", "บันทึกอวตารไม่สำเร็จ"},
    {"The photo could not be saved.", "写真を保存できませんでした。", "บันทึกรูปภาพไม่สำเร็จ"},
    {"Background", "背景", "ฉากหลัง"},
    {"Delete all", "全部消す", "ลบทั้งหมด"},
    {"Undo", "元に戻す", "เลิกทำ"},
    {"Female", "女の子", "ผู้หญิง"},
    {"Male", "男の子", "ผู้ชาย"},
    {"Decorations", "デコ", "ของตกแต่ง"},
    {"Pets", "ペット", "สัตว์เลี้ยง"},
    {"Emoticons", "スタンプ", "อีโมติคอน"},
    {"Text bubbles", "ふきだし", "กล่องข้อความ"},
    {"Move", "移動", "ย้าย"},
    {"Rotate", "回転", "หมุน"},
    {"To front", "前へ", "ไว้ข้างหน้า"},
    {"Trash", "捨てる", "ทิ้ง"},
    {"Done", "完了", "เสร็จ"},
    {"Tap to type", "タップして入力", "แตะเพื่อพิมพ์"},
    {"The room holds at most 10 avatars. Throw one away to bring in another.",
     "部屋に置けるアバターは10人までです。1人片付けてから呼んでください。",
     "ห้องนี้มีอวตารได้สูงสุด 10 ตัว ทิ้งหนึ่งตัวก่อนแล้วค่อยเพิ่มใหม่"},
    {"The room is full. Throw something away to place more.", "部屋がいっぱいです。何かを片付けてから置いてください。",
     "ห้องเต็มแล้ว ทิ้งของบางอย่างก่อนแล้วค่อยวางเพิ่ม"},
    // What the way into play tells about the player's files.
    {"Your saved progress cannot be read right now. Nothing was changed. Check the disk, then start the game again.",
     "保存したデータを今は読み込めません。何も変更していません。ディスクを確かめてから、もう一度ゲームを起動してください。",
     "ไม่สามารถอ่านข้อมูลที่บันทึกไว้ได้ในขณะนี้ ไม่มีสิ่งใดถูกเปลี่ยนแปลง กรุณาตรวจสอบดิสก์ แล้วเปิดเกมอีกครั้ง"},
    {"Quit", "終了", "ออก"},
    {"Your progress cannot be saved: the disk is full.", "進行状況を保存できません。ディスクがいっぱいです。",
     "ไม่สามารถบันทึกความคืบหน้าได้ ดิสก์เต็ม"},
    {"Your progress cannot be saved: the data folder is read-only.",
     "進行状況を保存できません。データフォルダーが読み取り専用です。",
     "ไม่สามารถบันทึกความคืบหน้าได้ โฟลเดอร์ข้อมูลเป็นแบบอ่านอย่างเดียว"},
    {"Your progress cannot be saved: the data folder cannot be written.",
     "進行状況を保存できません。データフォルダーに書き込めません。",
     "ไม่สามารถบันทึกความคืบหน้าได้ เขียนลงโฟลเดอร์ข้อมูลไม่ได้"},
    {"Your progress cannot be saved.", "進行状況を保存できません。", "ไม่สามารถบันทึกความคืบหน้าได้"},
    // Why a save failed (game/core/SaveFailure), after what could not be saved.
    {"The disk is full. Free some space, then try again.",
     "ディスクがいっぱいです。空き容量を作ってから、もう一度お試しください。",
     "ดิสก์เต็ม กรุณาทำให้มีพื้นที่ว่างแล้วลองอีกครั้ง"},
    {"The data folder is read-only.", "データフォルダーが読み取り専用です。",
     "โฟลเดอร์ข้อมูลเป็นแบบอ่านอย่างเดียว"},
    {"There is no permission to write in the data folder.", "データフォルダーに書き込む権限がありません。",
     "ไม่มีสิทธิ์เขียนลงในโฟลเดอร์ข้อมูล"},
    {"The file could not be written.", "ファイルを書き込めませんでした。", "เขียนไฟล์ไม่สำเร็จ"},
    {"Some saved files were damaged and have been replaced with new ones. The old copies are kept in the data folder:",
     "保存ファイルの一部が壊れていたため、新しいファイルに置き換えました。古いファイルはデータフォルダーに残してあります：",
     "ไฟล์บันทึกบางไฟล์เสียหายและถูกแทนที่ด้วยไฟล์ใหม่ สำเนาเดิมเก็บไว้ในโฟลเดอร์ข้อมูล:"},
    {"Saved", "保存しました", "บันทึกแล้ว"},
    {"Saved to Pictures", "ピクチャに保存しました", "บันทึกลงในรูปภาพแล้ว"},
    {"The picture could not be saved.", "画像を保存できませんでした。", "บันทึกภาพไม่สำเร็จ"},
    {"Redo", "やり直す", "ทำซ้ำ"},
    {"Random", "おまかせ", "สุ่ม"},
    {"Export", "書き出し", "ส่งออก"},
    {"Left", "左", "ซ้าย"},
    {"Right", "右", "ขวา"},
    {"Both", "両方", "ทั้งคู่"},
});

}  // namespace

// The span refers to static storage, so it stays valid for the whole run.
std::span<const ScreenLabelText> DressupScreenLabels() { return kLabels; }

// Returns a copy the caller owns. Placeholders such as "{0}" come back untouched for the screen to
// fill in.
std::string ScreenLabel(std::string_view english, DisplayLanguage language) {
  // Table order decides duplicates: "Female" is in both the dress-up and the shop table, and the
  // dress-up row wins, so editing only the shop row changes nothing on screen.
  for (std::span<const Label> table :
       {DressupScreenLabels(), ShopScreenLabels(), MoneyScreenLabels(), AdScreenLabels()}) {
    for (const Label& label : table) {
      // The match is exact, including case and punctuation: "Undo" in JAPANESE gives "元に戻す", while
      // "undo" matches no row and comes back as "undo".
      if (label.english != english) continue;
      if (language == DisplayLanguage::JAPANESE) return std::string(label.japanese);
      if (language == DisplayLanguage::THAI) return std::string(label.thai);
      // ENGLISH and any unexpected language value end here.
      return std::string(english);
    }
  }
  return std::string(english);
}

// The first use of Instance() may create the term tables and read their files; the form with a
// language avoids that.
std::string ScreenLabel(std::string_view english) {
  return ScreenLabel(english, LocalizeTerms::Instance().CurrentLanguage());
}

}  // namespace game
