#include "run/run_sequence.h"

#include "bulletin/write_bulletins.h"
#include "calendar/select_daily_item.h"
#include "console/credits.h"
#include "shared/status_codes.h"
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
        // Told before the bulletin is written, so that the failure it usually leads to (the
        // whole file taken for a folder that does not exist) follows its cause.
        if (config_file.lone_line_feed) ReportLoneLineFeed();
        HostReadToday(&calendar_date);
        SelectDailyItem(calendar_date.month, calendar_date, daily_item);
        WriteBulletins(configuration, daily_item);
        ShowCredits();
    }
    // Looked for once more in every run that gets here, with a fresh open, so that the notice
    // also tells of a configuration that went away while the bulletin was written, not only
    // of one that was never there. The first open stays open and unread: the system lets go
    // of it at the exit.
    if (!ConfigExists(config_file, kConfigFileName)) ShowConfigNotice(config_file.open_cause);
    FinishConsole();
    HostExit(kSuccessStatus);
}
