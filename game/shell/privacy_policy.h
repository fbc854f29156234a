#pragma once

#include <string>

// The web address the title screen's privacy-policy button opens. It is a setting: the players
// take it from their command line before the game starts; the game only reads it.
const std::string& Privacy_Policy_URL();

// Takes a new address when it is a plain https address (no blanks or control characters);
// anything else is refused with a log line and the address stays as it was.
bool Set_Privacy_Policy_URL(const std::string& url);
