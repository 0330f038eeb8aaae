// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a typed line, with and without the keyword scan, and the one-pass scan
// beside the row-by-row substring search it replaced.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/intake.h"
#include "engine/keyword_table.h"
#include "engine/line_marks.h"
#include "engine/session.h"
#include "platform/null_host.h"

namespace {

using namespace dumo;

using platform::NullHost;

// 16 x 20 lines as a child types them (first letter in upper case), 26 to 70 characters.
const std::vector<std::string>& typedLines() {
    static const std::vector<std::string> lines = [] {
        const char* openings[] = {
            "Oggi",
            "Ieri sera",
            "Domenica mattina",
            "Dopo la scuola",
            "Quando piove",
            "Il mio amico Luca",
            "La nonna",
            "Mio fratello",
            "Con papa'",
            "Io e la mia sorellina",
            "A casa",
            "Stamattina",
            "Durante l'intervallo",
            "In vacanza",
            "Alla televisione",
            "Il gatto della vicina",
        };
        const char* endings[] = {
            " sono andato al mare con il cane",    " ho mangiato una pizza buonissima",
            " abbiamo giocato a nascondino",       " ho visto un film di cartoni animati",
            " ho disegnato un drago verde e blu",  " ho letto un libro di avventure",
            " siamo andati dai nonni in campagna", " ho fatto i compiti di matematica",
            " mi sono divertito tantissimo",       " ho costruito una torre con i mattoncini",
            " ho ascoltato la musica alla radio",  " ho 8 anni e mezzo",
            " abbiamo cantato una canzone",        " ho aiutato la mamma in cucina",
            " non ho fatto niente di speciale",    " ero molto stanco e triste",
            " ho visto tre uccellini sul ramo",    " abbiamo preso il treno per Roma",
            " ho perso il pallone rosso",          " ho imparato una poesia nuova",
        };
        std::vector<std::string> out;
        for (const char* o : openings) {
            for (const char* e : endings) {
                std::string line = std::string(o) + e;
                if (out.size() % 5 == 0) line += '!';
                out.push_back(line);
            }
        }
        return out;
    }();
    return lines;
}

// The same lines as questions: the analysis stops at the final "?", before the scan.
const std::vector<std::string>& questions() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const std::string& l : typedLines()) out.push_back(l + "?");
        return out;
    }();
    return lines;
}

void analyseEach(benchmark::State& state, const std::vector<std::string>& lines) {
    NullHost host;
    engine::Session session(host, engine::Edition::B);
    auto& st = session.state;
    std::size_t i = 0;
    for (auto _ : state) {
        st.message = lines[i];
        st.topicCode = engine::Topic::None;
        engine::analyseMessage(session);
        benchmark::DoNotOptimize(st.topicCode);
        if (++i == lines.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_AnalyseWithKeywordScan(benchmark::State& state) {
    analyseEach(state, typedLines());
}
BENCHMARK(BM_AnalyseWithKeywordScan);

void BM_AnalyseQuestionsWithoutScan(benchmark::State& state) {
    analyseEach(state, questions());
}
BENCHMARK(BM_AnalyseQuestionsWithoutScan);

// Typical lines of 50 characters, two in turn so that neither is a repetition.
void BM_AnalyseFiftyCharacters(benchmark::State& state) {
    const std::vector<std::string> two = {"Ieri sera siamo andati dai nonni in campagna. Bello",
                                          "Con la mia amica Giulia facciamo sempre i compiti"};
    analyseEach(state, two);
}
BENCHMARK(BM_AnalyseFiftyCharacters);

// What the scan receives: a blank and the upper-case line.
const std::vector<std::string>& scannedLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const std::string& l : typedLines())
            out.push_back(std::string(1, ' ') += engine::toUpper(engine::Edition::B, l));
        return out;
    }();
    return lines;
}

// Row after row, a substring search each: the reference the one-pass scan must equal.
// Kept out of line so that scripts/count-instructions.py can count its calls.
[[gnu::noinline]] std::size_t naiveKeywordRow(std::string_view text) {
    std::size_t row = 0;
    for (; row < engine::kKeywordTable.size(); ++row) {
        const engine::KeywordRow& r = engine::kKeywordTable[row];
        if (engine::isKeywordEndMarker(r.fragment, r.topic)) break;
        if (text.find(r.fragment) != std::string_view::npos) break;
    }
    return row;
}

template <std::size_t (*Scan)(std::string_view)>
void scanEach(benchmark::State& state) {
    const auto& lines = scannedLines();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Scan(lines[i]));
        if (++i == lines.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ScanOnePassFiftyCharacters(benchmark::State& state) {
    const std::string line = " IERI SERA SIAMO ANDATI DAI NONNI IN CAMPAGNA. BELLO";
    for (auto _ : state) benchmark::DoNotOptimize(engine::findKeywordRow(line));
}
BENCHMARK(BM_ScanOnePassFiftyCharacters);

// The scan as the analysis runs it, given the blanks of the line's one pass.
void BM_ScanMarkedFiftyCharacters(benchmark::State& state) {
    const std::string line = "IERI SERA SIAMO ANDATI DAI NONNI IN CAMPAGNA. BELLO";
    std::string text = line, upper;
    const engine::LineMarks marks = engine::markLine(engine::Edition::B, text, upper, false);
    for (auto _ : state) benchmark::DoNotOptimize(engine::findKeywordRowAfterBlank(line, marks));
}
BENCHMARK(BM_ScanMarkedFiftyCharacters);

// The one pass alone: upper and lower case, the counts and the blanks.
void BM_MarkFiftyCharacters(benchmark::State& state) {
    const std::string typed = "Ieri sera siamo andati dai nonni in campagna. Bello";
    std::string line, upper;
    for (auto _ : state) {
        line = typed;
        benchmark::DoNotOptimize(engine::markLine(engine::Edition::B, line, upper, true));
    }
}
BENCHMARK(BM_MarkFiftyCharacters);

void BM_ScanRowByRowFiftyCharacters(benchmark::State& state) {
    const std::string line = " IERI SERA SIAMO ANDATI DAI NONNI IN CAMPAGNA. BELLO";
    for (auto _ : state) benchmark::DoNotOptimize(naiveKeywordRow(line));
}
BENCHMARK(BM_ScanRowByRowFiftyCharacters);

void BM_ScanOnePass(benchmark::State& state) {
    scanEach<engine::findKeywordRow>(state);
}
BENCHMARK(BM_ScanOnePass);

void BM_ScanRowByRow(benchmark::State& state) {
    scanEach<naiveKeywordRow>(state);
}
BENCHMARK(BM_ScanRowByRow);

}  // namespace
