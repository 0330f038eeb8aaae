// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/clock.h"

namespace dumo::app {

namespace {

// Typed text as the error line shows it: with no control character that could break the
// line.
std::string printable(std::string_view typed) {
    std::string out;
    // The cast matters where char is signed: the bytes of an accented letter in UTF-8 are 0x80 and
    // above, would count as negative there, and would each turn into "?".
    for (const char c : typed) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return out;
}

// A value as the error line shows it: printable, in quotes.
std::string quoted(std::string_view value) {
    std::string out = "\"";
    out += printable(value);
    out += '"';
    return out;
}

// A number as from_chars reads it ("-1.5", "2e3"), whatever the locale: the page's C++
// library has no from_chars for a double.
std::optional<double> decimalNumber(std::string_view text) {
    // The cursor is shared: digits() moves it over a run of digits and returns how many it passed,
    // so each step below starts where the last one stopped.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" end with none and are refused.
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent mark needs a digit after it: "2e" and "2e+" are refused.
        if (digits() == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text. This also keeps out forms strtod would take by
    // itself: "0x10" stops at the "x" here, and "inf" has already failed for want of a digit.
    if (i != text.size()) return std::nullopt;
    // Options are read before anything could change the C locale, so strtod takes the
    // point; a C++ stream would bring the whole of the C++ locales into the page.
    const std::string digitsOnly(text);
    // strtod sets errno on a range error but doesn't clear it on success, so an ERANGE left from
    // an earlier call would refuse a good number.
    errno = 0;
    // No end pointer is asked for, because the scan above has already accepted the text to its
    // last character.
    const double number = std::strtod(digitsOnly.c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;  // too large or too small for a double
    return number;
}

// The window sleeps each drawing's time divided by the speed: 0 draws at once, and the
// range keeps every sleep between a hundredth and a hundred times the designed one.
std::string takeSpeed(Options& o, const std::string& v) {
    const std::optional<double> speed = decimalNumber(v);
    if (!speed || !std::isfinite(*speed) || (*speed != 0 && (*speed < 0.01 || *speed > 100)))
        return "vuole 0 o un numero da 0.01 a 100, non " + quoted(v);
    // Stored only after every test, so a refused value leaves the speed as it was.
    o.speed = *speed;
    return "";
}

// eSpeak NG's own range: slower is hard to follow, faster than any child reads along.
std::string takeVoiceRate(Options& o, const std::string& v) {
    // At most three digits reach stoi, which therefore can't overflow or throw. Other text becomes
    // 0, below the range, and gets the same message. The length counts leading zeros too: "140" is
    // taken, "0140" is not.
    const bool digits = !v.empty() && v.size() <= 3 && std::all_of(v.begin(), v.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    const int rate = digits ? std::stoi(v) : 0;
    if (rate < platform::kSlowestVoice || rate > platform::kFastestVoice) {
        return "vuole un numero intero da " + std::to_string(platform::kSlowestVoice) + " a " +
               std::to_string(platform::kFastestVoice) + ", non " + quoted(v);
    }
    o.voiceRate = rate;
    return "";
}

std::string takeClock(Options& o, const std::string& v) {
    // The result is stored before it is tested, so a refused date also empties a clock set by an
    // earlier --clock.
    o.clock = platform::parseClock(v);
    return o.clock ? "" : "vuole \"AAAA-MM-GG HH:MM:SS\", non " + quoted(v);
}

// The order of the rows is the order --help lists them in. The value names are more than help
// text: an empty one makes the option a switch, and "FILE" or "DIR" makes parseOptions refuse an
// empty value. The lambdas capture nothing, as they must to convert to the plain function pointer
// in the row.
constexpr OptionRow kOptions[] = {
    {"--speed", "N", "ritmo del disegno: 1 come previsto, 2 il doppio, 0 subito", takeSpeed},
    {"--print-to", "FILE", "la stampa scrive nel FILE invece che sulla stampante",
     [](Options& o, const std::string& v) {
         o.printTo = v;
         return std::string();
     }},
    {"--headless", "", "senza finestra, battendo i tasti del file di --keys",
     [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
     }},
    {"--keys", "FILE", "il file dei tasti da battere, un comando per riga",
     [](Options& o, const std::string& v) {
         o.keys = v;
         return std::string();
     }},
    {"--clock", "DATA", "senza finestra: l'ora d'inizio, \"AAAA-MM-GG HH:MM:SS\"", takeClock},
    {"--shots", "DIR", "senza finestra: la cartella delle immagini di shot",
     [](Options& o, const std::string& v) {
         o.shots = v;
         return std::string();
     }},
    {"--trace", "FILE", "senza finestra: una riga per ogni risposta",
     [](Options& o, const std::string& v) {
         o.trace = v;
         return std::string();
     }},
    {"--transcript", "FILE", "senza finestra: il dialogo come lo manderebbe la stampa",
     [](Options& o, const std::string& v) {
         o.transcript = v;
         return std::string();
     }},
    {"--voice", "", "dice a voce quello che scrive; F12 accende e spegne la voce",
     [](Options& o, const std::string&) {
         o.voice = true;
         return std::string();
     }},
    {"--voice-wav", "DIR", "senza finestra: ogni frase detta in un file WAV in DIR",
     [](Options& o, const std::string& v) {
         o.voiceWav = v;
         // Asking for the WAV files turns the voice on as well, so --voice need not be given with
         // it.
         o.voice = true;
         return std::string();
     }},
    {"--voice-rate", "N", "la voce: N parole al minuto, da 80 a 450 (di solito 140)",
     takeVoiceRate},
    {"--report-start", "", "per le misure: su stderr l'ora del primo quadro mostrato",
     [](Options& o, const std::string&) {
         o.reportFirstFrame = true;
         return std::string();
     }},
    {"--help", "", "mostra questo aiuto ed esce",
     [](Options& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"--version", "", "mostra la versione ed esce",
     [](Options& o, const std::string&) {
         o.version = true;
         return std::string();
     }},
};

// Only the full name matches, with "-h" as the one short form. The pointer is into the static
// table and stays good; null means no such option.
const OptionRow* findOption(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const auto& row : kOptions)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

std::span<const OptionRow> optionTable() {
    return kOptions;
}

// Each argument is split into name and value, matched to its row and handed to the row's take
// function. An option given twice is taken twice, so the later value stands. After a mistake the
// options already taken remain in the result, so look at the error before using them.
ParsedOptions parseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    for (int i = 1; i < argc && parsed.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        // The first "=" splits, so "--print-to=a=b" gives the value "a=b". Without one, npos makes
        // substr return the whole argument as the name.
        const auto equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
        const std::string_view name = arg.substr(0, equals);
        const OptionRow* row = findOption(name);
        if (!row) {
            parsed.error = arg.starts_with("-") ? "opzione sconosciuta " + printable(name)
                                                : "argomento inatteso " + quoted(arg);
            break;
        }
        std::string value;
        if (equals != std::string_view::npos) {
            // The test is for the "=" itself, so a switch written "--voice=" is refused even
            // though nothing follows it.
            if (row->valueName.empty()) {
                parsed.error = std::string(name) + " non vuole un valore";
                break;
            }
            value = arg.substr(equals + 1);
        } else if (!row->valueName.empty()) {
            if (i + 1 >= argc) {
                parsed.error =
                    std::string(name) + " vuole un valore, " + std::string(row->valueName);
                break;
            }
            // The next argument is taken whatever it looks like: "--keys --headless" names a file
            // "--headless". Moving i on keeps it from being read again as an option.
            value = argv[++i];
        }
        // An empty name would stand for the root folder ("" + "/001.wav"): no file or
        // folder is called that.
        if (value.empty() && (row->valueName == "FILE" || row->valueName == "DIR")) {
            parsed.error = std::string(name) + " vuole il nome di " +
                           (row->valueName == "DIR" ? "una cartella" : "un file") + ", non \"\"";
            break;
        }
        const std::string refused = row->take(parsed.options, value);
        if (!refused.empty()) parsed.error = std::string(name) + " " + refused;
    }
    const Options& o = parsed.options;
    // Tested after the loop because --keys may come after --headless. runScripted opens the key
    // file without checking that one was given, and relies on this. Help and version run nothing,
    // so they are let through.
    if (parsed.error.empty() && o.headless && !o.keys && !o.help && !o.version)
        parsed.error = "--headless vuole anche --keys FILE";
    return parsed;
}

std::string programName(engine::Edition edition) {
    return edition == engine::Edition::A ? "dumopd-a" : "dumopd-b";
}

std::string helpText(engine::Edition edition) {
    const std::string program = programName(edition);
    const char* letter = edition == engine::Edition::A ? "A" : "B";
    std::string text = "D.U.M.O., un programma che dialoga con i bambini, in italiano (edizione " +
                       std::string(letter) + ").\n\nUso: " + program + " [OPZIONI]\n\n";
    // The widest left column sets the padding: "--transcript FILE" is 12 + 1 + 4 = 17 characters,
    // so each left column is filled to 19 and the help texts line up.
    std::size_t width = 0;
    for (const auto& row : kOptions)
        width = std::max(width, row.name.size() + 1 + row.valueName.size());
    for (const auto& row : kOptions) {
        std::string left(row.name);
        if (!row.valueName.empty()) left.append(" ").append(row.valueName);
        left.resize(width + 2, ' ');
        text.append("  ").append(left).append(row.help).append("\n");
    }
    text +=
        "\nTasti funzione, che agiscono quando Invio chiude la riga: F1 elenco dei tasti;\n"
        "F2, F3, F4 testi per l'insegnante (obbi, dida, manu); F5 istruzioni; F6 cambio\n"
        "interlocutore; F8 colori; F9 il dialogo (stampa, da capo, uscita); F10 uscita.\n"
        "Subito: F11 o Alt+Invio schermo intero; F12 la voce, accesa o spenta. I testi\n"
        "obbi, dida e manu si cercano qui, poi in share/dumopd (come /usr/share/dumopd).\n";
    return text;
}

std::string versionText(engine::Edition edition) {
    // DUMO_VERSION must be a string literal, since it is joined to the literals on either side of
    // it at compile time.
    return programName(edition) + " " DUMO_VERSION " (D.U.M.O., edizione " +
           (edition == engine::Edition::A ? "A" : "B") +
           ")\n"
           "Copyright 2026 The DUMOPD developers\n"
           "Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva "
           "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "Questo programma è software libero: lo si può cambiare e ridistribuire.\n"
           "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";
}

// For "--voice=1" in edition A this gives "dumopd-a: --voice non vuole un valore (vedi dumopd-a
// --help)".
std::string optionErrorLine(engine::Edition edition, const std::string& error) {
    const std::string program = programName(edition);
    return program + ": " + error + " (vedi " + program + " --help)\n";
}

}  // namespace dumo::app
