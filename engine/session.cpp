#include "engine/session.h"

namespace dumo::engine {

Session::Session(platform::Host& h, Edition e) : host(h), edition(e), display(h) {
    display.setStepHook([this] { checkpoint(); });
}

void Session::checkpoint() {
    while (const auto key = host.takeFunctionKey()) functionKeys.note(*key);
    if (functionKeys.hasPending()) functionKeys.serve(*this);
}

std::optional<platform::Key> Session::readKey(std::optional<double> timeoutSeconds) {
    for (;;) {
        display.present();
        const auto key = host.nextKey(timeoutSeconds);
        if (!key) return std::nullopt;
        if (key->kind == platform::KeyKind::Function && functionKeys.isBound(key->function)) {
            functionKeys.note(key->function);
            checkpoint();
            continue;
        }
        return key;
    }
}

std::optional<platform::Key> Session::peekKey(std::optional<double> timeoutSeconds) {
    for (;;) {
        display.present();
        const auto key = host.peekKey(timeoutSeconds);
        if (!key) return std::nullopt;
        if (key->kind == platform::KeyKind::Function && functionKeys.isBound(key->function)) {
            host.nextKey(0);
            functionKeys.note(key->function);
            checkpoint();
            continue;
        }
        return key;
    }
}

void Session::seedFromClock() {
    random.seed(host.now().secondsSinceMidnight());
}

void Session::seedFromClock(double divisor) {
    random.seed(host.now().secondsSinceMidnight() / divisor);
}

}  // namespace dumo::engine
