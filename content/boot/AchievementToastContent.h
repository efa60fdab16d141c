#pragma once
// The unlock toast template the achievement manager creates on phones.
namespace content {
void RegisterAchievementToastContent();
}  // namespace content
