#pragma once
// MoneyTemplates: the screen pieces that move money and that several scenes share: the
// money bar ("Purchases/MoneyBar"), the exchange popup ("Purchases/ExhangeMoneyPopup")
// and the reward popup ("Rewards/GotItemPopup").

namespace game {

void RegisterMoneyTemplates();

}  // namespace game
