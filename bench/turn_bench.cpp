// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One whole turn without the drawing: the analysis with its keyword scan, the topic
// streak rule, the dispatch and the building of the reply, capitalised and added to the
// transcript. The big letters that show it are measured in big_letters_bench.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/intake.h"
#include "engine/session.h"
#include "engine/turn_bookkeeping.h"
#include "platform/null_host.h"

namespace {

using namespace dumo;

using platform::NullHost;

// Lines that reach every responder but the questions that wait for S or N: topics, shapes,
// random typing, digits, yes and no, and plain lines for the general replies.
const std::vector<std::string> kLines = {
    "Il mio gatto si chiama Fufi e dorme sempre sul divano",
    "La mamma oggi ha preparato le lasagne",
    "Mio cugino abita a Milano con gli zii",
    "Ho visto un film molto bello alla televisione ieri",
    "La mia maestra ci ha dato tanti compiti per domani",
    "Gioco sempre con il mio amico Marco nel cortile",
    "Mi piace il motorino di mio fratello",
    "Ieri ho mangiato una pizza enorme",
    "Sei proprio un computer simpatico",
    "Ho 10 anni e mezzo",
    "Ho 4 anni",
    "Basta!",
    "Sei uno stupido",
    "Lo picchio se mi prende la merenda",
    "qwerty asdfg",
    "Si",
    "No",
    "Hai fame?",
    "Un gelato buono",
    "Non lo so",
    "Ok",
    "Oggi non ho voglia di fare niente perche' piove e fa freddo, e tutti i miei amici sono in "
    "vacanza al mare con le loro famiglie",
    "Domani andiamo in montagna a vedere la neve",
    "Ciao ciao",
};

void BM_WholeTurnWithoutDrawing(benchmark::State& state) {
    NullHost host;
    engine::Session session(host, engine::Edition::B);
    auto& st = session.state;
    std::size_t i = 0;
    for (auto _ : state) {
        st.message = kLines[i];
        engine::analyseMessage(session);
        engine::breakTopicStreak(st);
        engine::composeReply(session);
        benchmark::DoNotOptimize(st.reply.data());
        engine::recordDispatchedTopic(st);
        st.transcript.clear();  // a transcript that grew for millions of turns is no dialogue
        if (++i == kLines.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeTurnWithoutDrawing);

// The responder and its helpers alone, on a line already analysed.
void BM_ReplyBuildingOnly(benchmark::State& state) {
    NullHost host;
    engine::Session session(host, engine::Edition::B);
    auto& st = session.state;
    std::vector<engine::DialogueState> analysed;
    for (const std::string& line : kLines) {
        st.message = line;
        st.topicCode = engine::Topic::None;
        engine::analyseMessage(session);
        analysed.push_back(st);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        st.message = analysed[i].message;
        st.topicCode = analysed[i].topicCode;
        st.matchedFragment = analysed[i].matchedFragment;
        engine::composeReply(session);
        benchmark::DoNotOptimize(st.reply.data());
        st.transcript.clear();
        if (++i == analysed.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplyBuildingOnly);

}  // namespace
