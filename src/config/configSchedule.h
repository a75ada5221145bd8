#pragma once
// A scheduler's when and what in plain words, as a technician says them: "todos os dias às 18:00",
// "em julho, às 18:00", "no dia 28 de dezembro às 23:59", "aos sábados às 06:00" (in English "every
// day at 18:00", "in July, at 18:00", "on the 28th of December at 23:59", "on Saturdays at 06:00").
// Every screen and report that tells a schedule in words, rather than in the list's short codes,
// takes it from here.

#include "designedText.h"
#include "zelImage.h"

#include <QString>

namespace zelconfig {

// The words pass through the given language door; without one, through the program's (zelr::Translated).

// When the scheduler fires. A day, month or weekday outside its range reads as "every", as the unit
// reads it.
QString ScheduleWhen(const zel::ZELSCHEDULER& scheduler, const zelr::TTranslation& door = {});
// What it does: the name of the scene it starts, or "saída desligada".
QString ScheduleWhat(const zel::ZELDATA& image, const zel::ZELSCHEDULER& scheduler,
                     const zelr::TTranslation& door = {});
// Both: "todos os dias às 18:00 – Amarelo".
QString ScheduleWords(const zel::ZELDATA& image, const zel::ZELSCHEDULER& scheduler,
                      const zelr::TTranslation& door = {});

} // namespace zelconfig
