// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary of topics: keyword fragments in scan order, each with its topic code.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/line_marks.h"
#include "engine/topic.h"

namespace dumo::engine {

class Session;

struct KeywordRow {
    std::string_view fragment;
    Topic topic;
};

// The row that ends the table; the scan leaves its fragment and topic when nothing matched.
inline constexpr KeywordRow kKeywordEndMarker = {"0", Topic::Question};

constexpr bool isKeywordEndMarker(std::string_view fragment, Topic topic) {
    return fragment == kKeywordEndMarker.fragment && topic == kKeywordEndMarker.topic;
}

// Most fragments begin with a blank so that they match only at the start of a word; some
// end with one so that they match only a whole word. The end marker is stored twice; the
// scan stops at the first.
inline constexpr std::array<KeywordRow, 109> kKeywordTable = {{
    {" CLASSE ", Topic::School},
    {" TELEVISIONE ", Topic::Home},
    {" BABBO ", Topic::Parents},
    {" SCUOLA ", Topic::School},
    {" BANCO ", Topic::School},
    {" MADRE ", Topic::Parents},
    {" PADRE ", Topic::Parents},
    {" PAPA ", Topic::Parents},
    {" ZIO ", Topic::Relatives},
    {" CASA ", Topic::Home},
    {" COMPUTER ", Topic::AboutMe},
    {" PARENT", Topic::Relatives},
    {" PESCIOLIN", Topic::Animals},
    {" ANIMAL", Topic::Animals},
    {" MAMM", Topic::Parents},
    {" CUGIN", Topic::Relatives},
    {" NONN", Topic::Relatives},
    {" CAGNOLIN", Topic::Animals},
    {" GATT", Topic::Animals},
    {" PESC", Topic::Animals},
    {" CRICET", Topic::Animals},
    {" COMPAGN", Topic::School},
    {" STANZ", Topic::Home},
    {" MAESTR", Topic::School},
    {" FRATELL", Topic::Relatives},
    {" SORELL", Topic::Relatives},
    {" INSEGNANT", Topic::School},
    {" INTERVALL", Topic::School},
    {" COMPAGN", Topic::Friends},
    {" BAMBIN", Topic::Friends},
    {" SIMPATIC", Topic::Friends},
    {" AMIC", Topic::Friends},
    {" PROFESSOR", Topic::School},
    {" CAVALL", Topic::Animals},
    {" GIOCATTOL", Topic::Machines},
    {" ALUNN", Topic::School},
    {" GENTIL", Topic::School},
    {" GENITOR", Topic::Parents},
    {" PARENT", Topic::Relatives},
    {" CANARIN", Topic::Animals},
    {" UCCELL", Topic::Animals},
    {" MARIT", Topic::Relatives},
    {" MOGLI", Topic::Relatives},
    {" FIDANZAT", Topic::Relatives},
    {" TELEVISOR", Topic::Machines},
    {" MOTOR", Topic::Machines},
    {" TRAPAN", Topic::Machines},
    {" VIDEOREGISTRATOR", Topic::Machines},
    {" MARTELL", Topic::Machines},
    {" MOTORIN", Topic::Machines},
    {" PROGRAMM", Topic::Machines},
    {" MANGI", Topic::Verb},
    {" CANT", Topic::Verb},
    {" SUON", Topic::Verb},
    {" DISEGN", Topic::Verb},
    {" GIOC", Topic::Verb},
    {" IMPAR", Topic::Verb},
    {" CONT", Topic::Verb},
    {" COMAND", Topic::Verb},
    {" ASCOLT", Topic::Verb},
    {" AMMAZZ", Topic::Violence},
    {" RACCONT", Topic::Verb},
    {" ROVESCI", Topic::Verb},
    {" SCOPPI", Topic::Verb},
    {" SPUT", Topic::Verb},
    {" STRAPP", Topic::Verb},
    {" STUDI", Topic::Verb},
    {" ABBANDON", Topic::Verb},
    {" PICCHI", Topic::Violence},
    {" STRANGOL", Topic::Violence},
    {" UN PUGNO", Topic::Violence},
    {" ODIO ", Topic::Violence},
    {" VAFFAN", Topic::SwearWord},
    {" SCEM", Topic::SwearWord},
    {" STUPID", Topic::SwearWord},
    {" IDIOT", Topic::SwearWord},
    {" STROZZ", Topic::Violence},
    {" CRETIN", Topic::SwearWord},
    {" MERDA ", Topic::SwearWord},
    {" CAZZ", Topic::SwearWord},
    {" STRONZ", Topic::SwearWord},
    {" MIO ", Topic::Possessive},
    {" TUO ", Topic::Possessive},
    {" MIA ", Topic::Possessive},
    {" TUA ", Topic::Possessive},
    {" MIE ", Topic::Possessive},
    {" TUE ", Topic::Possessive},
    {" IL ", Topic::ArticleWord},
    {" LO ", Topic::ArticleWord},
    {" LA ", Topic::ArticleWord},
    {" UN ", Topic::ArticleWord},
    {" UNO ", Topic::ArticleWord},
    {" UNA ", Topic::ArticleWord},
    {" AL ", Topic::ArticleWord},
    {" TU ", Topic::AboutMe},
    {" STAI ", Topic::AboutMe},
    {" SEI ", Topic::AboutMe},
    {" HAI ", Topic::AboutMe},
    {" FAI ", Topic::AboutMe},
    {"1", Topic::Numbers},
    {"3", Topic::Numbers},
    {"5", Topic::Numbers},
    {"7", Topic::Numbers},
    {"9", Topic::Numbers},
    {"0", Topic::Numbers},
    {"2", Topic::Numbers},
    {" DUMO ", Topic::AboutMe},
    kKeywordEndMarker,
    kKeywordEndMarker,
}};

// The row of the first end marker: the scan reads no further.
inline constexpr std::size_t kKeywordEndRow = [] {
    std::size_t row = 0;
    while (!isKeywordEndMarker(kKeywordTable[row].fragment, kKeywordTable[row].topic)) ++row;
    return row;
}();

// The first row, in table order, whose fragment occurs in `text`; kKeywordEndRow when none
// does. Reads the text once, whatever the number of fragments.
std::size_t findKeywordRow(std::string_view text);
// As findKeywordRow on a blank followed by `line`, without building that text.
std::size_t findKeywordRowAfterBlank(std::string_view line);
// The same, for a line whose blanks and digits `marks` already found (markLine).
std::size_t findKeywordRowAfterBlank(std::string_view line, const LineMarks& marks);

// Looks for the fragments, in table order, in a blank followed by `line` (the upper-case
// message, which markLine marked): the first row found sets topicCode, matchedFragment and
// keywordTopic. When none is found, topicCode stays and the other two are the end marker's.
void scanKeywords(Session& session, std::string_view line, const LineMarks& marks);

}  // namespace dumo::engine
