// The vocabulary of topics: keyword fragments in scan order, each with its topic code.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace dumo::engine {

class Session;

struct KeywordRow {
    std::string_view fragment;
    int topic;
};

// Most fragments begin with a blank so that they match only at the start of a word; some
// end with one so that they match only a whole word. The end marker ("0", 0) is stored
// twice; the scan stops at the first.
inline constexpr std::array<KeywordRow, 109> kKeywordTable = {{
    {" CLASSE ", 8},    {" TELEVISIONE ", 7},
    {" BABBO ", 3},     {" SCUOLA ", 8},
    {" BANCO ", 8},     {" MADRE ", 3},
    {" PADRE ", 3},     {" PAPA ", 3},
    {" ZIO ", 5},       {" CASA ", 7},
    {" COMPUTER ", 13}, {" PARENT", 5},
    {" PESCIOLIN", 6},  {" ANIMAL", 6},
    {" MAMM", 3},       {" CUGIN", 5},
    {" NONN", 5},       {" CAGNOLIN", 6},
    {" GATT", 6},       {" PESC", 6},
    {" CRICET", 6},     {" COMPAGN", 8},
    {" STANZ", 7},      {" MAESTR", 8},
    {" FRATELL", 5},    {" SORELL", 5},
    {" INSEGNANT", 8},  {" INTERVALL", 8},
    {" COMPAGN", 12},   {" BAMBIN", 12},
    {" SIMPATIC", 12},  {" AMIC", 12},
    {" PROFESSOR", 8},  {" CAVALL", 6},
    {" GIOCATTOL", 15}, {" ALUNN", 8},
    {" GENTIL", 8},     {" GENITOR", 3},
    {" PARENT", 5},     {" CANARIN", 6},
    {" UCCELL", 6},     {" MARIT", 5},
    {" MOGLI", 5},      {" FIDANZAT", 5},
    {" TELEVISOR", 15}, {" MOTOR", 15},
    {" TRAPAN", 15},    {" VIDEOREGISTRATOR", 15},
    {" MARTELL", 15},   {" MOTORIN", 15},
    {" PROGRAMM", 15},  {" MANGI", 18},
    {" CANT", 18},      {" SUON", 18},
    {" DISEGN", 18},    {" GIOC", 18},
    {" IMPAR", 18},     {" CONT", 18},
    {" COMAND", 18},    {" ASCOLT", 18},
    {" AMMAZZ", 17},    {" RACCONT", 18},
    {" ROVESCI", 18},   {" SCOPPI", 18},
    {" SPUT", 18},      {" STRAPP", 18},
    {" STUDI", 18},     {" ABBANDON", 18},
    {" PICCHI", 17},    {" STRANGOL", 17},
    {" UN PUGNO", 17},  {" ODIO ", 17},
    {" VAFFAN", 9},     {" SCEM", 9},
    {" STUPID", 9},     {" IDIOT", 9},
    {" STROZZ", 17},    {" CRETIN", 9},
    {" MERDA ", 9},     {" CAZZ", 9},
    {" STRONZ", 9},     {" MIO ", 4},
    {" TUO ", 4},       {" MIA ", 4},
    {" TUA ", 4},       {" MIE ", 4},
    {" TUE ", 4},       {" IL ", 14},
    {" LO ", 14},       {" LA ", 14},
    {" UN ", 14},       {" UNO ", 14},
    {" UNA ", 14},      {" AL ", 14},
    {" TU ", 13},       {" STAI ", 13},
    {" SEI ", 13},      {" HAI ", 13},
    {" FAI ", 13},      {"1", 10},
    {"3", 10},          {"5", 10},
    {"7", 10},          {"9", 10},
    {"0", 10},          {"2", 10},
    {" DUMO ", 13},     {"0", 0},
    {"0", 0},
}};

// The row of the first end marker: the scan reads no further.
inline constexpr std::size_t kKeywordEndRow = [] {
    std::size_t row = 0;
    while (!(kKeywordTable[row].fragment == "0" && kKeywordTable[row].topic == 0)) ++row;
    return row;
}();

// The first row, in table order, whose fragment occurs in `text`; kKeywordEndRow when none
// does. Reads the text once, whatever the number of fragments.
std::size_t findKeywordRow(std::string_view text);

// Looks for the fragments, in table order, in `message` (a blank and the upper-case line):
// the first row found sets topicCode, matchedFragment and keywordTopic. When none is
// found, topicCode stays and the other two are the end marker's ("0" and 0).
void scanKeywords(Session& session);

}  // namespace dumo::engine
