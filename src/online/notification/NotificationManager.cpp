#include "online/notification/NotificationManager.h"

#include <algorithm>

#include "common/bridges/Notifications.h"
#include "common/i18n/I18n.h"
#include "common/time/TimeSystem.h"

namespace Marovia {

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::PortRevenueNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::portRevenue, "Main_des_port_tips", afterSeconds);
}

void NotificationManager::FuelMaxNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::fuel, "Main_des_fuel_tips", afterSeconds);
}

void NotificationManager::OneDayNoti(int32_t afterSeconds) {
  ScheduleKind(NotificationTag::oneDay, "Main_des_hangup_tips", afterSeconds);
}

void NotificationManager::AdCountResetNoti() {
  const sys::DateTime target = TimeSystem::GetLocalTime().Date().AddDays(1).AddHours(AdReminderHour);
  if (std::find(adReminders_.begin(), adReminders_.end(), target) != adReminders_.end()) return;
  adReminders_.push_back(target);
}

void NotificationManager::ScheduleKind(NotificationTag tag, const std::string& textKey, int64_t afterSeconds) {
  if (afterSeconds <= 0) return;
  auto body = StagioSDK::I18n::Instance().GetTextOrNull(textKey);
  ScheduleLocalNotification(tag, body.value_or(std::string()), afterSeconds);
}

void NotificationManager::ScheduleLocalNotification(NotificationTag tag, const std::string& content,
                                                    int64_t afterSeconds) {
  if (afterSeconds <= 0) return;
  auto* bridge = Brisel::Notifications::Notifications::Instance();
  if (!bridge || !bridge->IsNotificationEnabled()) return;
  bridge->ScheduleLocalNotification(content, afterSeconds, std::string(sys::EnumToString(tag)), std::string(Title),
                                    true, false);
}

}  // namespace Marovia
