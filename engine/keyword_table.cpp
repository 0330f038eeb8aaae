#include "engine/keyword_table.h"

#include "engine/session.h"

namespace dumo::engine {

void scanKeywords(Session& session) {
    auto& st = session.state;
    for (const KeywordRow& row : kKeywordTable) {
        st.matchedFragment = row.fragment;
        st.keywordTopic = row.topic;
        if (row.fragment == "0" && row.topic == 0) return;
        if (st.message.find(row.fragment) != std::string::npos) {
            st.topicCode = row.topic;
            return;
        }
    }
}

}  // namespace dumo::engine
