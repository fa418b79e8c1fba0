/*
 * Packs the calendar text at compile time and exposes it through one view.
 */
#include "calendar/item_calendar_text.h"
#include "calendar/packed_calendar.h"

namespace {

// Measured first because this length sizes the packed type.
constexpr std::uint16_t kPackedLength = PackedLength(kItemCalendarText);
constexpr PackedCalendar<kPackedLength> kPacked = PackCalendar<kPackedLength>(kItemCalendarText);

}  // namespace

const PackedCalendarView kPackedItemCalendar = {kPacked.entry_start, kPacked.bytes};
