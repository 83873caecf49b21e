#pragma once
// The editor's command rules that need no widget: which commands a page allows,
// and what an answer to the test commands' input box asks for.
#include <QString>

#include <optional>

namespace editorcommands {

struct PageCommands {
    bool monitoring = false; // Action4
    bool transfers = false;  // Action5, Action6, Action8, Action18
};

// The test page allows only live monitoring; the event-log page neither.
PageCommands CommandsForPage(int page);

// Whether a transfer command may run on this page (never on the event-log page).
bool TransfersAllowedOn(int page);

struct ServiceAnswer {
    enum Kind {
        AskAgain, // an empty answer: the box is shown again
        Nothing,  // cancelled, or left at "-"
        Refused,  // not a section 2..62: told, nothing starts
        Section,
    } kind = Nothing;
    int section = 0;
};

ServiceAnswer ParseServiceAnswer(const std::optional<QString> &answer);

inline constexpr const char *ServiceInputTitle = "Test program";
inline constexpr const char *ServiceInputPrompt = "Digita numero di comando";
inline constexpr const char *ServiceInputDefault = "-";
inline constexpr const char *ServiceRefusedMessage = "El número de sección debe estar entre 2 y 62.";

} // namespace editorcommands
