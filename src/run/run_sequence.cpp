#include "run/run_sequence.h"

#include "bulletin/write_bulletins.h"
#include "calendar/select_daily_item.h"
#include "console/credits.h"
#include "core/status_codes.h"
#include "host/clock.h"
#include "host/console.h"
#include "host/process.h"
#include "run/config_notice.h"
#include "run/configuration.h"

namespace {

// Program-wide values: zero at start, each written in one place and only read afterwards.
ConfigFile config_file;
Configuration configuration;
CalendarDate calendar_date;
DailyItem daily_item;

}  // namespace

void RunSequence() {
    InitConsole();
    if (ConfigExists(config_file, kConfigFileName)) {
        ReadConfiguration(config_file, configuration);
        HostReadToday(&calendar_date);
        SelectDailyItem(calendar_date.month, calendar_date, daily_item);
        WriteBulletins(configuration, daily_item);
        ShowCredits();
    }
    // A fresh open: the first one stays open and unread from here on.
    if (!ConfigExists(config_file, kConfigFileName)) ShowConfigNotice();
    FinishConsole();
    HostExit(kSuccessStatus);
}
