/*
 * Fills one row of the list from values the popup prepared; the unlocked flag picks the colours
 * and whether the date shows.
 */
#include "game/UI/Achievement/UI_Achievement_Row.h"

#include <utility>

#include "engine/core/ObjectCalls.h"

bool UI_Achievement_Row::Set(std::shared_ptr<const engine::Sprite> sprite, const std::string& name,
                             const std::string& description, bool unlocked, const std::string& date) {
  engine::Image* image = icon.Get();
  engine::Text* nameLabel = nameText.Get();
  engine::Text* descLabel = descText.Get();
  engine::Text* dateLabel = dateText.Get();
  // Checked together before the first write so a row is not left half filled.
  if (!image || !nameLabel || !descLabel || !dateLabel) return false;
  image->SetSprite(std::move(sprite));
  nameLabel->SetText(name);
  nameLabel->SetColor(unlocked ? unlockedNameColor : lockedTextColor);
  descLabel->SetText(description);
  descLabel->SetColor(unlocked ? unlockedDescColor : lockedTextColor);
  const bool showDate = unlocked && !date.empty();
  dateLabel->SetText(showDate ? date : std::string());
  // Switched both ways, so a row set again with a date gets its label back.
  engine::SetActive(dateLabel->gameObject(), showDate);
  return true;
}
