// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace dumo::platform {

namespace {

DateTime dateTimeOf(const std::tm& at) {
    return {at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec};
}

// The days of a month of the Gregorian calendar, February 29 in leap years.
int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm at{};
    localtime_r(&t, &at);
    return dateTimeOf(at);
}

std::optional<DateTime> parseClock(const std::string& text) {
    DateTime t;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6) {
        return std::nullopt;
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59 ||
        t.year < 1900 || t.hour < 0 || t.minute < 0 || t.second < 0) {
        return std::nullopt;
    }
    if (t.day > daysInMonth(t.year, t.month)) return std::nullopt;  // no 30 February
    return t;
}

// Calendar arithmetic of its own rather than timegm and gmtime: in the page those are calls
// out to JavaScript dates, and the replies read the clock as they seed their choices.
DateTime advancedBy(const DateTime& start, double seconds) {
    using namespace std::chrono;
    const sys_days startDay = year{start.year} / start.month / start.day;
    const sys_seconds at = startDay + hours{start.hour} + minutes{start.minute} +
                           std::chrono::seconds{start.second} +
                           std::chrono::seconds{static_cast<long long>(seconds)};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

}  // namespace dumo::platform
